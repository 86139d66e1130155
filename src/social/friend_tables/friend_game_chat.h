// The chat of the friend-table screen: a panel with the public tab and the tab of the player's table, over the
// screen's own socket when chat goes over the chat socket. It shows each tab by the server's switches, hides itself
// below the chat level, locks by VIP, and counts the table's unseen messages on its closed button.
#pragma once

#include "social/chat/chat_drawer.h"

namespace korvel {

// The closed panel's badge: the table's unseen messages, up to 99.
class TableChatCallToAction final : public Component {
public:
    static constexpr int kMostShown = 99;

    explicit TableChatCallToAction(ChatList& privateChatList);
    void Count(int number);

private:
    void Start() override;

    Ref<Node> counter = Find("counter");
    Text countText = Find("countText");
};

class FriendGameChat final : public Component {
public:
    static constexpr Seconds kCloseTime = 0.75s;
    static constexpr Seconds kOpenTime = 0.35s;

    FriendGameChat();

    void CheckChatVisibility();
    void OnClickOpenChatRoomButton(bool isPrivateRoom);
    void OnClickOpeningChatPanelButton();
    // The player's table room is joined: its chat room is the table box's, before the join reaches the box.
    void JoinTable(const realtime::Room& room);
    // The table went without an exit that the table box heard (a new login sits nowhere): the box leaves it, so that
    // the next table's join starts it in that table's room.
    void LetTheTableGo();

    ChatController& PublicBox() const { return *publicChatList; }
    ChatController& TableBox() const { return *privateChatList; }
    const ChatView& PublicView() const { return _publicView; }
    const ChatView& TableView() const { return _privateView; }
    bool IsPanelOpen() const { return !_isOpening; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowSelectedTab();

    Ref<DataSocketController> dataSocketController;
    Ref<ChatController> publicChatList, privateChatList;
    ChatView _publicView, _privateView;
    Toggle privateChatButton = Find("privateChatButton"), publicChatButton = Find("publicChatButton");
    Ref<Node> publicChat = Find("publicChat"), privateChat = Find("privateChat"), _noTable = Find("noTable");
    Ref<Node> callToActionParent = Find("callToAction"), chatPanel = Find("chatPanel");
    bool _isOpening = true;
    bool _isInitialized = false;
    bool _isPrivateRoom = false;
    bool _isCloseAnimating = false;
    int _tableRoom = 0;  // the realtime room whose chat the table box has joined
};

}  // namespace korvel
