/*
 * Binds the menu's watch button to the friend-table screen and keeps its live mark in step with
 * the buddy list. The tab to open travels through the static FriendGame::OnLoadDefaultTab, so it
 * is set before the scene is opened. Start reads the level and the switches once, then subscribes
 * Refresh to the two buddy events.
 */
#include "social/friend_tables/watch_menu_entry.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "social/buddies/buddy_list_api.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {

void WatchMenuEntry::Awake() {
    _button.OnClick(*this, [] {
        FriendGame::OnLoadDefaultTab->tab = FriendGame::Tab::Spectator;
        AnalyticsManager::SendGlobalEvents(GlobalEvents::click_spectator_btn_mainmenu);
        CustomSceneManager::OpenScene(SceneNames::FriendGame);
        BaseSoundManager::PlaySimpleClickSound();
    });
}

void WatchMenuEntry::Start() {
    _button->SetActive(PlayerProfileManager::playerProfile->level >= Statics->minLevelUsingFriendGame &&
                       Statics->spectatorGamePlayIsActive && Statics->SpectatorLobbyShortcutButtonIsActive);
    if (const auto buddies = BuddyListAPI::Instance()) {
        buddies->updateBuddyListAction.Add(*this, &WatchMenuEntry::Refresh);
        buddies->modifiedBuddyVariableAction.Add(*this, &WatchMenuEntry::Refresh);
    }
    // The events report later changes only, so the first state of the mark is drawn here.
    Refresh();
}

void WatchMenuEntry::Refresh() {
    const auto buddies = BuddyListAPI::Instance();
    _button->Find("liveFriend")->SetActive(buddies && buddies->IsThereAnyBuddyOnSpectatorLive());
}

}  // namespace korvel
