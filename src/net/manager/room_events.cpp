// Rooms and messages: which rooms the player is in, and who hears what is said there.
#include <algorithm>

#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/match/match_config.h"
#include "core/statics.h"
#include "net/active_scene.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

constexpr std::string_view kPublicRoom = "MainRoom";
constexpr std::string_view kSpectatorGroup = "spectator_room";
constexpr int kMostUnreadMessages = 99;

bool IsFriendRoom(const realtime::Room& room) {
    return room.name.starts_with("Friend");
}

// The host sits on Player1, which the seats may write by name or by number, or the seat variable "player1" names. A
// seat that names nobody is nobody's: a guest who leaves such a table is no host.
int HostIdOf(const realtime::Room& room) {
    if (!room.variables.Contains("joined_players")) return room.variables.GetInt("player1");
    const std::string& seatsJson = room.variables.GetString("joined_players");
    const DataObject seats = DataObject::FromJson(seatsJson.empty() ? "{}" : seatsJson);
    const DataObject& host = seats.Contains("Player1") ? seats.GetObject("Player1") : seats.GetObject("0");
    return host.Contains("i") ? host.GetInt("i") : host.GetInt("I");
}

bool IsHostOf(const realtime::Room& room, const realtime::User& user) {
    const int hostId = HostIdOf(room);
    return hostId > 0 && user.name == std::to_string(hostId);
}

}  // namespace

void NetworkManager::OnRoomJoin(const realtime::RoomPtr& room) {
    // The chat boxes hear the join through RealtimeConnection::RealtimeEvent and load the room's "messages"; the
    // friend-table screen hears it itself.
    if (IsFriendRoom(*room)) Statics->FriendRoom = room;
    if (room->name == kPublicRoom) Statics->ChatRoom = room;

    if (room->name.find("Lobby") != std::string::npos) {
        Statics->LobbyRoom = room;
    } else if (room->groupId == kSpectatorGroup && Statics->chatPlatform == ChatPlatform::NodeJS) {
        // Each watched table speaks in its own room, or in none: a room that names none leaves no name from the last.
        Statics->_spectatorChatRoomName =
            room->variables.Contains("chatRoomName") ? room->variables.GetString("chatRoomName") : std::string();
    }
}

// A resumed session brings its rooms anew, without the joins and exits that went with the cut. Outside the
// friend-table screen, which settles its own table, the table held is the one at which the server still seats the
// player.
void NetworkManager::TakeFriendRoomFromResumedSession() {
    if (IsActiveScene(SceneNames::FriendGame)) return;
    Statics->FriendRoom = JoinedFriendRoom();
    if (Statics->FriendRoom && HasLostItsHost(*Statics->FriendRoom)) LeaveFriendRoomRequest();
}

bool NetworkManager::HasLostItsHost(const realtime::Room& room) {
    const int hostId = HostIdOf(room);
    if (hostId <= 0 || (room.variables.Contains("gameStarted") && room.variables.GetBool("gameStarted"))) return false;
    return std::ranges::none_of(room.users, [&](const auto& user) { return user->name == std::to_string(hostId); });
}

realtime::RoomPtr NetworkManager::JoinedFriendRoom() {
    auto* client = Client();
    if (!client) return nullptr;
    const auto rooms = client->JoinedRooms();
    const auto table = std::ranges::find_if(rooms, [](const auto& room) { return IsFriendRoom(*room); });
    return table == rooms.end() ? nullptr : *table;
}

void NetworkManager::OnRoomEnter(const realtime::RoomPtr& room) {
    // Outside the friend-table screen, the notice that a friend has sat down hears the entry itself.
    if (IsFriendRoom(*room) && room->isJoined) Statics->FriendRoom = room;
}

void NetworkManager::OnRoomExit(const realtime::RoomPtr& room, const realtime::User& user) {
    const bool isLocalPlayer = user.name == std::to_string(PlayerProfileManager::playerProfile->playerId);
    if (room->name == kPublicRoom && isLocalPlayer) Statics->ChatRoom = nullptr;
    if (!IsFriendRoom(*room)) return;

    // The table's chat box hears the exit through RealtimeConnection::RealtimeEvent.
    if (isLocalPlayer) Statics->NumberNewMessagesInTableChat = 0;
    // A table whose host has gone is over. The friend-table screen decides that itself, as it tells the player why.
    if (!isLocalPlayer && room->isJoined && !IsActiveScene(SceneNames::FriendGame) && IsHostOf(*room, user)) {
        LeaveFriendRoomRequest();
    }
    Statics->FriendRoom = !user.isItMe && room->isJoined ? room : nullptr;
}

// Screens that follow a room's variables listen to the connection themselves.
void NetworkManager::OnRoomVariablesUpdate(const realtime::Event& event) {
    Log::Info("*-* OnRoomVariablesUpdate: RoomName: '{}-{}' varChanged: [{}]", event.room->name, event.room->id,
              fmt::to_string(fmt::join(event.changedVars, ",")));
}

void NetworkManager::OnPrivateMessage(const realtime::Event& event) {
    const auto& match = Statics->LastLoadedMatchConfig;
    if (!IsActiveScene(SceneNames::GamePlay) || (match && match->isTableSilent) || event.data.empty()) return;
    for (const MessageRoute& route : Routes::joined->privateMessages) {
        if (route.kind == event.message) route.routine(event);
    }
}

void NetworkManager::OnPublicMessage(const realtime::Room& room) {
    // The scene's public or table chat box takes the message from RealtimeConnection::RealtimeEvent.
    if (Routes::joined->tableChatOnScreen && Routes::joined->tableChatOnScreen()) return;
    const bool isWatchedTable = room.id == Statics->_spectatorRoomId && room.groupId == kSpectatorGroup;
    if (!IsFriendRoom(room) && !isWatchedTable) return;
    Statics->NumberNewMessagesInTableChat = std::min(Statics->NumberNewMessagesInTableChat + 1, kMostUnreadMessages);
}

void NetworkManager::LeaveFriendRoomRequest() {
    if (auto* client = Client(); client && Statics->FriendRoom) client->LeaveRoom(Statics->FriendRoom->id);
}

void NetworkManager::LeaveLobbyRoomRequest() {
    if (auto* client = Client(); client && Statics->LobbyRoom) client->LeaveRoom(Statics->LobbyRoom->id);
}

}  // namespace korvel
