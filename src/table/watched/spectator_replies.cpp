// Reads the messages that only a watcher gets, or takes in a way of their own.
#include "core/match/match_config.h"
#include "core/match/speed_settings.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "net/network_manager.h"
#include "realtime/client.h"
#include "table/open_table.h"
#include "table/table_replies.h"
#include "table/watched/spectator_game_manager.h"
#include "table/watched/spectator_ui_manager.h"

namespace korvel {
namespace {

// A watched table's data brings no turn time, and the one left by the last table played would run its clock; its
// speed, as the login lists it, has the time that its players get.
void TakeMatchConfig(const DataObject& config) {
    Statics->LastLoadedMatchConfig = MatchConfig::FromDataObject(config);
    if (!Statics->LastLoadedMatchConfig) return;
    for (const auto& mode : Statics->GamePlaySpeedModes) {
        if (mode->SpeedMode == Statics->LastLoadedMatchConfig->speedMode && mode->TurnTimeOutDuration > 0) {
            Statics->GameDuration = Seconds(mode->TurnTimeOutDuration);
        }
    }
}

void OnSpectatorRoomJoint(const DataObject& reply) {
    Statics->_gamePlayRoomId = reply.GetInt("gamePlayRoomId");
    Statics->_spectatorRoomId = reply.GetInt("spectatorRoomId");
    // The room's join, which names its chat room, may have been lost with a cut: a resumed session brings its rooms
    // without their joins, and the server answers a second ask with no join at all. The room itself is known. A room
    // that names no chat room has none, whatever the last table watched had.
    const realtime::Client* client = NetworkManager::Client();
    const realtime::RoomPtr room = client ? client->GetRoomById(Statics->_spectatorRoomId) : nullptr;
    Statics->_spectatorChatRoomName =
        room && room->variables.Contains("chatRoomName") ? room->variables.GetString("chatRoomName") : std::string();
    TakeMatchConfig(reply.GetObject("match_config"));
    // Back in the room after a new login: the scene starts again, and asks for the table as at first.
    const auto table = OpenTable->SpectatorGameManager;
    if (table && table->IsJoiningAgain()) return CustomSceneManager::ReloadActiveScene();
    CustomSceneManager::OpenScene(SceneNames::SpectatorGamePlay);
}

// A watcher turned away on the way back in is left at a table that hears nothing, so it is told that the game is gone.
void OnRefused(std::string_view toastKey, bool isLong = false) {
    ToastHelper::ShowLocalizedToast(toastKey, isLong);
    WaitingPanel::DisplayWaitingDialog(false);
    const auto table = OpenTable->SpectatorGameManager;
    if (table && table->IsJoiningAgain()) {
        table->TurnedAway();
        NetworkManager::Instance()->GameStatusChanged(NetworkManager::GameStatus::GameNotFound);
    }
}

void OnLoadSpectatorRoomData(SpectatorGameManager& table, const DataObject& reply) {
    TakeMatchConfig(reply.GetObject("match_config"));
    Statics->_tableNumber = reply.GetInt("tableNumber");
    table.Load(SpectatorGamePlayPlayerDataController(reply));
}

void OnUpdateGamePlayState(SpectatorGameManager& table, const DataObject& reply) {
    if (!table.SpectatorDataIsLoaded()) return;
    table.Data().spectatorGamePlayState = static_cast<SpectatorGamePlayState>(reply.GetInt("GamePlayState"));
}

void OnMainGamePlayMessages(SpectatorGameManager& table, const DataObject& reply) {
    if (reply.Get("roomName") != realtime::Value(std::to_string(Statics->_gamePlayRoomId))) return;
    if (const auto message = TableMessage::FromDataObject(reply.GetString("message"), reply)) {
        table.uiManager->ShowMessage(*message);
    }
}

void OnGetLastTrickData(SpectatorGameManager& table, const DataObject& reply) {
    table.ReloadLastTrickData(reply.GetIntArray("lastTrickCards"), SeatAt(reply.GetInt("lastTrickWinner")));
}

// After its match a room goes as a matter of course.
void OnSpectatorRoomWasRemoved(SpectatorGameManager& table) {
    if (table.Data().spectatorGamePlayState == SpectatorGamePlayState::FinishGame) return;
    NetworkManager::Instance()->GameStatusChanged(NetworkManager::GameStatus::GameNotFound);
}

// These share one command, and name their kind in "cmd".
void SpectatorGamePlayResponseHandler(const DataObject& reply) {
    const std::string& cmd = reply.GetString("cmd");
    if (cmd == "joined") return OnSpectatorRoomJoint(reply);
    if (cmd == "SpectatorRoomFulled") return OnRefused("toast_table_spectator_capacity_full_string_value", true);
    if (cmd == "roomNotFound") return OnRefused("toast_table_game_flow_ended_string_value");
    if (cmd == "hasError") return OnRefused("toast_error_occurred_string_value");

    // The rest may still be on its way when the watcher leaves.
    const auto table = OpenTable->SpectatorGameManager;
    if (!table) return;
    if (cmd == "loadInitializeData") return OnLoadSpectatorRoomData(*table, reply);
    if (cmd == "UpdateGamePlayState") return OnUpdateGamePlayState(*table, reply);
    if (cmd == "MainGamePlayMessages") return OnMainGamePlayMessages(*table, reply);
    if (cmd == "GetLastTrickData") return OnGetLastTrickData(*table, reply);
    if (cmd == "SpectatorRoomWasRemoved") return OnSpectatorRoomWasRemoved(*table);
}

void HandleSetNewScoreResponse_Spectator(const DataObject& reply) {
    const auto table = OpenTable->SpectatorGameManager;
    if (table) table->uiManager->OnReceiveScore(reply.GetInt("newScore"), SeatAt(reply.GetInt("playerType")));
}

void HandleFinishHakemCardBackingResponse_SpectatorGamePlay(const DataObject& reply) {
    const auto table = OpenTable->SpectatorGameManager;
    if (table) table->FinishHakemCardBacking(reply.GetIntArray("hakemCardBackingIds"));
}

}  // namespace

ReplyRoutes WatchedTableReplyRoutes() {
    return IgnoringMissing({
        {"SpectatorGamePlayResponseHandler", SpectatorGamePlayResponseHandler},
        {"SetNewScore", HandleSetNewScoreResponse_Spectator},
        {CmdFinishHakemCardBacking, HandleFinishHakemCardBackingResponse_SpectatorGamePlay},
    });
}

}  // namespace korvel
