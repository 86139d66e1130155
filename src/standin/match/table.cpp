// The table's clock and its moves.
#include "standin/match/table.h"

#include <algorithm>
#include <utility>

#include "standin/login.h"
#include "standin/match/bots.h"
#include "standin/match/pace.h"
#include "standin/sessions.h"

namespace korvel::standin {

// The match and the watchers are built from `_setup`, so it must stay declared before them in the
// class. The people are told of their seats before the clock of the first phase starts.
Table::Table(Server& server, TableSetup setup)
    : _server(server), _setup(std::move(setup)), _match(_setup.rules, server.Random()()), _watchers(server, _setup) {
    for (Seat seat = 0; seat < kSeats; ++seat) SendSeating(seat);
    Enter(Phase::Waiting);
}

std::optional<Seat> Table::SeatOf(PlayerId player) const {
    const auto found = std::ranges::find(_setup.occupants, player, &Occupant::player);
    // Bots have player 0 as well, so without this test a search for 0 would return the seat of the
    // first bot.
    if (player == 0 || found == _setup.occupants.end()) return {};
    return static_cast<Seat>(found - _setup.occupants.begin());
}

TableState Table::State() const {
    const Hand& hand = _match.Current();
    TableState state{.roomId = RoomId(),
                     .tableNumber = Number(),
                     .phase = _phase,
                     .handNumber = _match.HandNumber(),
                     .dealer = hand.Dealer(),
                     .turn = hand.Turn(),
                     .highestBid = hand.HighestBid(),
                     .tarvo = hand.Tarvo(),
                     .ground = _phase >= Phase::Filing ? hand.Discards() : hand.Dealt().ground,
                     .trick = hand.CurrentTrick().cards,
                     .playedCardsCount = PlayCount(),
                     .points = {hand.Points(0), hand.Points(1)},
                     .totals = {_match.Total(0, _match.FinishedHands()), _match.Total(1, _match.FinishedHands())},
                     .winningTeam = _match.WinningTeam()};
    // This and the comparisons below rely on the order in which Phase is declared. Until a hakem
    // is set, the hands are reported as they were dealt.
    if (_phase >= Phase::Discarding) state.hakem = hand.Hakem();
    if (_phase == Phase::Playing) state.legalCards = hand.LegalCards();
    for (Seat seat = 0; seat < kSeats; ++seat) {
        state.players[seat] = _setup.occupants[seat].player;
        state.hands[seat] = state.hakem ? hand.CardsOf(seat) : hand.Dealt().hands[seat];
        std::ranges::sort(state.hands[seat]);
    }
    return state;
}

// The time of the pause counts, since `_since` stays as it is. If a turn of 10 seconds is paused
// after 4 and resumed 20 seconds later, it is overdue and the clock strikes at once.
void Table::SetPaused(bool paused) {
    _paused = paused;
    Plan();
}

void Table::Close() {
    // Those who are still seated at a match that ends unfinished have played for nothing.
    if (!IsOver()) {
        for (const Occupant& person : _setup.occupants) GiveStakeBack(_server, person.player);
    }
    // Set before anything else is torn down, because Plan starts no clock for a closed table.
    _closed = true;
    _clock.Cancel();
    _places = {};
    _watchers.Close();
}

// Also starts each new turn within a phase.
void Table::Enter(Phase phase) {
    // The exchange yields the former phase, so watchers hear of a change of phase but not of each
    // turn within one.
    if (std::exchange(_phase, phase) != phase) _watchers.Tell(Wire::PhaseChange(phase));
    // A finished match lingers for its players, but is no longer one to start watching.
    if (phase == Phase::Over) _watchers.Unlist();
    _since = _server.Now();
    // Drawn once for each turn and kept, so planning the same turn again does not change how long
    // the bot thinks.
    _thinking = Pace::kThinking * std::uniform_real_distribution(1.0, 2.0)(_server.Random());
    Plan();
}

void Table::Plan() {
    if (_paused || _closed) return _clock.Cancel();
    // Reckoned from the start of the turn, not from now, so Plan can be called again whenever
    // something changes without granting extra time. `_notBefore` can only put the strike off, and
    // the current time keeps the delay from going negative.
    const Seconds due = std::max({_since + TimeAllowed(), _notBefore, _server.Now()});
    _clock = _server.After(due - _server.Now(), [this] { Advance(); });
}

Seconds Table::TimeAllowed() const {
    const Hand& hand = _match.Current();
    // A person who is away does not count as one here, so their turns run at the pace of a bot.
    const bool person = IsAwaited(hand.Turn());
    switch (_phase) {
        case Phase::Waiting:
            if (_match.HandNumber() > 1) return TimeToGather(Step::Ready, Pace::kReadyPatience, Pace::kScoreTable);
            return TimeToGather(Step::Ready,
                                _setup.league.id == kOnboardingLeague ? Pace::kTutorialPatience : Pace::kReadyPatience,
                                0s);
        case Phase::Dealing:
            return TimeToGather(Step::Dealt, Pace::kDealPatience, Pace::kDeal);
        case Phase::Bidding:
            // The last bid has been made, and after this pause Advance goes on to the discards.
            if (hand.CurrentStage() != Hand::Stage::Bidding) return Pace::kBreath;
            return person ? _setup.speed.bid + Pace::kGrace : Pace::kBreath / 2 + _thinking;
        case Phase::Discarding:
            return person ? _setup.speed.discard + Pace::kGrace : Pace::kBotDiscards;
        case Phase::Filing:
            return TimeToGather(Step::Filed, Pace::kFilingPatience, Pace::kFiling);
        case Phase::Playing: {
            // An empty trick after finished ones means that a trick was just completed, and the
            // next lead gets extra time for its collection. The first lead of a hand has no
            // finished trick before it and gets none.
            const bool collecting = hand.CurrentTrick().cards.empty() && !hand.FinishedTricks().empty();
            return (collecting ? Pace::kCollection : 0s) + (person ? _setup.speed.turn + Pace::kGrace : _thinking);
        }
        case Phase::Over:
            break;
    }
    return Pace::kLinger;
}

// Gives the full patience while an awaited person has yet to reach the step. Once all have, the
// phase can end at once, unless there are watchers, or nobody is awaited at all; then it lasts as
// long as the showing takes.
Seconds Table::TimeToGather(Step step, Seconds patience, Seconds forWatchers) const {
    for (Seat seat = 0; seat < kSeats; ++seat) {
        if (IsAwaited(seat) && !HasReached(seat, step, _match.HandNumber())) return patience;
    }
    return _watchers.Count() > 0 || !AwaitsAnyone() ? forWatchers : 0s;
}

Seconds Table::TimeLeft(Seconds limit) const {
    // With a limit of 30 seconds and 12 gone, 18 are left. Past the limit the result is negative.
    return _since + limit - _server.Now();
}

// Runs when the time is up and makes the move that is due, through the same methods whether the
// seat belongs to a bot or to a person who did not move in time.
void Table::Advance() {
    const Hand& hand = _match.Current();
    switch (_phase) {
        case Phase::Waiting:
            return StartHand();
        case Phase::Dealing:
            return AskForBid();
        case Phase::Bidding:
            return hand.CurrentStage() == Hand::Stage::Bidding ? Bid(hand.Turn(), BotBid()) : AskForDiscards();
        case Phase::Discarding:
            // Passes on the cards that a person has already laid, so that the bot's choice can
            // take them into account.
            return Discard(Bot::ChooseDiscards(hand, _laid));
        case Phase::Filing:
            return StartPlay();
        case Phase::Playing:
            return Play(Bot::ChooseCard(hand));
        case Phase::Over:
            return Close();
    }
}

bool Table::IsAwaited(Seat seat) const {
    // A lost connection alone does not end the waiting; only `away` does.
    return _setup.occupants[seat].player != 0 && !_places[seat].away;
}

bool Table::AwaitsAnyone() const {
    return IsAwaited(0) || IsAwaited(1) || IsAwaited(2) || IsAwaited(3);
}

void Table::StartHand() {
    const int number = _match.HandNumber();
    for (Seat seat = 0; seat < kSeats; ++seat) {
        // Before the first hand a client does not repeat a lost "readyToPlay"; later it does, and may be far behind.
        if (_setup.occupants[seat].player && (number == 1 || HasReached(seat, Step::Ready, number))) SendDeal(seat);
    }
    _watchers.Tell(Wire::StartGame(_match.Current()));
    Enter(Phase::Dealing);
}

void Table::SendDeal(Seat seat, bool isComeback) {
    Place& place = _places[seat];
    place.step = Step::Dealing;
    place.dealtAt = _server.Now();
    // Deals the hand that this seat has come to, which may be an earlier one than the table is
    // playing.
    Send(seat, Wire::StartGame(HandOf(seat), isComeback));
    // Each seat has one such timer, and a new deal takes the place of the repetition planned
    // before.
    place.dealAgain = _server.After(Pace::kDealLost, [=, this] { RepeatDeal(seat, true); });
}

// A client that lost "startGame" may never ask for it. One that only lost its answer repeats that as it resumes, so it
// gets a moment to do so.
void Table::RepeatDeal(Seat seat, bool wasReachable) {
    Place& place = _places[seat];
    const bool reachable = place.connected && _server.GetSessions().IsConnected(_setup.occupants[seat].player);
    // Sends again only when two checks in a row find the client reachable. One that is gone at the
    // first check and back at the second waits another kGrace and is served at the third.
    if (!reachable || !wasReachable) {
        place.dealAgain = _server.After(Pace::kGrace, [=, this] { RepeatDeal(seat, reachable); });
    } else if (!place.arrived && place.step == Step::Dealing) {
        // It may have lost "findMatch" and be searching still, so the two take turns.
        RepeatSeating(seat);
    } else {
        SendDeal(seat);
    }
}

void Table::AskForBid() {
    Enter(Phase::Bidding);
    const Hand& hand = _match.Current();
    // Reached after the bid that ended the bidding too. Nobody is prompted then, and the clock set
    // by Enter leads on to the discards.
    if (hand.CurrentStage() != Hand::Stage::Bidding) return;
    Tell(Step::Dealt, Wire::BiddingTurn(hand, _setup.speed.bid));
    // The notice above goes to those at the table; this prompt goes only to the seat on turn, and
    // only if its client has the deal.
    if (HasReached(hand.Turn(), Step::Dealt, _match.HandNumber())) {
        Send(hand.Turn(), Wire::BidPrompt(hand, _setup.speed.bid));
    }
}

int Table::BotBid() const {
    const Hand& hand = _match.Current();
    const auto isPerson = [this](Seat seat) { return _setup.occupants[seat].player != 0; };
    // A person whose time ran out passes whatever the script says, since the script is for the
    // bots.
    const BotBidding bidding = isPerson(hand.Turn()) ? BotBidding::Pass : _setup.bidding;
    if (bidding == BotBidding::ByStrength) return Bot::ChooseBid(hand);
    // Under Outbid a bot bids when nobody has yet or when a person holds the highest bid. Against
    // another bot's bid it passes.
    const bool outbid = bidding == BotBidding::Outbid && (hand.HighestBid() == 0 || isPerson(hand.Hakem()));
    // Where passing is not allowed, even a seat that means to pass makes the lowest bid.
    return outbid || !hand.MayPass() ? hand.LowestAllowedBid() : kPass;
}

void Table::Bid(Seat seat, int bid) {
    // A bid that the hand refuses is not announced, and the clock of the running turn goes on
    // unchanged.
    if (!_match.Current().Bid(seat, bid)) return;
    Tell(Step::Dealt, Wire::Bid(_match.Current(), seat));
    AskForBid();
}

void Table::AskForDiscards() {
    const Hand& hand = _match.Current();
    // Emptied before the phase starts, so that no card laid in an earlier hand counts towards
    // these discards.
    _laid.clear();
    Enter(Phase::Discarding);
    Tell(Step::Dealt, {"setHakem", {{"hakem", hand.Hakem()}}});
    Tell(Step::Dealt, Wire::TarvoBox(hand));
    Tell(Step::Dealt, {"updateHakemHand", {{"hakemCardIDs", Wire::HakemCards(hand)}}});
    Tell(Step::Dealt, Wire::DiscardPrompt(_setup.speed.discard));
}

void Table::Discard(const Cards& cards) {
    Hand& hand = _match.Current();
    // Acts for the hakem whoever calls it. Refused cards leave the phase and its clock as they
    // are.
    if (!hand.Discard(hand.Hakem(), cards)) return;
    Tell(Step::Dealt, {"finishHakemCardBacking", {{"hakemCardBackingIds", hand.Discards()}}});
    Tell(Step::Dealt, {"HakemGetFirstTrickRequest", {}});
    Enter(Phase::Filing);
}

void Table::StartPlay() {
    Enter(Phase::Playing);
    _watchers.Tell(Wire::PlayTurn(_match.Current()));
    // Comes after Enter, so if the early lead is refused, the clock for an ordinary lead is
    // already running. The exchange clears it, so it is offered only once.
    if (const auto lead = std::exchange(_earlyLead, {})) Play(*lead);
}

void Table::Play(Card card) {
    // The number, the hand and the player are taken before the move, because the last card of a
    // hand takes the match on to the next.
    const int number = _match.HandNumber();
    const Hand& hand = _match.Current();
    const Seat player = hand.Turn();
    if (!_match.Play(card)) return;
    // The play is not in the list yet, hence the 1 added to give its own count, which starts at 1.
    _plays.push_back(Wire::Play(_match, number, PlayCount() + 1, player, card));

    const auto notesFor = [&](Seat viewer) {
        std::vector<Wire::Note> notes = PlayNotes(PlayCount(), viewer);
        // A trick that is empty right after a play has just been completed.
        if (hand.CurrentTrick().cards.empty()) notes.push_back(Wire::TarvoBox(hand));
        return notes;
    };
    for (Seat seat = 0; seat < kSeats; ++seat) {
        // Someone who is behind gets nothing here; the play stays in `_plays` for when their
        // client comes that far.
        if (!HasReached(seat, Step::Filed, number)) continue;
        for (const Wire::Note& note : notesFor(seat)) Send(seat, note);
    }
    if (_watchers.Count() > 0) {
        // Watchers see the notes as seat 0 does.
        for (const Wire::Note& note : notesFor(0)) _watchers.Tell(note);
    }

    // Tested before the hand number, so a won match does not start waiting for another hand.
    if (_match.WinningTeam()) return Finish();
    Enter(number == _match.HandNumber() ? Phase::Playing : Phase::Waiting);
}

void Table::Finish() {
    Enter(Phase::Over);
    for (Seat seat = 0; seat < kSeats; ++seat) {
        // The result is booked before SendEnd, which reads the account for the standing that it
        // sends.
        BookResult(_server, _setup.league, _setup.occupants[seat], TeamOf(seat) == _match.WinningTeam(), _match, seat);
        if (HasReached(seat, Step::Filed, _match.HandNumber())) SendEnd(seat);
        // Send drops what is meant for a seat that is not connected, so the wallet has to go
        // another way.
        if (!_places[seat].connected) TellWalletAway(seat);
    }
    Wire::Note end = Wire::EndGame(_setup.league, _match);
    end.params.Put("isSpectatorRoom", true);
    _watchers.Tell(end);
}

// Each names its table, as the client's requests do.
void Table::Send(Seat seat, const Wire::Note& note) {
    const PlayerId player = _setup.occupants[seat].player;
    if (player == 0 || !_places[seat].connected) return;
    DataObject params = note.params;
    // A note that already names a room keeps that name.
    if (!params.Contains("roomName")) params.Put("roomName", _setup.RoomName());
    _server.Send(player, note.command, params);
}

void Table::Tell(Step step, const Wire::Note& note) {
    for (Seat seat = 0; seat < kSeats; ++seat) {
        if (HasReached(seat, step, _match.HandNumber())) Send(seat, note);
    }
    _watchers.Tell(note);
}

void Table::TellSeats(const Wire::Note& note, std::optional<Seat> except) {
    if (IsOver()) return;
    for (Seat seat = 0; seat < kSeats; ++seat) {
        // Without an exception the optional is empty and equals no seat, so the note goes to all
        // of them.
        if (seat != except) Send(seat, note);
    }
}

bool Table::HasReached(Seat seat, Step step, int hand) const {
    // The hand must be the same one. A client that has filed its cards in hand 2 has not reached
    // even Ready in hand 3.
    return _places[seat].hand == hand && _places[seat].step >= step;
}

// A broadcast, with what the client must have before it.
std::vector<Wire::Note> Table::PlayNotes(int count, Seat viewer) const {
    // Counts start at 1 and run through the whole match. With n plays to a hand, play n gives (n -
    // 1) / n + 1 = 1, and play n + 1 gives 2.
    const int number = (count - 1) / kPlaysPerHand + 1;
    std::vector<Wire::Note> notes;
    if (count % kPlaysPerHand == 1) notes.push_back(Wire::Tarvo(_match.HandAt(number)));
    if (count % kPlaysPerHand == 0) notes.push_back(Wire::FinishRound(_match, number, viewer));

    // Works on a copy of the stored play, because the cards added next are those the viewer may
    // see and must not get into `_plays`.
    DataObject& play = notes.emplace_back(_plays.at(count - 1)).params;
    if (play.Contains("roundEnd")) play.Put("cardsData", Wire::DealtCards(_match.HandAt(number + 1), viewer));
    return notes;
}

// The bidding so far, for someone who comes to it late.
std::vector<Wire::Note> Table::BiddingNotes() const {
    const Hand& hand = _match.Current();
    std::vector<Wire::Note> notes;
    for (Seat seat = 0; seat < kSeats; ++seat) {
        // The bids come in the order of the seats, not in the order in which they were made.
        if (hand.BidOf(seat)) notes.push_back(Wire::Bid(hand, seat));
    }
    if (hand.CurrentStage() == Hand::Stage::Bidding) {
        notes.push_back(Wire::BiddingTurn(hand, TimeLeft(_setup.speed.bid)));
    }
    return notes;
}

void Table::SendSeating(Seat seat) {
    const Occupant& person = _setup.occupants[seat];
    const Account* account = _server.GetAccounts().Find(person.player);
    if (!account) return;
    if (person.offeredTickets) {
        Send(seat, {"setSpecialGamePlayWithTicket", {{"isActive", person.doubleScore}}});
        Send(seat, {"Wallet.OnTicketCountUpdated", {{"ticket", account->ticket}}});
    }
    Send(seat, Wire::FindMatch(_setup, _match, *account, seat));
}

// A deal that has gone out meanwhile found no table.
void Table::RepeatSeating(Seat seat) {
    Place& place = _places[seat];
    SendSeating(seat);
    // Going back to Absent makes the next RepeatDeal send the deal instead of the seating again.
    // If no deal was out, none is planned here.
    if (std::exchange(place.step, Step::Absent) != Step::Dealing) return;
    place.dealAgain = _server.After(Pace::kDealLost, [=, this] { RepeatDeal(seat, true); });
}

// A player whose session ended at the table and who is logged in again elsewhere, as after a new start, hears of the
// prize only this way: no end of the match reaches them.
void Table::TellWalletAway(Seat seat) {
    const PlayerId player = _setup.occupants[seat].player;
    const Account* account = _server.GetAccounts().Find(player);

    if (!account || !_server.IsOnline(player)) return;
    // Goes straight through the server, since the table's own Send would drop it for this seat.
    _server.Send(player, "updatePlayer", WalletOf(_server, *account));
}

void Table::SendEnd(Seat seat) {
    const Occupant& person = _setup.occupants[seat];
    const Account* account = _server.GetAccounts().Find(person.player);
    if (!account) return;
    Wire::Note end = Wire::EndGame(_setup.league, _match);
    end.params.Put("isDoubleScore", person.doubleScore).Merge(Wire::Standing(*account));
    Send(seat, end);
}

}  // namespace korvel::standin
