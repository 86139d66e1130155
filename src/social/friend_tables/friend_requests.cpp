// The senders of the friend tables.
#include <algorithm>

#include "core/util/extension.h"
#include "net/network_manager.h"
#include "social/friend_tables/friend_games_lobby_manager.h"

namespace korvel {

void NetworkManager::SendFriendMatchRequest(DataObject request) {
    // Every friend-table request sets this flag, so any command other than "startGame" clears it.
    // The command and the label are both read before the request is moved away below.
    SetIsGameStarting(request.GetString("command") == "startGame");
    const std::string label = "friendMatch" + Extension::GetInnerCommandName(request, "command");
    Send(label, "friendMatch", std::move(request));
}

void NetworkManager::JoinMainFriendGameRoom() {
    SendFriendMatchRequest({{"command", "joinMainFriendGameRoom"}});
}

void NetworkManager::LeaveMainFriendGameRoom() {
    auto* client = Client();
    if (!client) return;
    // A copy held here, so the iterator stays valid through the search; if the main room is not
    // among the joined ones, nothing is sent.
    const auto rooms = client->JoinedRooms();
    const auto main = std::ranges::find(rooms, std::string_view(kMainFriendGameRoom), &realtime::Room::name);
    if (main != rooms.end()) client->LeaveRoom((*main)->id);
}

void NetworkManager::SubscribeInFriendGamesLobbyGroup() {
    // Without a client the call does nothing, and the lobby manager's flag stays as it was, since
    // it follows events only.
    if (auto* client = Client()) client->SubscribeRoomGroup(FriendGamesLobbyManager::FriendGameLobbyGroupID);
}

void NetworkManager::UnSubscribeInFriendGamesLobbyGroup() {
    if (auto* client = Client()) client->UnsubscribeRoomGroup(FriendGamesLobbyManager::FriendGameLobbyGroupID);
}

}  // namespace korvel
