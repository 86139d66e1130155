#include "social/chat/chat_drawer.h"

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/purchase/shop_tab.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

const PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

}  // namespace

bool ChatOverSocket() {
    return Statics->chatPlatform == ChatPlatform::NodeJS;
}

ChatView AttachChatView(Node& boxNode, Ref<ChatController> box) {
    return {.list = boxNode.Attach<ChatList>(box), .bar = boxNode.Attach<ChatUtility>(box)};
}

ChatDrawer::ChatDrawer(ChatType chatType, bool isPublicChat) {
    _socket = node().Attach<DataSocketController>();
    _box = node().Attach<ChatController>(chatType, isPublicChat, _socket);
    _view = AttachChatView(*Find("box"), _box);
}

void ChatDrawer::Awake() {
    Button(Find("toggle")).OnClick(*this, &ChatDrawer::OnBtnHideChatBox_Click);
    const Text unseen = Find("unseen");
    _view.list->newChatHasBeenReceived.Add(*this, [unseen](int count) {
        unseen->SetActive(count > 0);
        unseen.SetText(count > 99 ? "99+" : std::to_string(count));
    });
}

void ChatDrawer::StartSocket() {
    if (ChatOverSocket()) StartChatSocket(*this, *_socket);
}

void ChatDrawer::OnBtnHideChatBox_Click() {
    chatBoxState = !chatBoxState;
    node().KillTweens();
    node().TweenTo("progress", chatBoxState ? 1.0F : 0.0F, kMotion);
    if (chatBoxState) {
        BaseSoundManager::PlaySimpleClickSound();
        _box->Open(true);
        _view.list->ShowAllMessage();
    } else {
        BaseSoundManager::PlaySimpleBackSound();
        _box->Close();
    }
}

void LeagueChat::Start() {
    const bool shown = _box->IsEnabled() && Profile().level >= Statics->minLevelUsingPublicChat;
    node().SetActive(shown);
    if (shown) {
        StartSocket();
        _box->Init();
    }
    ActiveLockVipChat();
    // A purchase, a gift code or the end of the period may change who writes here while the screen is open.
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange&) { ActiveLockVipChat(); });
    (*VipChanged).Add(*this, [this] { ActiveLockVipChat(); });
}

// However the screen goes (the own profile from a message, a block), a room kept over the game server would leave the
// next screen's join of it unanswered, and that screen's chat waiting for good.
void LeagueChat::OnDestroy() {
    LeaveRoomOverGameServer();
}

void LeagueChat::LeaveRoomOverGameServer() {
    if (_hasLeftRoom || (ChatOverSocket() && !(_socket && _socket->HasNodeConnectFailed))) return;
    _hasLeftRoom = true;
    if (const auto network = NetworkManager::Instance()) network->LeaveChatRoomRequest();
}

void LeagueChat::ActiveLockVipChat() {
    _view.bar->SetVipLock(!Profile().CheckPlayerIsVip());
}

void SpectatorChat::Start() {
    const PlayerProfile& profile = Profile();
    const bool shown = _box->IsEnabled() && profile.level >= Statics->minLevelUsingPublicChat;
    node().SetActive(shown);
    if (!shown) return;
    Text(Find("title")).SetLocalized(LocalizeTableName::chat, "watchers_title");
    node().Set("compact", true);
    // The stored flag alone, as the watched table's seats show it.
    _view.bar->SetVipLock(!Statics->beingAbleToChatInTableWithoutVip && !profile.isVip);
    if (Statics->chatPlatform == ChatPlatform::GameServer) {
        InitializeChatRoom(std::to_string(Statics->_spectatorRoomId));
    } else if (ChatOverSocket()) {
        // A box without a room of its own is the public room's: with no chat room named by the watchers' room there
        // is no watchers' chat to show, and the public one must not pass for it.
        if (Statics->_spectatorChatRoomName.empty()) return node().SetActive(false);
        InitializeChatRoom(Statics->_spectatorChatRoomName);
    }
}

void SpectatorChat::InitializeChatRoom(const std::string& roomID) {
    // The screen hears "connected" before the box, so that the player is named on the socket before the box asks to
    // join: a join from a socket that names nobody is refused.
    StartSocket();
    _box->Init(roomID);
    _box->Open(true);
    _view.list->GoToEndOfChatList();
    if (!ChatOverSocket()) _box->GetRecentChat(Statics->_spectatorRoomId);
}

}  // namespace korvel
