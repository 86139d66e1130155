/*
 * Runs the chat panel of the friend-table screen: a public chat and a table chat that share one
 * socket controller, and a counter of new table messages. Room events and the screen's own calls
 * both lead to JoinTable, which ties the table chat to a room and remembers its id in _tableRoom,
 * where 0 means none. What the panel shows depends instead on Statics->FriendRoom and on the tab
 * chosen last. Opening the panel checks again who may chat, then opens one chat and closes the
 * other.
 */
#include "social/friend_tables/friend_game_chat.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "net/connection/realtime_connection.h"

namespace korvel {

TableChatCallToAction::TableChatCallToAction(ChatList& privateChatList) {
    privateChatList.newChatHasBeenReceived.Add(*this, &TableChatCallToAction::Count);
}

void TableChatCallToAction::Start() {
    // The count is kept in Statics, so a counter built later takes up where the last one stopped.
    if (Statics->NumberNewMessagesInTableChat != 0) Count(Statics->NumberNewMessagesInTableChat);
}

// Takes the new total, not an increment: the clamped value replaces the stored one. Zero or less
// hides the counter.
void TableChatCallToAction::Count(int number) {
    number = std::clamp(number, 0, kMostShown);
    Statics->NumberNewMessagesInTableChat = number;
    counter->SetActive(number > 0);
    countText.SetText(std::to_string(number));
}

FriendGameChat::FriendGameChat() {
    // Heard before the table box hears the join, which would count it joined without a room.
    RealtimeConnection::instance->RealtimeEvent.Add(*this, [this](const realtime::Event& event) {
        if (!event.room || !event.room->name.starts_with("FriendRoom-")) return;
        if (event.type == realtime::EventType::RoomJoin) JoinTable(*event.room);
        // Only the player's own exit clears the id. Entering the same room again then counts as a
        // new join and runs Init once more.
        if (event.type == realtime::EventType::UserExitRoom && event.user && event.user->isItMe) _tableRoom = 0;
    });
    dataSocketController = node().Attach<DataSocketController>();
    publicChatList = node().Attach<ChatController>(ChatType::FriendGameGlobal, true, dataSocketController);
    privateChatList = node().Attach<ChatController>(ChatType::FriendGameChat, false, dataSocketController);
    _publicView = AttachChatView(*publicChat, publicChatList);
    _privateView = AttachChatView(*privateChat, privateChatList);
    // Needs _privateView filled in first, as the counter subscribes to that view's list.
    callToActionParent->Attach<TableChatCallToAction>(*_privateView.list);
}

void FriendGameChat::Awake() {
    publicChatButton.OnToggle(*this, [this](bool on) {
        if (on) OnClickOpenChatRoomButton(false);
    });
    privateChatButton.OnToggle(*this, [this](bool on) {
        if (on) OnClickOpenChatRoomButton(true);
    });
    Button(Find("openChat")).OnClick(*this, &FriendGameChat::OnClickOpeningChatPanelButton);
    Button(Find("closeChat")).OnClick(*this, &FriendGameChat::OnClickOpeningChatPanelButton);
}

void FriendGameChat::Start() {
    const bool anyEnabled = publicChatList->IsEnabled() || privateChatList->IsEnabled();
    if (anyEnabled && ChatOverSocket()) StartChatSocket(*this, *dataSocketController);
    CheckChatVisibility();
}

// Runs at Start and at each opening of the panel, so a changed level or VIP state takes effect at
// the next opening. With both chats disabled or the level too low, the whole node is hidden and
// nothing is fetched.
void FriendGameChat::CheckChatVisibility() {
    publicChatButton->SetActive(publicChatList->IsEnabled());
    privateChatButton->SetActive(privateChatList->IsEnabled());
    const bool anyEnabled = publicChatList->IsEnabled() || privateChatList->IsEnabled();
    if (!anyEnabled || PlayerProfileManager::playerProfile->level < Statics->minLevelUsingPublicChat)
        return node().SetActive(false);
    node().SetActive(true);
    const bool isVip = PlayerProfileManager::playerProfile->isVip;
    _publicView.bar->SetVipLock(!isVip);
    // The setting lifts the lock for players without VIP in the table chat only; the public bar
    // stays locked for them.
    _privateView.bar->SetVipLock(!isVip && !Statics->beingAbleToChatInTableWithoutVip);
    // The table's history is held once however often it is fetched.
    if (Statics->FriendRoom) privateChatList->GetRecentChat(Statics->FriendRoom->id);
    publicChatList->Init();
}

void FriendGameChat::JoinTable(const realtime::Room& room) {
    // A table that names no chat room on the socket is chatted in under its realtime id, which every seated client
    // shares. A watched table has no such fallback: its realtime room is the watchers', not a room of the table.
    const realtime::Value& name = room.variables.Get("chatRoomName");
    const std::string roomId = ChatOverSocket() && name.GetKind() == realtime::Kind::String && !name.AsString().empty()
                                   ? name.AsString()
                                   : std::to_string(room.id);
    // One join can arrive twice, from the room event and from the screen. With room 12, the first
    // call swaps 0 for 12 and goes on to Init; the second gets 12 back and only refreshes the tab.
    if (std::exchange(_tableRoom, room.id) == room.id) return ShowSelectedTab();
    privateChatList->Init(roomId);
    ShowSelectedTab();
}

void FriendGameChat::LetTheTableGo() {
    // After the player's own exit event the id is already 0, so IsJoined decides whether the chat
    // must still be told. The id is cleared either way.
    if (std::exchange(_tableRoom, 0) == 0 && !privateChatList->IsJoined()) return;
    privateChatList->UserLeavedRoom(true);
    ShowSelectedTab();
}

void FriendGameChat::OnClickOpenChatRoomButton(bool isPrivateRoom) {
    _isPrivateRoom = isPrivateRoom;
    BaseSoundManager::PlaySimpleClickSound();
    publicChatButton.SetOn(!isPrivateRoom);
    privateChatButton.SetOn(isPrivateRoom);
    ShowSelectedTab();
    if (isPrivateRoom) {
        publicChatList->Close();
        privateChatList->Open(Statics->FriendRoom != nullptr);
        if (Statics->FriendRoom) _privateView.list->ShowAllMessage();
    } else {
        privateChatList->Close();
        publicChatList->Open(true);
        _publicView.list->ShowAllMessage();
    }
}

// Exactly one of the three nodes is active: the private tab shows its chat with a table and the
// _noTable node without one.
void FriendGameChat::ShowSelectedTab() {
    const bool hasTable = Statics->FriendRoom != nullptr;
    publicChat->SetActive(!_isPrivateRoom);
    privateChat->SetActive(_isPrivateRoom && hasTable);
    _noTable->SetActive(_isPrivateRoom && !hasTable);
}

void FriendGameChat::OnClickOpeningChatPanelButton() {
    // _isOpening tells what the next click does: true means it opens. An opening click during the
    // close animation is ignored, or the pending callback below would show the counter over the
    // reopened panel.
    if (_isCloseAnimating && _isOpening) return;
    node().KillTweens();
    if (_isOpening) {
        CheckChatVisibility();
        callToActionParent->SetActive(false);
        // The first opening always lands on the public tab; later ones return to the tab chosen
        // last.
        if (!std::exchange(_isInitialized, true)) {
            publicChatList->Open(true);
            OnClickOpenChatRoomButton(false);
        } else {
            OnClickOpenChatRoomButton(_isPrivateRoom);
        }
        (_isPrivateRoom ? _privateView : _publicView).list->GoToEndOfChatList();
        node().TweenTo("progress", 1.0F, kOpenTime);
        _isOpening = false;
        return;
    }
    BaseSoundManager::PlaySimpleBackSound();
    _isCloseAnimating = true;
    _isOpening = true;
    publicChatList->Close();
    privateChatList->Close();
    node().TweenTo("progress", 0.0F, kCloseTime);
    // Waits as long as the closing tween, so the counter comes back only once the panel has
    // closed.
    RunAfter(kCloseTime, [this] {
        callToActionParent->SetActive(true);
        _isCloseAnimating = false;
    });
}

// The boxes close the socket themselves as they go.
void FriendGameChat::OnDestroy() {
    // Only the public chat is left here; the table chat is not told of a leave, since the player
    // keeps the table when the screen closes.
    publicChatList->UserLeavedRoom(false);
    publicChatList->LeaveChatRoom();
}

}  // namespace korvel
