// The chat boxes that other floors' screens carry, joined to them in app/: the league screen's public chat and the
// watched table's chat of its watchers, each in a drawer (social/chat/ChatDrawer.qml) that owns its screen's socket.
#pragma once

#include "social/chat/chat_list.h"
#include "social/chat/chat_utility.h"

namespace korvel {

// Whether chat goes over the chat socket rather than the game server.
bool ChatOverSocket();

// A list and an input bar on one chat box node (social/chat/ChatBox.qml).
struct ChatView {
    Ref<ChatList> list;
    Ref<ChatUtility> bar;
};
ChatView AttachChatView(Node& boxNode, Ref<ChatController> box);

// The drawer around one box: its socket, the box, the view, and the motion of opening and closing.
class ChatDrawer : public Component {
public:
    static constexpr Seconds kMotion = 0.35s;

    ChatDrawer(ChatType chatType, bool isPublicChat);

    void OnBtnHideChatBox_Click();
    bool IsOpen() const { return chatBoxState; }
    ChatController& Box() const { return *_box; }
    const ChatView& View() const { return _view; }

protected:
    void Awake() override;
    // Names the player on the socket and connects it, on the socket transport.
    void StartSocket();

    Ref<DataSocketController> _socket;
    Ref<ChatController> _box;
    ChatView _view;
    bool chatBoxState = false;
};

class LeagueChat final : public Controller<LeagueChat, ChatDrawer> {
public:
    LeagueChat() : Controller<LeagueChat, ChatDrawer>(ChatType::Global, true) {}

    // The lock shows exactly while the player may not write here.
    void ActiveLockVipChat();
    // Over the socket the room goes with the socket, when the scene ends; app/ joins this to the league's leaving.
    void LeaveRoomOverGameServer();

private:
    void Start() override;
    void OnDestroy() override;

    bool _hasLeftRoom = false;
};

class SpectatorChat final : public ChatDrawer {
public:
    SpectatorChat() : ChatDrawer(ChatType::SpectatorChat, false) {}

    void InitializeChatRoom(const std::string& roomID);

private:
    void Start() override;
};

}  // namespace korvel
