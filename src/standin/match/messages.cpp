/*
 * Turns a table's setup, match and hand into Notes, each a command with the parameters the client
 * reads; nothing here sends them or changes the state they come from. TableRecord and DealtCards
 * lay out seats and cards for players and watchers alike, turned so that the viewer comes first.
 * Play and FinishRound take the number of their hand, as the match may already hold the next one
 * by then.
 */
#include "standin/match/messages.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace korvel::standin::Wire {
namespace {

// Below every account, but a number that a seat can show.
constexpr int kFirstBotId = 901;

// By Outcome.
constexpr std::array kResultKeys = {"hand_result_made", "hand_result_all_points", "hand_result_failed",
                                    "hand_result_failed_double"};

// The account in the seat: its player's, or the resident's for whom a bot plays; 0 for a mere bot.
PlayerId ShownId(const Occupant& occupant) {
    return occupant.player ? occupant.player : occupant.resident;
}

int WholeSeconds(Seconds time) {
    // Time already overrun becomes 0 rather than a negative number. Halves round up: 4.5 s is sent
    // as 5.
    return static_cast<int>(std::lround(std::max(time.count(), 0.0)));
}

const char* NameOf(CardMode mode) {
    return mode == CardMode::Joker ? "Joker" : "Standard";
}

const char* NameOf(Shuffle shuffle) {
    return shuffle == Shuffle::Korvel ? "Korvel" : "Normal";
}

// The client's own numbering of a watched hand's phases.
int StateNumber(Phase phase) {
    // Indexed by the phase's place in its enum, so a phase added or moved there needs the same
    // change here. The fifth and sixth phases look alike to the client, both being 3.
    constexpr std::array kByPhase = {4, 0, 1, 2, 3, 3, 5};
    return kByPhase.at(static_cast<int>(phase));
}

// What players and watchers alike are told of a table.
DataObject TableRecord(const TableSetup& setup, const Hand& hand, Seat viewer) {
    DataObject record{{"match_config", MatchConfig(setup)},
                      {"tableNumber", setup.number},
                      {"gamePrizeCoinCount", setup.league.prize}};
    for (int k = 1; k <= kSeats; ++k) {
        // k counts seats on from the viewer and wraps round: for a viewer in seat 2, k = 1 is seat
        // 2 itself and k = 3 is seat 0, opposite.
        const Seat seat = Next(viewer, k - 1);
        const Occupant& occupant = setup.occupants[seat];
        const PlayerId shown = ShownId(occupant);
        // A mere bot gets an id by its seat, 903 in seat 2, so that bots at one table differ. A
        // bot playing for a resident shows the resident's id and is not marked as an NPC.
        const DataObject fields{{"playerId", std::to_string(occupant.userId)},
                                {"playerDbId", shown ? shown : kFirstBotId + seat},
                                {"playerIndex", seat},
                                {"playerName", occupant.name},
                                {"playerLevel", occupant.level},
                                {"playerAvatarCode", occupant.avatarCode},
                                {"playerScore", occupant.score},
                                {"playerCoin", occupant.coin},
                                {"playerIsNpc", shown == 0},
                                {"playerIsVip", occupant.isVip}};
        // The number goes on the end of each key, as in playerName1. The position has it in the
        // middle and is put separately.
        for (const auto& [key, value] : fields) record.Put(key + std::to_string(k), value);
        record.Put(fmt::format("player{}Position", k), seat);
    }
    return record.Merge(DealtCards(hand, viewer));
}

// The cards played so far, and who holds the ground. The hands stay as dealt: the client takes the played cards out.
DataObject Progress(const Hand& hand) {
    const Trick& running = hand.CurrentTrick();
    std::array<Cards, kSeats> played;
    const auto note = [&](const Trick& trick) {
        for (int i = 0; i < std::ssize(trick.cards); ++i) played[trick.SeatOf(i)].push_back(trick.cards[i]);
    };
    // Finished tricks go first and the running one last, which keeps each seat's cards in the
    // order they were played.
    std::ranges::for_each(hand.FinishedTricks(), note);
    note(running);

    DataObject inTrick;
    for (int i = 0; i < std::ssize(running.cards); ++i) {
        // These keys carry the server seat itself, from 0: a card of seat 0 is player0Card here,
        // while the list of its played cards below is player1PlayedCards.
        inTrick.Put(fmt::format("player{}Card", running.SeatOf(i)), running.cards[i]);
    }
    DataObject progress{{"player1TeamTrickWinCount", hand.TricksWon(0)},
                        {"player2TeamTrickWinCount", hand.TricksWon(1)},
                        {"groundCardsInLoad", inTrick}};
    for (Seat seat = 0; seat < kSeats; ++seat) progress.Put(fmt::format("player{}PlayedCards", seat + 1), played[seat]);
    // Until the tarvo is set the key is left out altogether.
    if (hand.Tarvo() != Suit::None) progress.Merge(Tarvo(hand).params);
    return progress;
}

}  // namespace

DataObject MatchConfig(const TableSetup& setup) {
    return {{"leagueId", setup.league.id},
            {"isZerovadiMode", false},
            {"gameCoreMode", NameOf(setup.rules.mode)},
            {"speedMode", setup.speed.name},
            {"shuffleMode", NameOf(setup.rules.shuffle)},
            {"isTableSilent", setup.silent},
            {"targetScore", setup.rules.targetScore},
            {"entranceFee", setup.league.entry}};
}

DataObject DealtCards(const Hand& hand, Seat viewer) {
    DataObject cards{{"groundCards", hand.Dealt().ground}};
    for (int k = 1; k <= kSeats; ++k) {
        cards.Put(fmt::format("player{}Cards", k), hand.Dealt().hands[Next(viewer, k - 1)]);
    }
    return cards;
}

// The cards are those of hand 1, whichever hand is running. The plain playerCoin and playerScore
// come from the account, the numbered ones from the occupants in the setup.
Note FindMatch(const TableSetup& setup, const Match& match, const Account& account, Seat viewer) {
    DataObject params{{"cmd", "joinRoom"},
                      {"roomName", setup.RoomName()},
                      {"matchCount", account.matchCount},
                      {"playerCoin", account.coin},
                      {"playerScore", account.score},
                      {"turnDuration", WholeSeconds(setup.speed.turn)},
                      {"setTarvoDuration", WholeSeconds(setup.speed.tarvo)},
                      {"gameVipPrizeCoinCount", setup.league.vipPrize}};
    return {"findMatch", params.Merge(TableRecord(setup, match.HandAt(1), viewer))};
}

Note StartGame(const Hand& hand, bool isComeback) {
    Note note{"startGame", {{"dealerUser", hand.Dealer()}}};
    // Left out, not sent as false, on an ordinary start.
    if (isComeback) note.params.Put("isComeback", true);
    return note;
}

Note BiddingTurn(const Hand& hand, Seconds left) {
    // The same command as in PlayTurn; isScoreReadingTurn is what tells a turn to bid from a turn
    // to play.
    return {"setTurn", {{"playerId", hand.Turn()}, {"isScoreReadingTurn", true}, {"forceTimeout", WholeSeconds(left)}}};
}

Note BidPrompt(const Hand& hand, Seconds left) {
    return {"WaitScoreReading",
            {{"maxScore", hand.HighestBid()},
             {"forceTimeout", WholeSeconds(left)},
             {"passButtonIsActive", hand.MayPass()}}};
}

Note Bid(const Hand& hand, Seat seat) {
    // The seat must have a bid on record, as value() throws on an empty optional.
    return {"SetNewScore", {{"newScore", hand.BidOf(seat).value()}, {"playerType", seat}}};
}

Note DiscardPrompt(Seconds left) {
    return {"startHakemCardBacking", {{"forceTimeout", WholeSeconds(left)}}};
}

Cards HakemCards(const Hand& hand) {
    // Starts from a copy of the hand as dealt, so cards discarded or played since are still among
    // them.
    Cards cards = hand.Dealt().hands[hand.Hakem()];
    cards.insert(cards.end(), hand.Dealt().ground.begin(), hand.Dealt().ground.end());
    return cards;
}

Note PlayTurn(const Hand& hand) {
    return {"setTurn", {{"playerId", hand.Turn()}}};
}

Note Tarvo(const Hand& hand) {
    return {"setTarvo", {{"tarvo", static_cast<int>(hand.Tarvo())}}};
}

Note TarvoBox(const Hand& hand) {
    // Points are kept by team. The seat after the hakem is always an opponent, so its team is the
    // other side.
    return {"UpdateTarvoBoxScores",
            {{"hakem", hand.Hakem()},
             {"hakemMaxScore", hand.HighestBid()},
             {"hakemTeamTrickScore", hand.Points(TeamOf(hand.Hakem()))},
             {"otherSideTeamTrickScore", hand.Points(TeamOf(Next(hand.Hakem())))}}};
}

Note Play(const Match& match, int number, int count, Seat seat, Card card) {
    // The card has already been played when this is built. If it was a hand's last and the match
    // goes on, match.Current() is the next hand: trickId is then 1 and roundId is number + 1,
    // while `hand` is still the one the card belongs to.
    const Hand& hand = match.HandAt(number);
    // Counts 1 to 4 within the trick; without the shift by one the fourth card would give 0. Cards
    // 4, 5 and 48 give 4, 1 and 4. As a hand is a whole number of tricks, the count may run on
    // through the match: card 49 opens the second hand with 1.
    const int onGround = (count - 1) % kSeats + 1;
    // The two ids name what comes next: the client expects a hand's last card to carry the next hand's number.
    DataObject params{{"playerId", seat},
                      {"cardId", card},
                      {"trickId", static_cast<int>(match.Current().FinishedTricks().size()) + 1},
                      {"roundId", match.HandNumber()},
                      {"playedCardsCount", count},
                      {"sendFrom", "FromServer"},
                      {"countOfGroundCards", onGround},
                      {"playerTurn", hand.Turn()},
                      {"player1RoundWin", match.HandsWon(0)},
                      {"player2RoundWin", match.HandsWon(1)}};
    // Once a trick is full the turn has passed to its winner.
    if (onGround == kSeats) params.Put("trickWinner", hand.Turn());
    if (hand.CurrentStage() == Hand::Stage::Over) {
        params.Put("roundWinner", HandWinner(hand));
        // A won match has no next hand, so no dealer is named. Otherwise Match::Play has already
        // dealt the next hand, and Current() gives its dealer.
        params.Merge(match.WinningTeam()
                         ? DataObject{{"gameEnd", true}}
                         : DataObject{{"roundEnd", true}, {"currentDealerUser", match.Current().Dealer()}});
    }
    return {"playCard", params};
}

// The hakem's fields read the same for everybody, but the two totals are swapped to suit the
// viewer, whose own team is always player1. They run up to hand `number` only, so hands scored
// later do not change the note.
Note FinishRound(const Match& match, int number, Seat viewer) {
    const Hand& hand = match.HandAt(number);
    const HandScore score = hand.Score();
    return {"finishRound",
            {{"roundIndex", number},
             {"roundHakem", hand.Hakem()},
             {"maxScore", hand.HighestBid()},
             {"hakemTrickScore", hand.Points(TeamOf(hand.Hakem()))},
             {"otherSideTrickScore", hand.Points(TeamOf(Next(hand.Hakem())))},
             {"hakemRoundScore", score.hakemTeam},
             {"otherSideRoundScore", score.otherTeam},
             {"player1TeamScore", match.Total(TeamOf(viewer), number)},
             {"player2TeamScore", match.Total(TeamOf(Next(viewer)), number)},
             {"hakemRoundHandResult_LocalizeKey", kResultKeys.at(static_cast<int>(score.outcome))}}};
}

Note EndGame(const League& league, const Match& match) {
    // Only for a won match, as value() throws while there is no winner. playerId holds the team, 0
    // or 1, and not a seat. The loss goes out as a negative number: a scoreLose of 30 is sent as
    // -30.
    return {"endGame",
            {{"playerId", match.WinningTeam().value()},
             {"winScore", league.scoreWin},
             {"loseScore", -league.scoreLose},
             {"winnerPrize", league.prize},
             {"vipPrize", league.vipPrize}}};
}

DataObject Standing(const Account& account) {
    return {{"playerCoin", account.coin},
            {"playerScore", account.score},
            {"playerDailyScore", account.dailyScore},
            {"playerWeeklyScore", account.weeklyScore},
            {"playerXp", account.xp},
            {"playerLevel", account.level}};
}

Note Spectator(std::string_view cmd, const DataObject& params) {
    // All notes for watchers share this command and differ by `cmd`, which is added to a copy of
    // the parameters.
    return {"SpectatorGamePlayResponseHandler", DataObject(params).Put("cmd", cmd)};
}

Note PhaseChange(Phase phase) {
    return Spectator("UpdateGamePlayState", {{"GamePlayState", StateNumber(phase)}});
}

DataObject TableInfo(const TableSetup& setup) {
    DataObject players;
    for (Seat seat = 0; seat < kSeats; ++seat) {
        const Occupant& occupant = setup.occupants[seat];
        // Player1 is seat 0 for everyone here, as the list has no viewer. A mere bot shows 0 as
        // its id, unlike in TableRecord.
        players.Put(fmt::format("Player{}", seat + 1), DataObject{{"i", ShownId(occupant)},
                                                                  {"n", occupant.name},
                                                                  {"l", occupant.level},
                                                                  {"a", occupant.avatarCode},
                                                                  {"v", occupant.isVip}});
    }
    return {{"room_id", setup.number},
            {"gameStarted", true},
            {"entranceFee", setup.league.entry},
            {"reward", setup.league.prize},
            {"targetScore", setup.rules.targetScore},
            {"isTableSilent", setup.silent},
            {"speedMode", setup.speed.name},
            {"shuffleMode", NameOf(setup.rules.shuffle)},
            {"game_mode", NameOf(setup.rules.mode)},
            {"joined_players", players.ToJson()}};
}

Note InitialData(const TableSetup& setup, const Match& match, Phase phase) {
    const Hand& hand = match.Current();
    // Viewed from seat 0, so key numbers are simply the seat plus one, which Progress and the
    // hakem's key below rely on.
    DataObject params = TableRecord(setup, hand, 0).Merge(Progress(hand)).Put("GamePlayState", StateNumber(phase));
    // From here on the hakem has taken the ground. These values must be put after TableRecord,
    // which has filled the same keys with the cards as dealt. The comparison needs the phases from
    // Discarding onwards to stay last in the enum.
    if (phase >= Phase::Discarding) {
        params.Put("hakem", hand.Hakem());
        params.Put(fmt::format("player{}Cards", hand.Hakem() + 1), HakemCards(hand));
        params.Put("groundCards", hand.Discards());
    }
    return Spectator("loadInitializeData", params);
}

}  // namespace korvel::standin::Wire
