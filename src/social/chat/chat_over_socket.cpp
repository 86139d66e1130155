// A chat box on the chat socket: the socket's notices, the queue that waits for it, what is sent again after a cut,
// and the turn to the game server when the socket gives up.
#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "net/network_manager.h"
#include "platform/text.h"
#include "social/chat/chat_controller.h"

namespace korvel {

using platform::Json;

namespace {

// How long a box that holds messages of unknown fate waits before it tries the socket that gave up again.
constexpr Seconds kAskTheSocketAgain = 15s;

const PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

// The peers write line breaks into the echo's text as the letters they escape to, between blanks.
std::string EscapedLineBreaks(std::string_view text) {
    return platform::ReplaceAll(platform::ReplaceAll(text, "\r", " \\r "), "\n", " \\n ");
}

}  // namespace

void ChatController::SubscribeToSocket() {
    dataSocketController->onSimpleDataSocketGetData.Remove(*this);
    dataSocketController->onSimpleDataSocketGetData.Add(*this, &ChatController::OnSimpleDataSocketGetData);
}

void ChatController::OnSimpleDataSocketGetData(const DataSocketController::Notice& notice) {
    using enum DataSocketController::NoticeType;
    switch (notice.type) {
        case Connected: {
            Enter(Route::Socket);
            if (!_roomId.empty()) dataSocketController->JoinChatRoom(_roomId);
            // The history that this connection brings was asked for before anything is sent over it, so it can show
            // only what went before.
            SetAsideWhatTheLinkTook();
            // After a cut, what may have been lost goes again first, once the history has shown what arrived.
            if (_unconfirmedBeforeTheBreak.empty()) FlushPending(false);
            return;
        }
        case Get_privious_public_chats:
        case Get_privious_private_chats: {
            const bool isPublic = notice.type == Get_privious_public_chats;
            const Json* history = notice.body.Find(isPublic ? "public_chats" : "private_chats");
            if (isPublic != _roomId.empty() || !history) return;
            _messages.Reset();
            UserJoinedToRoom(true);
            LoadMessages(*history, true);
            SendAgainWhatTheHistoryLacks(*history);
            return FlushPending(false);
        }
        case Get_other_user_chat:
            return OnSocketMessage(notice.body);
        case Connect_failed:
            // A box already over the game server has only tried the socket again for what it holds.
            if (!_hasFallenBack) return OnConnectFailed();
            QueueWhatTheSocketLost();
            AskTheSocketAgainLater();
            return FlushPending(true);
        case Error:
        case Server_not_respond:
            return UserJoinedToRoom(false);
        case Request_user_details:
        case Other:
            return;
    }
}

void ChatController::OnSocketMessage(const Json& notice) {
    const Json& object = notice["chat_message_object"];
    const Json& room = notice["room_name"];
    if (!object.IsObject() || !room.IsString() || room.AsString().empty()) return;
    std::string text =
        object["msg_content"].IsString() ? dataSocketController->Unscramble(object["msg_content"].AsString()) : "";
    if (text.empty() && object["message"].IsString()) text = object["message"].AsString();
    if (text.empty()) return;
    const std::string& ownRoom = _roomId.empty() ? Statics->chatPublicRoomName : _roomId;
    if (room.AsString() != ownRoom) return;
    const auto unscramble = [this](std::string_view scrambled) { return dataSocketController->Unscramble(scrambled); };
    Store(ChatMessages::FromSocket(object, std::move(text), Profile().playerId, unscramble), true);
}

void ChatController::OnConnectFailed() {
    QueueWhatTheSocketLost();
    AskTheSocketAgainLater();
    Enter(Route::GameServerAfterSocket);
    // The public room's join over the socket holds nothing on the game server: the box is joined there once the game
    // server answers, so that a join whose answer a break lost is made again when the connection is back, and what was
    // sent meanwhile is checked against the history it brings. A table's room is the table itself, which the player
    // is in already.
    if (_roomId.empty()) _isAlreadyJoined = false;
    // The join would be lost: it is made when the connection is back.
    _joinsOverGameServerWhenBack = !IsGameServerUp();
    if (_joinsOverGameServerWhenBack) return Changed();
    const auto network = NetworkManager::Instance();
    if (_roomId.empty()) {
        JoinThePublicRoomOverGameServer();
    } else if (const auto id = FallbackRoomId()) {
        if (network) network->JoinChatRoom(*id);
        // That join brings no history, for the session is in the table's room already; a box that has shown none
        // would wait for it for good, and miss what was said before it came. Nor would what went out over the game
        // server as its connection broke be looked for there, and sent again if it never arrived.
        if (!_unechoedBeforeTheBreak.empty()) _checksTheGameServersHistory = true;
        if (_isWaitingForHistory || _checksTheGameServersHistory) GetRecentChat(*id);
    } else {
        return UserJoinedToRoom(false);
    }
    FlushPending(true);
}

void ChatController::FlushPending(bool overGameServer) {
    while (!pendingMessages.empty()) {
        if (!overGameServer && !dataSocketController->IsConnected()) break;
        const PendingChatMessage& oldest = pendingMessages.front();
        const bool sent = overGameServer ? SendFallbackChatMessage(oldest.Message)
                                         : SendSimpleChatMessage(oldest.RoomId, oldest.Message);
        if (!sent) break;
        pendingMessages.pop_front();
    }
    Changed();
}

void ChatController::SendAgainWhatTheHistoryLacks(const Json& history) {
    const auto unscramble = [this](std::string_view text) { return dataSocketController->Unscramble(text); };
    for (const PendingChatMessage& message : WhatTheSocketHistoryLacks(std::exchange(_unconfirmedBeforeTheBreak, {}),
                                                                       history, Profile().playerId, unscramble)) {
        SendSimpleChatMessage(message.RoomId, message.Message);
    }
}

void ChatController::SetAsideWhatTheLinkTook() {
    const Seconds silentSince = dataSocketController->SilentSinceOnTheLinkThatEnded();
    for (UnconfirmedChatMessage& sent : _unconfirmed) sent.wasLost = sent.sentOnLink > silentSince;
    _unconfirmedBeforeTheBreak.insert(_unconfirmedBeforeTheBreak.end(), _unconfirmed.begin(), _unconfirmed.end());
    _unconfirmed.clear();
}

// The socket has given up, and no history of it shows what arrived. What was sent into a link already silent for sure
// goes again over the game server, in the server's order there, so its echo from the socket's time goes. What was
// sent before that may have arrived or not; sent again on the other way it could reach the room's players twice, so it
// waits, shown, for the history of the socket's next connection, which tells.
void ChatController::QueueWhatTheSocketLost() {
    SetAsideWhatTheLinkTook();
    std::deque<PendingChatMessage> lost;
    std::erase_if(_unconfirmedBeforeTheBreak, [&](UnconfirmedChatMessage& sent) {
        if (!sent.wasLost) return false;
        _messages.Remove({.playerId = Profile().playerId, .messageTime = sent.sentAt, .text = sent.message.Message});
        lost.push_back(std::move(sent.message));
        return true;
    });
    pendingMessages.insert(pendingMessages.begin(), lost.begin(), lost.end());
    while (pendingMessages.size() > MaxPendingMessageCount) pendingMessages.pop_front();
}

// Chat goes on over the game server meanwhile; a socket that comes back takes it over again on "connected".
void ChatController::AskTheSocketAgainLater() {
    if (_askTheSocketAgain.IsRunning() || _unconfirmedBeforeTheBreak.empty()) return;
    _askTheSocketAgain = RunAfter(kAskTheSocketAgain, [this] {
        if (_unconfirmedBeforeTheBreak.empty() || CurrentRoute() != Route::GameServerAfterSocket) return;
        // A box over the game server whose connection broke has left the socket's notices.
        SubscribeToSocket();
        if (!dataSocketController->ReconnectSocket()) _unconfirmedBeforeTheBreak.clear();
        Changed();
    });
}

void ChatController::LoadMessages(const Json& messages, bool canBroadcastNewMessageNumber) {
    if (!IsEnabled() || !messages.IsArray()) return;
    const auto unscramble = [this](std::string_view scrambled) {
        return dataSocketController ? dataSocketController->Unscramble(scrambled) : std::string();
    };
    for (const Json& object : messages.AsArray()) {
        if (!object.IsObject()) continue;
        const Json& scrambled = object["msg_content"];
        std::string text = scrambled.IsString()           ? unscramble(scrambled.AsString())
                           : object["message"].IsString() ? object["message"].AsString()
                                                          : "";
        Store(ChatMessages::FromSocket(object, std::move(text), Profile().playerId, unscramble),
              canBroadcastNewMessageNumber);
    }
    _isWaitingForHistory = false;
    Changed();
}

bool ChatController::SendSimpleChatMessage(const std::string& roomID, const std::string& message) {
    if (!dataSocketController || !dataSocketController->IsConnected() || platform::IsBlank(message)) return false;
    dataSocketController->SendChatMessage(_roomId.empty() ? Statics->chatPublicRoomName : roomID, message);
    if (_unconfirmed.size() >= MaxPendingMessageCount) _unconfirmed.pop_front();
    const std::int64_t now = Statics->CurrentUnixTimeMilliSeconds();
    _unconfirmed.push_back({{roomID, message}, now, dataSocketController->LinkTime()});
    // The socket does not echo the sender's own message, so the box keeps it itself.
    const PlayerProfile& profile = Profile();
    const Json echo = Json::Object{
        {"sender_details", Json::Object{{"user_id", std::to_string(profile.playerId)},
                                        {"user_name", std::string(profile.playerName)},
                                        {"user_avatar_id", profile.avatarCode},
                                        {"user_level", profile.level}}},
        {"message", EscapedLineBreaks(message)},
        {"message_time", now},
    };
    _messages.StoreLast(
        ChatMessages::FromSocket(echo, message, profile.playerId, [](std::string_view) { return std::string(); }),
        !_isOpen);
    return true;
}

bool ChatController::ConnectAndSendLastMessage(const std::string& roomID, const std::string& message) {
    if (!dataSocketController || platform::IsBlank(message)) return false;
    if (pendingMessages.size() >= MaxPendingMessageCount) pendingMessages.pop_front();
    pendingMessages.push_back({roomID, message});
    Changed();
    if (dataSocketController->IsConnecting()) return true;
    if (dataSocketController->IsSocketInitialized()) dataSocketController->DisconnectSocket();
    if (dataSocketController->ReconnectSocket()) return true;
    pendingMessages.clear();
    Changed();
    return false;
}

void StartChatSocket(Object& screen, DataSocketController& socket) {
    if (Statics->chatPlatform != ChatPlatform::NodeJS) return;
    const Ref<DataSocketController> owned = &socket;
    socket.onSimpleDataSocketGetData.Remove(screen);
    socket.onSimpleDataSocketGetData.Add(screen, [owned](const DataSocketController::Notice& notice) {
        using enum DataSocketController::NoticeType;
        if (!owned || (notice.type != Connected && notice.type != Request_user_details)) return;
        const PlayerProfile& profile = Profile();
        const std::string id = std::to_string(profile.playerId);
        if (notice.type == Connected) {
            owned->GetUserDetails(id, profile.playerName, profile.avatarCode, profile.level);
        } else {
            owned->RecoverUserDetails(id, profile.playerName, profile.avatarCode, profile.level);
        }
    });
    if (!socket.IsSocketInitialized()) {
        socket.InitializeSocket(Statics->chatSocketIp, std::to_string(Statics->chatSocketPort));
    }
    if (!socket.IsConnected() && !socket.IsConnecting()) socket.ConnectSocket();
}

}  // namespace korvel
