// A chat box over the game server: its rooms' joins and events, its commands, and the echo that shows a message
// arrived, whichever route chose the game server.
#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "net/active_scene.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "social/chat/chat_controller.h"

namespace korvel {
namespace {

constexpr std::string_view kPublicRoom = "MainRoom";
constexpr std::string_view kSpectatorGroup = "spectator_room";

const PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

bool IsFriendRoom(const realtime::Room& room) {
    return room.name.starts_with("Friend");
}

bool IsWatchedTableRoom(const realtime::Room& room) {
    return room.groupId == kSpectatorGroup && room.id == Statics->_spectatorRoomId;
}

const realtime::DataArray& RoomMessages(const realtime::Room& room) {
    static const realtime::DataArray none;
    const realtime::Value& messages = room.variables.Get("messages");
    return messages.GetKind() == realtime::Kind::Array ? messages.AsArray() : none;
}

}  // namespace

// A request made while the game server is away is dropped without a word, so nothing is sent over it then.
bool ChatController::IsGameServerUp() {
    return RealtimeConnection::instance->IsConnected();
}

void ChatController::JoinOverGameServer() {
    const auto network = NetworkManager::Instance();
    if (!network) return;
    if (_roomId.empty()) return JoinThePublicRoomOverGameServer();
    if (const auto id = platform::ParseInt(_roomId)) network->JoinChatRoom(*id);
}

// A join of a room that the session is in already is answered with nothing: one whose answer a cut lost, then a
// resumed session, or another screen's box, may have left the player there. Its history is asked for instead.
void ChatController::JoinThePublicRoomOverGameServer() {
    const auto network = NetworkManager::Instance();
    if (!network) return;
    const realtime::Client* client = NetworkManager::Client();
    const std::vector<realtime::RoomPtr> rooms = client ? client->JoinedRooms() : std::vector<realtime::RoomPtr>{};
    const auto joined = std::ranges::find_if(rooms, [](const auto& room) { return room->name == kPublicRoom; });
    if (joined == rooms.end()) return network->JoinChatRoom();
    _publicRoomId = (*joined)->id;
    UserJoinedToRoom(true);
    _checksTheGameServersHistory = true;
    GetRecentChat((*joined)->id);
}

std::optional<int> ChatController::FallbackRoomId() const {
    if (chatType == ChatType::SpectatorChat && Statics->_spectatorRoomId > 0) return Statics->_spectatorRoomId;
    if (Statics->FriendRoom) return Statics->FriendRoom->id;
    return platform::ParseInt(_roomId);
}

void ChatController::LoadMessages(const realtime::DataArray& messages, bool canBroadcastNewMessageNumber) {
    if (!IsEnabled()) return;
    for (const realtime::Value& element : messages) {
        if (element.GetKind() != realtime::Kind::Object) continue;
        const realtime::DataObject& data = element.AsObject();
        const realtime::Value& text = data.Get("message");
        const std::string message = text.GetKind() == realtime::Kind::String ? text.AsString() : "";
        Store(ChatMessages::FromGameServer(data, message, Profile().playerId), canBroadcastNewMessageNumber);
    }
    _isWaitingForHistory = false;
    Changed();
}

void ChatController::MessageReceived(const realtime::DataObject& messageData, const std::string& message) {
    ChatMessage received = ChatMessages::FromGameServer(messageData, message, Profile().playerId);
    if (received.isOwn) {
        for (auto* sent : {&_unechoedBeforeTheBreak, &_unechoed}) {
            if (const auto echoed = std::ranges::find(*sent, received.text); echoed != sent->end()) {
                sent->erase(echoed);
                break;
            }
        }
    }
    Store(std::move(received), true);
}

// A message that went out as the connection broke is lost without a word, unless the room's history, asked for when
// the connection is back, shows that it arrived and only its echo was lost.
void ChatController::SendAgainWhatTheGameServerLacks(const realtime::DataArray& history) {
    int again = 0;
    for (const std::string& text :
         WhatTheGameServerLacks(std::exchange(_unechoedBeforeTheBreak, {}), history, Profile().playerId)) {
        if (SendFallbackChatMessage(text)) ++again;
    }
    if (again > 0) Log::Info("[Chat] {} message(s) that the game server lacks went again", again);
}

void ChatController::ExecuteCommand(const realtime::DataObject& reply) {
    const std::string command =
        reply.Get("command").GetKind() == realtime::Kind::String ? reply.GetString("command") : "";
    if (command == "getRecentChat") {
        const realtime::Value& list = reply.Get("messageList");
        const realtime::DataArray history =
            list.GetKind() == realtime::Kind::Array ? list.AsArray() : realtime::DataArray{};
        LoadMessages(history, false);
        if (std::exchange(_checksTheGameServersHistory, false)) SendAgainWhatTheGameServerLacks(history);
    } else if (command == "report" && reply.Get("status").GetKind() == realtime::Kind::String &&
               reply.GetString("status") == "blocked") {
        PlayerProfileManager::playerProfile->blockTime = reply.GetDouble("blockTime");
        BlockCheck();
    }
}

void ChatController::GetRecentChat(int roomId) {
    if (const auto network = NetworkManager::Instance()) network->GetRecentChat(roomId);
}

bool ChatController::SendFallbackChatMessage(const std::string& message) {
    return SendOverGameServer(message, _roomId.empty() ? std::nullopt : FallbackRoomId());
}

bool ChatController::SendOverGameServer(const std::string& message, std::optional<int> roomId) {
    const auto network = NetworkManager::Instance();
    if (!network || !IsGameServerUp() || platform::IsBlank(message)) return false;
    if (_roomId.empty()) {
        network->SendChat(message);
    } else if (roomId) {
        network->SendChat(message, *roomId);
    } else {
        return false;
    }
    _unechoed.push_back(message);
    return true;
}

void ChatController::OnRealtimeEvent(const realtime::Event& event) {
    using enum realtime::EventType;
    const auto& rooms = *ChatRoom::scene;
    const bool isPublic = rooms.publicChatRoom.Get() == this;
    const bool isPrivate = rooms.privateChatRoom.Get() == this;
    if (!isPublic && !isPrivate) return;
    // A new session has joined no room, and a join made while the connection was away was lost.
    const bool isBack = event.type == ConnectionResume || event.type == Login;
    // Only what was sent before the break is looked for: what goes after it may come after the history.
    if (isBack) {
        _unechoedBeforeTheBreak.insert(_unechoedBeforeTheBreak.end(), _unechoed.begin(), _unechoed.end());
        _unechoed.clear();
    }
    // So may the answer to a join made just before the break.
    if (isBack && CurrentRoute() == Route::GameServerAfterSocket &&
        (_joinsOverGameServerWhenBack || event.type == Login || (_hasFallenBack && !_isAlreadyJoined))) {
        return OnConnectFailed();
    }
    if (isBack && !IsSocketTransport() && isInitialized && (!_isAlreadyJoined || event.type == Login)) {
        return JoinOverGameServer();
    }
    if (event.type == ConnectionResume && IsOverTheGameServer() && !_unechoedBeforeTheBreak.empty()) {
        const std::optional<int> room = _roomId.empty() ? _publicRoomId : FallbackRoomId();
        if (room) {
            _checksTheGameServersHistory = true;
            GetRecentChat(*room);
        }
        return;
    }
    if (!event.room && event.type != RoomJoinError) return;
    switch (event.type) {
        case RoomJoin: {
            const realtime::Room& room = *event.room;
            const bool isOwnPublic = isPublic && room.name == kPublicRoom;
            const bool isOwnTable = isPrivate && IsFriendRoom(room) && IsActiveScene(SceneNames::FriendGame) &&
                                    Profile().level >= Statics->minLevelUsingPublicChat;
            if (!isOwnPublic && !isOwnTable) return;
            if (isOwnPublic) _publicRoomId = room.id;
            UserJoinedToRoom(true);
            LoadMessages(RoomMessages(room), true);
            return SendAgainWhatTheGameServerLacks(RoomMessages(room));  // after a new login
        }
        case RoomJoinError:
            return UserJoinedToRoom(false);
        case PublicMessage: {
            const bool isTableMessage = IsFriendRoom(*event.room) || IsWatchedTableRoom(*event.room);
            if (isTableMessage == isPrivate) MessageReceived(event.data, event.message);
            return;
        }
        case UserExitRoom:
            if (isPrivate && event.user && event.user->isItMe && IsFriendRoom(*event.room)) UserLeavedRoom(true);
            return;
        default:
            return;
    }
}

}  // namespace korvel
