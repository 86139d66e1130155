#include "social/chat/chat_controller.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/filter/swear_word_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "net/active_scene.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {

using platform::Json;

namespace {

constexpr std::string_view kPublicRoom = "MainRoom";
constexpr std::string_view kSpectatorGroup = "spectator_room";
// How long a box that holds messages of unknown fate waits before it tries the socket that gave up again.
constexpr Seconds kAskTheSocketAgain = 15s;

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

// The peers write line breaks into the echo's text as the letters they escape to, between blanks.
std::string EscapedLineBreaks(std::string_view text) {
    return platform::ReplaceAll(platform::ReplaceAll(text, "\r", " \\r "), "\n", " \\n ");
}

}  // namespace

ChatController::ChatController(ChatType chatType, bool isPublicChat, Ref<DataSocketController> dataSocketController)
    : chatType(chatType), isPublicChat(isPublicChat), dataSocketController(std::move(dataSocketController)) {
    auto& rooms = *ChatRoom::scene;
    (IsTableBox() ? rooms.privateChatRoom : rooms.publicChatRoom) = this;
}

void ChatController::Awake() {
    _messages.Changed.Add(*this, [this] { Changed(); });
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &ChatController::OnRealtimeEvent);
    if (const auto network = NetworkManager::Instance()) {
        // The chat socket is a link of its own: the game server's loss takes only what was joined over the game server.
        // A box that left its socket's notices here would hear nothing more, as nothing subscribes it again.
        network->ConnectionLostInMenus.Add(*this, [this] {
            if (dataSocketController && !IsOverTheGameServer()) return;
            UserLeavedRoom(false);
        });
    }
}

void ChatController::OnDestroy() {
    pendingMessages.clear();
    if (!dataSocketController) return;
    dataSocketController->onSimpleDataSocketGetData.Remove(*this);
    if (dataSocketController->IsSocketInitialized()) dataSocketController->DisconnectSocket();
}

bool ChatController::IsEnabled() const {
    return Statics->chatSettings.IsChatEnabled(chatType);
}

// A request made while the game server is away is dropped without a word, so nothing is sent over it then.
bool ChatController::IsGameServerUp() {
    return RealtimeConnection::instance->IsConnected();
}

bool ChatController::IsSocketTransport() const {
    return Statics->chatPlatform == ChatPlatform::NodeJS;
}

ChatController::Route ChatController::CurrentRoute() const {
    if (!IsSocketTransport()) return Route::GameServer;
    if (!dataSocketController) return Route::Connecting;
    if (dataSocketController->HasNodeConnectFailed) return Route::GameServerAfterSocket;
    return dataSocketController->IsConnected() ? Route::Socket : Route::Connecting;
}

bool ChatController::IsOverTheGameServer() const {
    const Route route = CurrentRoute();
    return route == Route::GameServer || route == Route::GameServerAfterSocket;
}

// The socket's flag is shared by the boxes on it, so a box that hears the socket give up or come back moves them all.
void ChatController::Enter(Route route) {
    if (!dataSocketController || route == Route::GameServer) return;
    const Route before = CurrentRoute();
    dataSocketController->HasNodeConnectFailed = route == Route::GameServerAfterSocket;
    _hasFallenBack = route == Route::GameServerAfterSocket;
    if (CurrentRoute() != before) {
        Log::Info("[Chat] the box of {} goes {} -> {}", _roomId.empty() ? "the public room" : "room " + _roomId,
                  platform::EnumName(before), platform::EnumName(CurrentRoute()));
    }
}

// The steps that both kinds of Init share; false when the box stays shut.
bool ChatController::Starts() {
    node().SetActive(IsEnabled());
    if (!IsEnabled() || Profile().level < Statics->minLevelUsingPublicChat) return false;
    if (IsSocketTransport() && dataSocketController) {
        if (dataSocketController->IsConnected() || dataSocketController->IsConnecting()) Enter(Route::Socket);
        SubscribeToSocket();
    }
    BlockCheck();
    return true;
}

void ChatController::SubscribeToSocket() {
    dataSocketController->onSimpleDataSocketGetData.Remove(*this);
    dataSocketController->onSimpleDataSocketGetData.Add(*this, &ChatController::OnSimpleDataSocketGetData);
}

void ChatController::Init() {
    if (isInitialized || !Starts()) return;
    if (isPublicChat && !_isAlreadyJoined) {
        _isWaitingForHistory = true;
        // Over the socket the public history comes by itself, after the player's details.
        if (!IsSocketTransport()) JoinThePublicRoomOverGameServer();
    }
    isInitialized = true;
    Changed();
}

void ChatController::Init(const std::string& roomId) {
    pendingMessages.clear();
    if (!Starts() || _isAlreadyJoined) return Changed();
    _isWaitingForHistory = true;
    _roomId = roomId;
    if (!IsSocketTransport()) {
        const auto network = NetworkManager::Instance();
        const auto id = platform::ParseInt(roomId);
        if (!id) return UserJoinedToRoom(false);
        if (network) network->JoinChatRoom(*id);
    } else if (dataSocketController && dataSocketController->IsConnected()) {
        // Otherwise "connected" joins it.
        dataSocketController->JoinChatRoom(roomId);
    }
    Changed();
}

void ChatController::OnSimpleDataSocketGetData(const DataSocketController::Notice& notice) {
    using enum DataSocketController::NoticeType;
    switch (notice.type) {
        case Connected: {
            Enter(Route::Socket);
            if (!_roomId.empty()) dataSocketController->JoinChatRoom(_roomId);
            // The history that this connection brings was asked for before anything is sent over it, so it can show
            // only what went before.
            MarkWhatWasLost();
            _unconfirmedBeforeTheBreak.insert(_unconfirmedBeforeTheBreak.end(), _unconfirmed.begin(),
                                              _unconfirmed.end());
            _unconfirmed.clear();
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

void ChatController::MarkWhatWasLost() {
    const Seconds silentSince = dataSocketController->SilentSinceOnTheLinkThatEnded();
    for (UnconfirmedChatMessage& sent : _unconfirmed) sent.wasLost = sent.sentOnLink > silentSince;
}

// The socket has given up, and no history of it shows what arrived. What was sent into a link already silent for sure
// goes again over the game server, in the server's order there, so its echo from the socket's time goes. What was
// sent before that may have arrived or not; sent again on the other way it could reach the room's players twice, so it
// waits, shown, for the history of the socket's next connection, which tells.
void ChatController::QueueWhatTheSocketLost() {
    MarkWhatWasLost();
    _unconfirmedBeforeTheBreak.insert(_unconfirmedBeforeTheBreak.end(), _unconfirmed.begin(), _unconfirmed.end());
    _unconfirmed.clear();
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

void ChatController::Store(ChatMessage message, bool canBroadcastNewMessageNumber) {
    _messages.Store(std::move(message), canBroadcastNewMessageNumber && !_isOpen);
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

// One that went out as the connection broke is lost without a word, unless the room's history, asked for when the
// connection is back, shows that it arrived and only its echo was lost.
void ChatController::SendAgainWhatTheGameServerLacks(const realtime::DataArray& history) {
    int again = 0;
    for (const std::string& text :
         WhatTheGameServerLacks(std::exchange(_unechoedBeforeTheBreak, {}), history, Profile().playerId)) {
        if (SendFallbackChatMessage(text)) ++again;
    }
    if (again > 0) Log::Info("[Chat] {} message(s) that the game server lacks went again", again);
}

void ChatController::UserJoinedToRoom(bool status) {
    if (status) {
        _isAlreadyJoined = true;
    } else {
        _isWaitingForHistory = true;
    }
    Changed();
}

void ChatController::UserLeavedRoom(bool canReset) {
    _isAlreadyJoined = false;
    if (canReset) {
        // A room that was left is not joined again over the game server when the connection is back.
        _hasFallenBack = false;
        pendingMessages.clear();
        // What the room may have lost is no longer wanted in the next.
        _unconfirmed.clear();
        _unconfirmedBeforeTheBreak.clear();
        _unechoed.clear();
        _unechoedBeforeTheBreak.clear();
        _messages.Reset();
    }
    if (IsSocketTransport() && dataSocketController) {
        dataSocketController->onSimpleDataSocketGetData.Remove(*this);
        if (dataSocketController->IsConnected() && !_roomId.empty()) dataSocketController->LeaveChatRoom(_roomId);
    }
    Changed();
}

void ChatController::LeaveChatRoom() {
    if (!IsSocketTransport()) {
        if (const auto network = NetworkManager::Instance()) network->LeaveChatRoomRequest();
    } else if (dataSocketController && dataSocketController->IsConnected() && !_roomId.empty()) {
        dataSocketController->LeaveChatRoom(_roomId);
    }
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

void ChatController::Open(bool canShowAllMessages) {
    _isOpen = true;
    if (canShowAllMessages || !_messages.empty()) _messages.MarkAllSeen();
    Changed();
}

void ChatController::Close() {
    _isOpen = false;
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

bool ChatController::MayWriteWithoutVip() const {
    return Profile().CheckPlayerIsVip() || (IsTableBox() && Statics->beingAbleToChatInTableWithoutVip);
}

bool ChatController::IsBlocked() const {
    return BlockTimeLeft() > Seconds(0);
}

Seconds ChatController::BlockTimeLeft() const {
    const double left = Profile().blockTime - static_cast<double>(Statics->CurrentUnixTimeMilliSeconds()) / 1000;
    return Seconds(std::max(left, 0.0));
}

Seconds ChatController::CoolDownLeft() const {
    return std::max(_coolDownEnd - Time::Now(), Seconds(0));
}

float ChatController::CoolDownFill() const {
    const Seconds coolDown = Statics->ChatCoolDownTimer;
    if (coolDown <= Seconds(0)) return 0;
    return std::clamp(static_cast<float>(CoolDownLeft() / coolDown), 0.0F, 1.0F);
}

// The screen shows the countdown; the end of the block is one more change for it.
void ChatController::BlockCheck() {
    if (IsBlocked()) RunAfter(BlockTimeLeft(), [this] { Changed(); });
    Changed();
}

bool ChatController::Send(const std::string& input) {
    if (!IsEnabled() || IsBlocked() || !MayWriteWithoutVip() || platform::IsBlank(input) ||
        CoolDownLeft() > Seconds(0)) {
        return false;
    }
    std::string text = input;
    if (Statics->phoneNumberFilterIsActive) text = SwearWordManager::FilterPhoneNumbers(text, "****");
    if (Statics->chatBadWordFilterIsActive) {
        text = SwearWordManager::FilterBadWords(text, SwearWordManager::Location::Chat, "****");
    }
    const Route route = CurrentRoute();
    bool sent = false;
    switch (route) {
        case Route::GameServer:
            sent = SendOverGameServer(text, platform::ParseInt(_roomId));
            break;
        case Route::Connecting:
            sent = ConnectAndSendLastMessage(_roomId, text);
            break;
        case Route::Socket:
            sent = SendSimpleChatMessage(_roomId, text);
            break;
        case Route::GameServerAfterSocket:
            sent = SendFallbackChatMessage(text);
            break;
    }
    // Which way a message went tells, in the log, where to look for one that someone never got; the text stays out.
    Log::Info("[Chat] a message to {} {}", _roomId.empty() ? "the public room" : "room " + _roomId,
              !sent                                   ? "was not sent"
              : route == Route::GameServer            ? "went over the game server"
              : route == Route::GameServerAfterSocket ? "went over the game server, the socket given up"
              : route == Route::Socket                ? "went over the socket"
                                                      : "waits for the socket");
    if (!sent) return false;
    BaseSoundManager::PlaySimpleClickSound();
    _coolDownEnd = Time::Now() + Statics->ChatCoolDownTimer;
    if (Statics->ChatCoolDownTimer > Seconds(0)) RunAfter(Statics->ChatCoolDownTimer, [this] { Changed(); });
    Changed();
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
