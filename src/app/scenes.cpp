#include "app/scenes.h"

#include "core/scene_names.h"
#include "core/shell/splash.h"
#include "entry/account/account_presenter.h"
#include "entry/account/social_account_link_presenter.h"
#include "entry/developer/server_config_field_edior_scene.h"
#include "entry/loading/loading_manager.h"
#include "entry/status/scene_networking.h"
#include "lobby/league_scene/league_manager.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "social/chat/chat_drawer.h"
#include "social/friend_list/buddy_list_manager.h"
#include "social/friend_list/friends_menu_entry.h"
#include "social/friend_tables/friend_game.h"
#include "social/friend_tables/watch_menu_entry.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"
#include "table/watched/spectator_game_manager.h"
#include "table/watched/spectator_ui_manager.h"

namespace korvel {
namespace {

void AttachLoading(Node& root) {
    root.Attach<LoadingManager>();
    root.Find("accountPanel")->Attach<AccountPresenter>();
    AttachNetworking(root);
}

void AttachMainMenu(Node& root) {
    root.Attach<MainMenuManager>();
    root.Find("accountSlot")->Spawn("entry/account/AccountLinkPanel.qml")->Attach<SocialAccountLinkPresenter>();
    root.Attach<FriendsMenuEntry>();
    root.Attach<WatchMenuEntry>();
    AttachNetworking(root);
}

void AttachLeague(Node& root) {
    root.Attach<LeagueManager>();
    root.Find("chatSlot")->Spawn("social/chat/ChatDrawer.qml")->Attach<LeagueChat>();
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

void AttachLiveTable(Node& root) {
    root.Attach<UiManager>();
    root.Attach<GameManager>();
    AttachNetworking(root);
}

void AttachWatchedTable(Node& root) {
    root.Attach<SpectatorGameManager>(root.Attach<SpectatorUiManager>());
    root.Find("watchersChat")->Spawn("social/chat/ChatDrawer.qml")->Attach<SpectatorChat>();
    AttachNetworking(root);
}

}  // namespace

std::vector<SceneDefinition> GameScenes() {
    return {
        {SceneNames::Splash, "core/shell/Splash.qml", [](Node& root) { root.Attach<Splash>(); }},
        {SceneNames::ServerChoice, "entry/developer/ServerChoice.qml",
         [](Node& root) { root.Attach<ServerConfigFieldEdiorScene>(); }},
        {SceneNames::Loading, "entry/loading/Loading.qml", AttachLoading},
        {SceneNames::MainMenu, "lobby/main_menu/MainMenu.qml", AttachMainMenu},
        {SceneNames::League, "lobby/league_scene/League.qml", AttachLeague},
        {SceneNames::FriendList, "social/friend_list/FriendList.qml", AttachFriendList},
        {SceneNames::FriendGame, "social/friend_tables/FriendGame.qml", AttachFriendGame},
        {SceneNames::GamePlay, "table/Table.qml", AttachLiveTable},
        {SceneNames::SpectatorGamePlay, "table/watched/WatchedTable.qml", AttachWatchedTable},
    };
}

}  // namespace korvel
