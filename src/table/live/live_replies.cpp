// Reads the messages that only a seated player gets, or takes in a way of their own.
#include "core/data/player_profile_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/shell/toast_helper.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "net/network_manager.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"
#include "table/screen/table_screen.h"
#include "table/table_replies.h"

namespace korvel {
namespace {

// Takes the network manager instead of a table and is not wrapped in AtLiveTable, so it also runs
// when no live table is open.
void ClearGameStarting(NetworkManager& network, const DataObject&) {
    network.SetIsGameStarting(false);
}

// The braces fill the bid prompt's data by position: highest score so far, time-out, then whether
// passing is allowed. Keep this order.
void HandleWaitScoreReadingResponse(GameManager& table, const DataObject& reply) {
    table.PromptForBid({reply.GetInt("maxScore"), reply.GetInt("forceTimeout"), reply.GetBool("passButtonIsActive")});
}

void HandleSetNewScoreResponse(GameManager& table, const DataObject& reply) {
    // A score that arrives after the bidding has moved on is dropped, so it cannot reach the
    // screen in a later state.
    if (table.State() != GameManager::GameState::ScoreReading) return;
    table.Screen().OnReceiveScore(reply.GetInt("newScore"), table.SeatOf(reply.GetInt("playerType")));
}

void HandleGetMaxScoreAndHakemResponse(GameManager& table, const DataObject& reply) {
    // With this flag set the reply has no hakem to offer, so the table keeps what it knows and the
    // other two keys are not read.
    if (reply.GetBool("roundsScoreInfoIsNotFound")) return;
    table.SetHakemWithMaxScore(table.SeatOf(reply.GetInt("hakemPlayer")), reply.GetInt("maxScore"));
}

void HandleStartHakemCardBackingResponse(GameManager& table, const DataObject& reply) {
    table.StartHakemCardBacking(reply.GetInt("forceTimeout"));
}

// The discards can arrive before the table knows the hakem, for example after a gap. They are then
// kept together with the hakem's whole hand, which only that path reads; with the hakem known, the
// discards alone finish the step.
void HandleFinishHakemCardBackingResponse(GameManager& table, const DataObject& reply) {
    auto discardIds = reply.GetIntArray("hakemCardBackingIds");
    if (table.Hakem != PlayerType::None) return table.FinishHakemCardBacking(std::move(discardIds));
    table.KeepUntilHakemIsKnown({reply.GetIntArray("hakemAllCardIds"), std::move(discardIds)});
}

// Only a full set means that the hakem has finished.
void HandleGetHakemFourCardBackToGroundResponse(GameManager& table, const DataObject& reply) {
    auto handIds = reply.GetIntArray("hakemAllCardIds");
    // The discards come under one of two keys, and the first is preferred when it is present.
    auto discardIds =
        reply.GetIntArray(reply.Contains("hakemCardBackingIds") ? "hakemCardBackingIds" : "hakemBackedCardIDs");
    if (table.Hakem == PlayerType::None) return table.KeepUntilHakemIsKnown({handIds, discardIds});

    table.UpdateHakemHand(std::move(handIds), true);
    // The hand is updated whatever the number of discards. If the burn count were 4, a reply with
    // three ids would update the hand and show no discards.
    if (std::ssize(discardIds) == GetBurnCardsCount()) table.ShowHakemBackedCards(std::move(discardIds), true);
}

// A repeated answer does no harm, which matters because the request is resent:
// StartGameAfterDealingRecieved returns at once while its flag is set.
void StartGameAfterDealingResponseHandler(GameManager& table, const DataObject& reply) {
    table.StartGameAfterDealingRecieved(table.SeatOf(reply.GetInt("playerTurn")), reply.GetInt("playedCardsCount"));
}

void OnBackToGame(GameManager& table, const DataObject& reply) {
    try {
        // With false, the reply itself must confirm both "roomExist" and "joined". A resumed
        // connection passes true with an empty object instead, as it has no reply to check.
        table.ComeBackToGame(reply, false);
    } catch (const realtime::DataError&) {
        // Nothing says that the seat is still ours, so for the player the table is gone, as when the server says so.
        NetworkManager::Instance()->GameStatusChanged(NetworkManager::GameStatus::GameNotFound);
        // Thrown on after the status change, so that the caller still learns that the reply could
        // not be read.
        throw;
    }
}

void OnOpponentLeftRoom(GameManager&, const DataObject& reply) {
    ToastHelper::ShowLocalizedToast("toast_player_name_left_the_game_string_value", false,
                                    {ShownName(reply.GetString("opponentName"))});
}

void OnOpponentBackToGame(GameManager&, const DataObject& reply) {
    ToastHelper::ShowLocalizedToast("toast_player_name_returned_to_game_string_value", false,
                                    {ShownName(reply.GetString("opponentName"))});
    // The whole reply is handed over, as the controller picks the user's id out of it.
    GamePlayPlayerDataController::GetInstance().UpdateBackedToGameOpponentUserId(reply);
}

void OnSpectatorCount(GameManager& table, const DataObject& reply) {
    table.Screen().UpdateGamePlaySpectorCount(reply.GetInt("spectatorsCount"));
}

// The score, XP and level in the reply are totals and replace the profile's values: a score of 120
// with a reply of 150 becomes 150, not 270. A spectator's profile must stay untouched, hence the
// return before anything is written.
void BookResult(GameManager&, const DataObject& reply) {
    if (reply.GetBool("isSpectatorRoom")) return;
    PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    profile.UpdatePlayerWallet({{"coin", reply.GetInt("playerCoin")}});
    profile.score = reply.GetInt("playerScore");
    profile.dailyScore = reply.GetInt("playerDailyScore");
    profile.weeklyScore = reply.GetInt("playerWeeklyScore");
    profile.xp = reply.GetInt("playerXp");
    profile.level = reply.GetInt("playerLevel");
}

// The table is looked up when a message arrives, not when the routes are built, so the same routes
// serve one table after another. A message that finds no live table is dropped.
auto AtLiveTable(void (*routine)(GameManager&, const DataObject&)) {
    return [routine](const DataObject& reply) {
        if (OpenTable->GameManager) routine(*OpenTable->GameManager, reply);
    };
}

}  // namespace

ReplyRoutes LiveTableReplyRoutes() {
    // Whether a game is starting is the connection's business, and known also without the reply's object.
    ReplyRoutes routes{{"startGame", ClearGameStarting}, {CmdEndGame, ClearGameStarting}};
    // Only the readers of table messages are wrapped in IgnoringMissing; the two routes above read
    // nothing from the reply.
    const ReplyRoutes readers = IgnoringMissing({
        {"WaitScoreReading", AtLiveTable(HandleWaitScoreReadingResponse)},
        {"SetNewScore", AtLiveTable(HandleSetNewScoreResponse)},
        {"GetMaxScoreAndHakem", AtLiveTable(HandleGetMaxScoreAndHakemResponse)},
        {"startHakemCardBacking", AtLiveTable(HandleStartHakemCardBackingResponse)},
        {"finishHakemCardBacking", AtLiveTable(HandleFinishHakemCardBackingResponse)},
        {"GetHakemFourCardBackToGround", AtLiveTable(HandleGetHakemFourCardBackToGroundResponse)},
        {"startGameAfterDealing", AtLiveTable(StartGameAfterDealingResponseHandler)},
        {"backToGame", AtLiveTable(OnBackToGame)},
        {"opponentLeftRoom", AtLiveTable(OnOpponentLeftRoom)},
        {"opponentBackToGame", AtLiveTable(OnOpponentBackToGame)},
        {"UpdateGamePlaySpectorCount", AtLiveTable(OnSpectatorCount)},
        {CmdEndGame, AtLiveTable(BookResult)},
    });
    // Appended and not merged by name, because CmdEndGame needs both its entries: one clears the
    // starting flag, the other books the result.
    routes.insert(routes.end(), readers.begin(), readers.end());
    return routes;
}

}  // namespace korvel
