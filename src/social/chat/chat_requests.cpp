// The senders of chat over the game server.
#include "core/statics.h"
#include "core/util/extension.h"
#include "net/commands.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

// Those with a room id go to the client directly, unlogged, as the peers' own clients send them.
void SendDirectly(NetworkManager& network, realtime::DataObject request) {
    // Without a client the request is dropped and the caller is not told.
    if (auto* client = network.Client()) client->SendExtension(CmdChat, std::move(request));
}

}  // namespace

// Names no room in the request and goes through Send, unlike the overload with a roomId.
void NetworkManager::SendChat(const std::string& message) {
    Send("chatController.sendChat", CmdChat,
         Extension::ConvertParamsToDataObject("command", "sendChat", "message", message, "clientVersion",
                                              ServerConfig::ClientVersion()));
}

// The same command as the public one; only the roomId in it tells the two apart.
void NetworkManager::SendChat(const std::string& message, int roomId) {
    SendDirectly(*this, Extension::ConvertParamsToDataObject("command", "sendChat", "message", message, "roomId",
                                                             roomId, "clientVersion", ServerConfig::ClientVersion()));
}

void NetworkManager::JoinChatRoom() {
    Send("chatController.joinRoom", CmdChat, Extension::ConvertParamsToDataObject("command", "joinRoom"));
}

void NetworkManager::JoinChatRoom(int roomId) {
    SendDirectly(*this, Extension::ConvertParamsToDataObject("command", "joinRoom", "roomId", roomId));
}

// Only asks and returns nothing, so a caller cannot read the history when this comes back.
void NetworkManager::GetRecentChat(int roomId) {
    SendDirectly(*this, Extension::ConvertParamsToDataObject("command", "getRecentChat", "roomId", roomId));
}

void NetworkManager::LeaveChatRoom() {
    Send("chatController.leaveRoom", CmdChat, Extension::ConvertParamsToDataObject("command", "leaveRoom"));
}

// Checks neither VIP nor an earlier report of the same player: UserReportSystem::OpenReportDialog
// does both before its dialog can lead here.
void NetworkManager::SendReportPlayer(int playerId, const std::string& message) {
    Send("chatController.report", CmdChat,
         Extension::ConvertParamsToDataObject("command", "report", "reportedId", playerId, "message", message));
}

// Leaves the realtime room itself, by the id kept in Statics, where LeaveChatRoom sends a chat
// command instead. Without a client or a kept room it does nothing, and it does not clear
// Statics->ChatRoom.
void NetworkManager::LeaveChatRoomRequest() {
    if (auto* client = Client(); client && Statics->ChatRoom) client->LeaveRoom(Statics->ChatRoom->id);
}

}  // namespace korvel
