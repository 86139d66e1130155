// Reads the messages that both tables take alike. This is where a server seat becomes a seat of the table, once.
#include "table/table_replies.h"

#include "core/match/game_play_player_data_controller.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

// The seat goes through the table's own SeatOf, because each kind of table places the server's
// seats itself. The watched table takes them as SeatAt gives them.
PlayerType Seat(const TableCore& table, const DataObject& reply, std::string_view key) {
    return table.SeatOf(reply.GetInt(key));
}

// An absent key becomes PlayerType::None, which stands for "not said". The start of a game then
// picks the dealer itself, and a card play goes on with no next turn or no trick winner.
PlayerType SeatIfNamed(const TableCore& table, const DataObject& reply, std::string_view key) {
    return reply.Contains(key) ? Seat(table, reply, key) : PlayerType::None;
}

void StartGameAndHakemRequestHandler(TableCore& table, const DataObject& reply) {
    // The ground status is asked for only on a comeback, and before the deal starts. GameManager
    // is tested first because a watched table, which registers itself as SpectatorGameManager,
    // takes this message too.
    if (OpenTable->GameManager && reply.GetBool("isComeback")) OpenTable->GameManager->GetGroundStatus();
    const PlayerType dealer = SeatIfNamed(table, reply, "dealerUser");
    // When the message names no dealer, the deal passes on from the table's current DealerUser, so
    // that field must hold a real seat by then. The watched table sets it to Player1 on its first
    // load.
    table.StartAllGame(dealer != PlayerType::None ? dealer : Extension::NextPlayer(table.DealerUser));
}

void TurnRequestHandler(TableCore& table, const DataObject& reply) {
    const PlayerType seat = Seat(table, reply, "playerId");
    // One message serves both bidding and card play. A bidding turn goes straight to the screen
    // with its time limit and leaves the table's own turn as it was.
    if (reply.GetBool("isScoreReadingTurn")) {
        table.Screen().SetScoreReadingPlayerTurn(seat, reply.GetInt("forceTimeout"));
    } else {
        table.SetPlayerTurn(seat, TableCore::kAlways);
    }
}

// Two commands share this, and neither names itself in its reply.
auto TarvoAndHakemResponseHandler(std::string_view cmd) {
    // The lambda copies the view, not the text behind it. The name must therefore outlive the
    // routes, as the literals in TableReplyRoutes do; a view of a temporary string would dangle.
    return [cmd](TableCore& table, const DataObject& reply) {
        if (cmd == CmdTarvo) table.SetTarvo(SuitAt(reply.GetInt("tarvo")));
        if (cmd == CmdHakem) table.SetHakem(Seat(table, reply, "hakem"));
    };
}

void HandleUpdateHakemHandResponse(TableCore& table, const DataObject& reply) {
    table.UpdateHakemHand(reply.GetIntArray("hakemCardIDs"), false);
}

// Nothing in the reply is read: its arrival is the signal.
void OnHakemGetFirstTrick(TableCore& table, const DataObject&) {
    table.EndTrickHakemGroundCards(false);
}

// These keys count by being there, whatever they hold.
PlayCardResponseType WhatFollows(const DataObject& reply) {
    using enum PlayCardResponseType;
    // The order matters, as the furthest-reaching key wins. A card that brings both "trickWinner"
    // and "roundEnd" gives EndRound, and the winner still travels in CardPlay::trickWinner.
    if (reply.Contains("gameEnd")) return EndGame;
    if (reply.Contains("roundEnd")) return EndRound;
    return reply.Contains("trickWinner") ? EndTrick : SetTurn;
}

void PlayCardRequestHandler(TableCore& table, const DataObject& reply) {
    const CardPlay play{.player = Seat(table, reply, "playerId"),
                        .cardId = reply.GetInt("cardId"),
                        .round = reply.GetInt("roundId"),
                        .playedCardsCount = reply.GetInt("playedCardsCount"),
                        .type = WhatFollows(reply),
                        .nextTurn = SeatIfNamed(table, reply, "playerTurn"),
                        .trickWinner = SeatIfNamed(table, reply, "trickWinner")};
    // This has to come before any write to the table, so that a refused play leaves the round, the
    // trick and the win counts untouched. The watched table accepts every broadcast and sorts out
    // repeats later, in DropsPlay.
    if (!table.AcceptBroadcast(play.playedCardsCount)) return;

    table.round = play.round;
    table.trick = reply.GetInt("trickId");
    // Wins come per team, so partners get the same number: server seats 0 and 2 take
    // "player1RoundWin", 1 and 3 take "player2RoundWin". The parity is that of the server's seat,
    // not of the seat it maps to at this table.
    for (int serverSeat = 0; serverSeat < kSeatCount; ++serverSeat) {
        const PlayerType seat = table.SeatOf(serverSeat);
        if (seat == PlayerType::None) continue;
        table.PlayerAt(seat).RoundWinCount = reply.GetInt(serverSeat % 2 == 0 ? "player1RoundWin" : "player2RoundWin");
    }
    const DataObject& next = reply.GetObject("cardsData");
    // The cards of the next deal are kept under the round that has just ended, and before PlayCard
    // handles that end. Empty data is left out because the watched table takes the last entry here
    // as the next deal.
    if (play.type == PlayCardResponseType::EndRound && !next.empty()) table.dataOfCards[play.round] = next;
    table.PlayCard(play);
}

void HandleUpdateTarvoBoxScores(TableCore& table, const DataObject& reply) {
    table.Screen().UpdateTarvoBoxCurrentScore(Seat(table, reply, "hakem"), reply.GetInt("hakemMaxScore"),
                                              reply.GetInt("hakemTeamTrickScore"),
                                              reply.GetInt("otherSideTeamTrickScore"));
}

void HandleFinishRoundResponse(TableCore& table, const DataObject& reply) {
    ScoreInfoRowData row{.hakem = Seat(table, reply, "roundHakem"),
                         .roundNumber = reply.GetInt("roundIndex"),
                         .maxScore = reply.GetInt("maxScore"),
                         .player1ScoreHand = reply.GetInt("hakemTrickScore"),
                         .player2ScoreHand = reply.GetInt("otherSideTrickScore"),
                         .player1ScoreRound = reply.GetInt("hakemRoundScore"),
                         .player2ScoreRound = reply.GetInt("otherSideRoundScore"),
                         .hakemRoundResult = reply.GetString("hakemRoundHandResult_LocalizeKey")};
    // The reply counts by the hakem's side and the other side, the row by player 1's team and the
    // other. If the hakem is not in player 1's team, a hakem score of 100 against 65 becomes 65
    // for player 1's team and 100 for the other. Both pairs must be swapped together.
    if (!IsPlayer1Team(row.hakem)) {
        std::swap(row.player1ScoreHand, row.player2ScoreHand);
        std::swap(row.player1ScoreRound, row.player2ScoreRound);
    }
    table.Screen().UpdateScore(row, reply.GetInt("player1TeamScore"), reply.GetInt("player2TeamScore"));
}

void EndGameRequestHandler(TableCore& table, const DataObject& reply) {
    table.EndGame({.winner = Seat(table, reply, "playerId"),
                   .winScore = reply.GetInt("winScore"),
                   .loseScore = reply.GetInt("loseScore"),
                   .winnerPrize = reply.GetInt("winnerPrize"),
                   .vipPrize = reply.GetInt("vipPrize"),
                   .isDoubleScore = reply.GetBool("isDoubleScore")});
}

// A message that names another table is left over from one that the player has left, and would pass for news here.
bool IsForAnotherTable(const DataObject& reply) {
    // A message without "roomName" counts as meant for this table, and at a table without a
    // GameManager the name is not compared at all.
    return OpenTable->GameManager && reply.Contains("roomName") &&
           reply.GetString("roomName") != GamePlayPlayerDataController::GetInstance().GetRoomName();
}

// The table is looked up when a message arrives, not when the routes are built, so the same routes
// serve one table after another. With no table open the message is dropped.
auto AtOpenTable(std::function<void(TableCore&, const DataObject&)> routine) {
    return [routine](const DataObject& reply) {
        if (IsForAnotherTable(reply)) return;
        if (const auto table = TableCore::Instance()) routine(*table, reply);
    };
}

}  // namespace

// The name given to TarvoAndHakemResponseHandler must be the command of its own route, since the
// handler chooses by it and does nothing for a name it does not know.
ReplyRoutes TableReplyRoutes() {
    return IgnoringMissing({
        {"startGame", AtOpenTable(StartGameAndHakemRequestHandler), Overlay::HideFirst},
        {"setTurn", AtOpenTable(TurnRequestHandler)},
        {"setHakem", AtOpenTable(TarvoAndHakemResponseHandler("setHakem"))},
        {"updateHakemHand", AtOpenTable(HandleUpdateHakemHandResponse)},
        {"HakemGetFirstTrickRequest", AtOpenTable(OnHakemGetFirstTrick)},
        {"setTarvo", AtOpenTable(TarvoAndHakemResponseHandler("setTarvo"))},
        {"playCard", AtOpenTable(PlayCardRequestHandler)},
        {"UpdateTarvoBoxScores", AtOpenTable(HandleUpdateTarvoBoxScores)},
        {"finishRound", AtOpenTable(HandleFinishRoundResponse)},
        {"endGame", AtOpenTable(EndGameRequestHandler)},
    });
}

}  // namespace korvel
