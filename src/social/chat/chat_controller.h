// One chat box: it joins its room over the transport that the login chose, loads the room's history, takes in new
// messages, sends the player's (over the socket it queues them while the socket connects, and goes over the game
// server once the socket has given up), and keeps the player from writing while blocked. A screen binds its list and
// input bar to Messages(), Send() and the state below, and hears StateChanged.
//
//     auto& socket = *node.Attach<DataSocketController>();
//     StartChatSocket(*this, socket);
//     auto box = node.Attach<ChatController>(ChatType::FriendGameChat, false, &socket);
//     box->Init(roomId);
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/chat_settings.h"
#include "engine/event.h"
#include "engine/task.h"
#include "platform/record.h"
#include "realtime/event.h"
#include "social/chat/chat_messages.h"
#include "social/chat/chat_resend.h"
#include "social/chat/chat_room.h"
#include "social/chat/data_socket_controller.h"

namespace korvel {

class ChatController final : public ChatRoom {
public:
    static constexpr int MaxPendingMessageCount = 10;

    // A public box (`isPublicChat`) joins the public room in Init(); a table box joins its room in Init(roomId). On
    // the socket transport the box needs the screen's socket.
    ChatController(ChatType chatType, bool isPublicChat, Ref<DataSocketController> dataSocketController = nullptr);

    void Init() override;
    void Init(const std::string& roomId) override;
    void LoadMessages(const realtime::DataArray& messages, bool canBroadcastNewMessageNumber) override;
    void LoadMessages(const platform::Json& messages, bool canBroadcastNewMessageNumber) override;
    void MessageReceived(const realtime::DataObject& messageData, const std::string& message) override;
    void UserJoinedToRoom(bool status) override;
    void UserLeavedRoom(bool canReset) override;
    void LeaveChatRoom() override;
    void ExecuteCommand(const realtime::DataObject& reply) override;

    // "getRecentChat" over the game server.
    void GetRecentChat(int roomId);
    // Open marks every message seen while it stays open.
    void Open(bool canShowAllMessages);
    void Close();

    // Which way the box's messages go. The socket's phase tells its two routes apart; the socket's giving up, heard
    // as "connect_failed", turns the box to the game server until the next "connected".
    enum class Route {
        GameServer,  // the login chose the game server for chat
        Connecting,  // messages queue until the socket connects
        Socket,
        GameServerAfterSocket,
    };
    // clang-format off
    friend KORVEL_ENUM_NAMES(Route, GameServer, Connecting, Socket, GameServerAfterSocket);
    // clang-format on

    Route CurrentRoute() const;

    // The three ways out; Send() chooses among them by the route.
    bool SendSimpleChatMessage(const std::string& roomID, const std::string& message);
    bool ConnectAndSendLastMessage(const std::string& roomID, const std::string& message);
    bool SendFallbackChatMessage(const std::string& message);

    // --- What a screen binds to

    // Checks the switch, the block, VIP, an empty text and the cool-down; filters phone numbers and bad words;
    // sends; starts the cool-down. False when nothing was sent, and the input should keep its text.
    bool Send(const std::string& text);
    const ChatMessages& Messages() const { return _messages; }
    bool IsEnabled() const;
    bool IsOpen() const { return _isOpen; }
    bool IsJoined() const { return _isAlreadyJoined; }
    // The connecting indicator: from the join until a history has loaded.
    bool IsWaitingForHistory() const { return _isWaitingForHistory; }
    // Until the block's end on the server's clock; a block that has ended blocks nothing.
    bool IsBlocked() const;
    Seconds BlockTimeLeft() const;
    // 0 when sending is allowed. The fill runs from 1 down to 0; with no cool-down it is 0.
    Seconds CoolDownLeft() const;
    float CoolDownFill() const;
    // Whether this player may write here at all: VIP, or a table under beingAbleToChatInTableWithoutVip.
    bool MayWriteWithoutVip() const;
    const std::string& RoomId() const { return _roomId; }
    std::size_t PendingCount() const { return pendingMessages.size(); }
    // Sent over a socket that has given up since, and shown, though no history has shown yet whether they arrived:
    // the box asks the socket again until one does.
    bool AwaitsTheSocket() const { return !_unconfirmedBeforeTheBreak.empty(); }
    DataSocketController* GetDataSocketController() const { return dataSocketController.Get(); }

    // Messages and every other change a screen shows.
    Event<> StateChanged;

    const ChatType chatType;
    const bool isPublicChat;

private:
    // chat_controller.cpp: the box's life, its route, and what a screen asks of it.
    void Awake() override;
    void OnDestroy() override;
    bool IsSocketTransport() const;
    bool IsOverTheGameServer() const;
    // The one place that turns the box to the game server after the socket, or back.
    void Enter(Route route);
    bool IsTableBox() const { return chatType == ChatType::FriendGameChat || chatType == ChatType::SpectatorChat; }
    bool Starts();
    void BlockCheck();
    void Store(ChatMessage message, bool canBroadcastNewMessageNumber);
    void Changed() { StateChanged(); }

    // chat_over_socket.cpp
    void SubscribeToSocket();
    void OnSimpleDataSocketGetData(const DataSocketController::Notice& notice);
    void OnSocketMessage(const platform::Json& notice);
    void OnConnectFailed();
    void FlushPending(bool overGameServer);
    void SendAgainWhatTheHistoryLacks(const platform::Json& history);
    // What was sent on the link that ended waits for a history to show whether it arrived; what went into a link
    // already silent for sure is marked lost.
    void SetAsideWhatTheLinkTook();
    void QueueWhatTheSocketLost();
    void AskTheSocketAgainLater();

    // chat_over_game_server.cpp
    static bool IsGameServerUp();
    void OnRealtimeEvent(const realtime::Event& event);
    void JoinOverGameServer();
    void JoinThePublicRoomOverGameServer();
    void SendAgainWhatTheGameServerLacks(const realtime::DataArray& history);
    std::optional<int> FallbackRoomId() const;
    // With no room id, to the public room; otherwise to `roomId`, and not at all without one.
    bool SendOverGameServer(const std::string& message, std::optional<int> roomId);

    Ref<DataSocketController> dataSocketController;
    bool isInitialized = false;
    bool _isOpen = false;
    bool _isAlreadyJoined = false;
    bool _isWaitingForHistory = false;
    bool _joinsOverGameServerWhenBack = false;
    bool _checksTheGameServersHistory = false;
    // Joined over the game server since the socket last gave up; a room that is left forgets it.
    bool _hasFallenBack = false;
    TaskHandle _askTheSocketAgain;
    std::optional<int> _publicRoomId;  // the game server's room
    // Sent over the game server, and not yet heard back; of those, the ones sent before the connection last broke.
    std::deque<std::string> _unechoed, _unechoedBeforeTheBreak;
    std::string _roomId;
    std::deque<PendingChatMessage> pendingMessages;
    // Sent over the socket since the last history, which shows whether they arrived: a message sent as the link
    // died is lost without a word, and is sent again. Of those, the ones sent before the socket last connected: only
    // they can be in the history that it brings.
    std::deque<UnconfirmedChatMessage> _unconfirmed, _unconfirmedBeforeTheBreak;
    ChatMessages _messages;
    Seconds _coolDownEnd{};
};

// The screen's part of its socket, on the socket transport only: it names the player on "connected" and on
// "request_user_details", then initialises and connects the socket unless it is already.
void StartChatSocket(Object& screen, DataSocketController& socket);

}  // namespace korvel
