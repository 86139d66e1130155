// Reads the messages that both tables hear. This is where a server seat becomes a seat of the table, once.
#include "table/table_replies.h"

#include "core/statics.h"
#include "core/util/extension.h"
#include "table/live/game_manager.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

PlayerType Seat(const TableCore& table, const DataObject& reply, std::string_view key) {
    return table.SeatOf(reply.GetInt(key));
}

PlayerType SeatIfNamed(const TableCore& table, const DataObject& reply, std::string_view key) {
    return reply.Contains(key) ? Seat(table, reply, key) : PlayerType::None;
}

void OnStartGame(TableCore& table, const DataObject& reply) {
    if (Statics->GameManager && reply.GetBool("isComeback")) Statics->GameManager->GetGroundStatus();
    const PlayerType dealer = SeatIfNamed(table, reply, "dealerUser");
    table.StartAllGame(dealer != PlayerType::None ? dealer : Extension::NextPlayer(table.DealerUser));
}

void OnSetTurn(TableCore& table, const DataObject& reply) {
    const PlayerType seat = Seat(table, reply, "playerId");
    if (reply.GetBool("isScoreReadingTurn")) {
        table.Screen().SetScoreReadingPlayerTurn(seat, reply.GetInt("forceTimeout"));
    } else {
        table.SetPlayerTurn(seat, TableCore::kAlways);
    }
}

void OnSetNewScore(TableCore& table, const DataObject& reply) {
    if (Statics->GameManager && Statics->GameManager->State() != GameManager::GameState::ScoreReading) return;
    table.Screen().OnReceiveScore(reply.GetInt("newScore"), Seat(table, reply, "playerType"));
}

void OnSetHakem(TableCore& table, const DataObject& reply) {
    table.SetHakem(Seat(table, reply, "hakem"));
}

void OnUpdateHakemHand(TableCore& table, const DataObject& reply) {
    table.UpdateHakemHand(reply.GetIntArray("hakemCardIDs"), false);
}

void OnFinishHakemCardBacking(TableCore& table, const DataObject& reply) {
    auto discardIds = reply.GetIntArray("hakemCardBackingIds");
    if (Statics->GameManager && table.Hakem == PlayerType::None) {
        Statics->GameManager->KeepUntilHakemIsKnown({reply.GetIntArray("hakemAllCardIds"), std::move(discardIds)});
    } else {
        table.FinishHakemCardBacking(std::move(discardIds));
    }
}

void OnHakemGetFirstTrick(TableCore& table, const DataObject&) {
    table.EndTrickHakemGroundCards(false);
}

void OnSetTarvo(TableCore& table, const DataObject& reply) {
    table.SetTarvo(SuitAt(reply.GetInt("tarvo")));
}

// These keys count by being there, whatever they hold.
PlayCardResponseType WhatFollows(const DataObject& reply) {
    using enum PlayCardResponseType;
    if (reply.Contains("gameEnd")) return EndGame;
    if (reply.Contains("roundEnd")) return EndRound;
    return reply.Contains("trickWinner") ? EndTrick : SetTurn;
}

void OnPlayCard(TableCore& table, const DataObject& reply) {
    const CardPlay play{.player = Seat(table, reply, "playerId"),
                        .cardId = reply.GetInt("cardId"),
                        .round = reply.GetInt("roundId"),
                        .playedCardsCount = reply.GetInt("playedCardsCount"),
                        .type = WhatFollows(reply),
                        .nextTurn = SeatIfNamed(table, reply, "playerTurn"),
                        .trickWinner = SeatIfNamed(table, reply, "trickWinner")};
    if (!table.AcceptBroadcast(play.playedCardsCount)) return;

    table.round = play.round;
    table.trick = reply.GetInt("trickId");
    for (int serverSeat = 0; serverSeat < kSeatCount; ++serverSeat) {
        const PlayerType seat = table.SeatOf(serverSeat);
        if (seat == PlayerType::None) continue;
        table.PlayerAt(seat).RoundWinCount = reply.GetInt(serverSeat % 2 == 0 ? "player1RoundWin" : "player2RoundWin");
    }
    if (const DataObject& next = reply.GetObject("cardsData"); !next.empty()) table.dataOfCards[play.round] = next;
    table.PlayCard(play);
}

void OnUpdateTarvoBoxScores(TableCore& table, const DataObject& reply) {
    table.Screen().UpdateTarvoBoxCurrentScore(Seat(table, reply, "hakem"), reply.GetInt("hakemMaxScore"),
                                              reply.GetInt("hakemTeamTrickScore"),
                                              reply.GetInt("otherSideTeamTrickScore"));
}

void OnFinishRound(TableCore& table, const DataObject& reply) {
    ScoreInfoRowData row{.hakem = Seat(table, reply, "roundHakem"),
                         .roundNumber = reply.GetInt("roundIndex"),
                         .maxScore = reply.GetInt("maxScore"),
                         .player1ScoreHand = reply.GetInt("hakemTrickScore"),
                         .player2ScoreHand = reply.GetInt("otherSideTrickScore"),
                         .player1ScoreRound = reply.GetInt("hakemRoundScore"),
                         .player2ScoreRound = reply.GetInt("otherSideRoundScore"),
                         .hakemRoundResult = reply.GetString("hakemRoundHandResult_LocalizeKey")};
    if (!IsPlayer1Team(row.hakem)) {
        std::swap(row.player1ScoreHand, row.player2ScoreHand);
        std::swap(row.player1ScoreRound, row.player2ScoreRound);
    }
    table.Screen().UpdateScore(row, reply.GetInt("player1TeamScore"), reply.GetInt("player2TeamScore"));
}

void OnEndGame(TableCore& table, const DataObject& reply) {
    table.EndGame({.winner = Seat(table, reply, "playerId"),
                   .winScore = reply.GetInt("winScore"),
                   .loseScore = reply.GetInt("loseScore"),
                   .winnerPrize = reply.GetInt("winnerPrize"),
                   .vipPrize = reply.GetInt("vipPrize"),
                   .isDoubleScore = reply.GetBool("isDoubleScore")});
}

auto AtOpenTable(void (*routine)(TableCore&, const DataObject&)) {
    return [routine](const DataObject& reply) {
        if (const auto table = TableCore::Instance()) routine(*table, reply);
    };
}

}  // namespace

ReplyRoutes TableReplyRoutes() {
    return {
        {CmdStartGame, AtOpenTable(OnStartGame), Overlay::HideFirst},
        {CmdTurn, AtOpenTable(OnSetTurn)},
        {"SetNewScore", AtOpenTable(OnSetNewScore)},
        {CmdHakem, AtOpenTable(OnSetHakem)},
        {CmdUpdateHakemHand, AtOpenTable(OnUpdateHakemHand)},
        {CmdFinishHakemCardBacking, AtOpenTable(OnFinishHakemCardBacking)},
        {"HakemGetFirstTrickRequest", AtOpenTable(OnHakemGetFirstTrick)},
        {CmdTarvo, AtOpenTable(OnSetTarvo)},
        {CmdPlayCard, AtOpenTable(OnPlayCard)},
        {CmdUpdateTarvoBoxScores, AtOpenTable(OnUpdateTarvoBoxScores)},
        {"finishRound", AtOpenTable(OnFinishRound)},
        {CmdEndGame, AtOpenTable(OnEndGame)},
    };
}

}  // namespace korvel
