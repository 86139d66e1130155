#include "social/chat/chat_controller.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/filter/swear_word_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "net/connection/realtime_connection.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

const PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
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

void ChatController::Store(ChatMessage message, bool canBroadcastNewMessageNumber) {
    _messages.Store(std::move(message), canBroadcastNewMessageNumber && !_isOpen);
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

void ChatController::Open(bool canShowAllMessages) {
    _isOpen = true;
    if (canShowAllMessages || !_messages.empty()) _messages.MarkAllSeen();
    Changed();
}

void ChatController::Close() {
    _isOpen = false;
    Changed();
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

}  // namespace korvel
