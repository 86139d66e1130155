/*
 * Lists the game's scenes, each with its name, its QML file and a function that attaches the
 * components to the root node. The client takes the list, may drop the server choice, and loads
 * the first. Components wake in the order of attachment, so that order is part of the behaviour: a
 * scene's own manager comes before its networking, and the purchase system comes before whatever
 * looks for it on starting. Links between features that do not know each other, such as the league
 * and its chat, are made here as well.
 */
#include "app/scenes.h"

#include "core/scene_names.h"
#include "core/shell/splash.h"
#include "entry/account/account_presenter.h"
#include "entry/account/social_account_link_presenter.h"
#include "entry/developer/server_config_field_edior_scene.h"
#include "entry/loading/loading_manager.h"
#include "entry/status/scene_networking.h"
#include "lobby/competition/competition_manager.h"
#include "lobby/leaderboard/leaderboard_manager.h"
#include "lobby/leaderboard/leaderboard_row_item.h"
#include "lobby/league_scene/league_manager.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "lobby/solitaire/ss_game_script.h"
#include "lobby/support/simple_web_view.h"
#include "lobby/top_bar/coin_particle.h"
#include "shop/badge/shop_badge_handler.h"
#include "shop/offers/announcement_button.h"
#include "shop/offers/event_based_announcement_controller.h"
#include "shop/purchase/in_app_purchase_system.h"
#include "shop/screen/card_pack_manager.h"
#include "shop/screen/shop_list_manager.h"
#include "shop/screen/ticket_list.h"
#include "shop/screen/xp_list.h"
#include "social/avatar/avatar_list_manager.h"
#include "social/chat/chat_drawer.h"
#include "social/friend_list/buddy_list_manager.h"
#include "social/friend_list/friends_menu_entry.h"
#include "social/friend_tables/friend_game.h"
#include "social/friend_tables/watch_menu_entry.h"
#include "social/invite/invite.h"
#include "social/profile/profile_dialogs.h"
#include "social/profile/profile_entries.h"
#include "social/profile/profile_manager.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"
#include "table/watched/spectator_game_manager.h"
#include "table/watched/spectator_ui_manager.h"

namespace korvel {
namespace {

// The account panel is a node within the scene and gets its own presenter, after the loading
// manager and before the networking.
void AttachLoading(Node& root) {
    root.Attach<LoadingManager>();
    root.Find("accountPanel")->Attach<AccountPresenter>();
    AttachNetworking(root);
}

// Besides its manager the menu carries entries from the social and shop features, each a component
// of its own on the same root.
void AttachMainMenu(Node& root) {
    root.Attach<MainMenuManager>();
    // The account panel goes into a slot inside the settings dialog, so spawning it is left to
    // WhenMade and does not happen during this setup. The callback runs later and therefore holds
    // a Ref to the root, and looks the slot up then.
    root.Find("settingsDialog")->WhenMade(root, [root = Ref(&root)] {
        root->Find("settingsDialog/accountSlot")
            ->Spawn("entry/account/AccountLinkPanel.qml")
            ->Attach<SocialAccountLinkPresenter>();
    });
    root.Attach<FriendsMenuEntry>();
    root.Attach<ProfileMenuEntries>();
    root.Attach<WatchMenuEntry>();
    root.Attach<ShopBadgeHandler>();
    // The button is spawned first, so the slot is already filled when the controller is given it.
    // The controller receives the slot, not the button.
    root.Find("offerSlot")->Spawn("shop/offers/OfferButton.qml");
    root.Attach<AnnouncementButtonController>(root.Find("offerSlot"));
    AttachNetworking(root);
    AttachPurchases(root);
}

// The purchase system before the offers, which follow it as they start.
void AttachLeague(Node& root) {
    // Both Refs are kept because the two components are tied together below.
    const Ref<LeagueManager> league = root.Attach<LeagueManager>();
    const Ref<LeagueChat> chat = root.Find("chatSlot")->Spawn("social/chat/ChatDrawer.qml")->Attach<LeagueChat>();
    // The league manager only announces that the room is being left; this handler makes the chat
    // leave it. Without it the event would not reach the chat from here.
    league->LeavingChatRoom.Add(*chat, [chat] { chat->LeaveRoomOverGameServer(); });
    AttachNetworking(root);
    AttachPurchases(root);
    // One node holds the offer dialogs: its coin burst gets its component first, then the
    // controller is handed the whole node.
    const Ref<Node> offerDialogs = root.Find("offerSlot")->Spawn("shop/offers/OfferDialogs.qml");
    offerDialogs->Find("coinBurst")->Attach<CoinParticle>();
    root.Attach<EventBasedAnnouncementController>(offerDialogs);
}

// The purchase system first: the screens find it as they are made.
void AttachShop(Node& root) {
    AttachPurchases(root);
    root.Attach<ShopPackProvider>();
    root.Attach<ShopListManager>();
    root.Attach<ShopTicketListManager>();
    root.Attach<XpManager>();
    root.Attach<CardPackManager>();
    AttachNetworking(root);
}

// Ties the rows to the profile, which belongs to another feature, so that pressing a player opens
// the public profile.
void AttachLeaderboard(Node& root) {
    const Ref<LeaderboardManager> leaderboard = root.Attach<LeaderboardManager>();
    // The event belongs to the row type and not to one row, so a single handler serves all the
    // rows.
    LeaderboardRowItem::PlayerPressed->Add(*leaderboard, [](const LeaderboardPlayer& player) {
        // The profile opens with what the row already knows. No coins or tickets are taken from
        // the row, so -1 is passed for both.
        ProfileManager::ShowProfile(PublicProfileLocation::Leaderboard, {.id = player.id,
                                                                         .name = player.name,
                                                                         .level = player.level,
                                                                         .avatar = player.avatarCode,
                                                                         .coin = -1,
                                                                         .ticket = -1,
                                                                         .vip = player.isVip});
    });
    AttachNetworking(root);
    // Its invitation opens the VIP dialog, which sells through the scene's purchase system.
    AttachPurchases(root);
}

// Like the support, friend game, friend list, avatar and invite scenes below, it needs its manager
// and the networking, and no purchase system.
void AttachCompetition(Node& root) {
    root.Attach<CompetitionManager>();
    AttachNetworking(root);
}

void AttachCustomerSupport(Node& root) {
    root.Attach<SimpleWebView>();
    AttachNetworking(root);
}

void AttachFriendGame(Node& root) {
    root.Attach<FriendGame>();
    AttachNetworking(root);
}

void AttachFriendList(Node& root) {
    root.Attach<BuddyListManager>();
    AttachNetworking(root);
}

// Laid over another scene it leans on that scene's networking. The own profile, a scene of its own, opens the VIP
// dialog, which sells through the scene's purchase system.
void AttachProfile(Node& root) {
    root.Attach<ProfileSceneDialogManager>();
    root.Attach<ProfileManager>();
    // Opened over the leaderboard, for example, the count is 2 and the setup ends here with the
    // two profile components; as the only scene the count is 1 and it gets networking and
    // purchases of its own.
    if (Scenes().LoadedCount() != 1) return;
    AttachNetworking(root);
    AttachPurchases(root);
}

void AttachAvatar(Node& root) {
    root.Attach<Avatar::AvatarListManager>();
    AttachNetworking(root);
}

void AttachInvite(Node& root) {
    root.Attach<Invite::Invite>();
    AttachNetworking(root);
}

// The screen's manager wakes before the game's, and the networking last.
void AttachLiveTable(Node& root) {
    root.Attach<UiManager>();
    root.Attach<GameManager>();
    AttachNetworking(root);
}

void AttachWatchedTable(Node& root) {
    // Attached first because the game manager takes the screen as a constructor argument.
    const Ref<SpectatorUiManager> screen = root.Attach<SpectatorUiManager>();
    root.Attach<SpectatorGameManager>(screen);
    const Ref<SpectatorChat> chat =
        root.Find("watchersChat")->Spawn("social/chat/ChatDrawer.qml")->Attach<SpectatorChat>();
    // Tells the screen whether there was a chat to close. With the chat open the first call closes
    // it and returns true; the next finds it closed and returns false.
    screen->SetChatCloser([chat] {
        // Stored before the click, because asking again after closing would give the wrong answer.
        // The Ref is tested first, so a chat that is gone counts as closed.
        const bool isOpen = chat && chat->node().IsActive() && chat->IsOpen();
        if (isOpen) chat->OnBtnHideChatBox_Click();
        return isOpen;
    });
    AttachNetworking(root);
}

}  // namespace

// The client loads the front entry, so the splash must stay first; it does so even when the server
// choice behind it is removed. A new scene needs an entry here to be known to the client.
std::vector<SceneDefinition> GameScenes() {
    return {
        {SceneNames::Splash, "core/shell/Splash.qml", [](Node& root) { root.Attach<Splash>(); }},
        {SceneNames::ServerChoice, "entry/developer/ServerChoice.qml",
         [](Node& root) { root.Attach<ServerConfigFieldEdiorScene>(); }},
        {SceneNames::Loading, "entry/loading/Loading.qml", AttachLoading},
        {SceneNames::MainMenu, "lobby/main_menu/MainMenu.qml", AttachMainMenu},
        {SceneNames::League, "lobby/league_scene/League.qml", AttachLeague},
        {SceneNames::Shop, "shop/screen/Shop.qml", AttachShop},
        {SceneNames::LeaderBoard, "lobby/leaderboard/Leaderboard.qml", AttachLeaderboard},
        {SceneNames::Competition, "lobby/competition/Competition.qml", AttachCompetition},
        {SceneNames::SpiderSolitaireMode, "lobby/solitaire/Solitaire.qml",
         [](Node& root) { root.Attach<SSGameScript>(); }},
        {SceneNames::CustomerSupport, "lobby/support/CustomerSupport.qml", AttachCustomerSupport},
        {SceneNames::FriendList, "social/friend_list/FriendList.qml", AttachFriendList},
        {SceneNames::FriendGame, "social/friend_tables/FriendGame.qml", AttachFriendGame},
        {SceneNames::Profile, "social/profile/Profile.qml", AttachProfile},
        {SceneNames::Avatar, "social/avatar/AvatarPicker.qml", AttachAvatar},
        {SceneNames::Invite, "social/invite/Invite.qml", AttachInvite},
        {SceneNames::GamePlay, "table/Table.qml", AttachLiveTable},
        {SceneNames::SpectatorGamePlay, "table/watched/WatchedTable.qml", AttachWatchedTable},
    };
}

}  // namespace korvel
