// The requests about a watched table. None is sent again, and none has a time-out.
#include "core/statics.h"
#include "net/network_manager.h"

namespace korvel {

// Each watcher's request goes out under this one command and is told apart by its "cmd", which
// also completes the label: "SpectatorGamePlayRequestHandler.GetInitData", for one.
void NetworkManager::sendSpectatorGamePlayRequestHandler(DataObject request) {
    const std::string command = "SpectatorGamePlayRequestHandler";
    // Built before Send, because the request is moved away there and its "cmd" could no longer be
    // read.
    const std::string label = command + "." + request.GetString("cmd");
    Send(label, command, std::move(request));
}

void NetworkManager::JoinSpectatorRoom(int roomId) {
    sendSpectatorGamePlayRequestHandler({{"cmd", "JoinSpectatorRoom"}, {"roomId", roomId}});
}

void NetworkManager::JoinSpectatorRoomWithGameLogId(int gameLogId) {
    sendSpectatorGamePlayRequestHandler({{"cmd", "JoinSpectatorRoom"}, {"gameLogId", gameLogId}});
}

// Needs the room number that the "joined" reply stores in Statics, so it may be sent only after
// that reply. The answer arrives as "loadInitializeData".
void NetworkManager::GetInitializeSpectatorData() {
    sendSpectatorGamePlayRequestHandler({{"cmd", "GetInitData"}, {"gamePlayRoomId", Statics->_gamePlayRoomId}});
}

void NetworkManager::SendGetLastTrickData(int round, int trick) {
    sendSpectatorGamePlayRequestHandler({{"cmd", "GetLastTrickData"},
                                         {"gamePlayRoomId", Statics->_gamePlayRoomId},
                                         {"round", round},
                                         {"trick", trick}});
}

void NetworkManager::SendMainGamePlayMessageToSpactator(DataObject record) {
    sendSpectatorGamePlayRequestHandler({{"cmd", "SendMainGamePlayMessage"}, {"data", std::move(record)}});
}

// Names the watchers' room, not the room of the match; both numbers come with the "joined" reply.
void NetworkManager::SendLeaveSpectatorRoomRequest() {
    sendSpectatorGamePlayRequestHandler(
        {{"cmd", "LeaveSpectatorRoom"}, {"spectatorRoomId", Statics->_spectatorRoomId}});
}

}  // namespace korvel
