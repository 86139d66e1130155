/*
 * Opens the friends screen from a menu button and keeps two marks on it current by listening to
 * BuddyListAPI.
 */
#include "social/friend_list/friends_menu_entry.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/widgets.h"
#include "social/buddies/buddy_list_api.h"

namespace korvel {

void FriendsMenuEntry::Awake() {
    // The event sent tells whether a friend could be watched at the time of the click.
    _button.OnClick(*this, [] {
        const auto buddies = BuddyListAPI::Instance();
        AnalyticsManager::SendGlobalEvents(buddies && buddies->IsThereAnyBuddyOnSpectatorLive()
                                               ? GlobalEvents::Click_friends_list_with_live
                                               : GlobalEvents::Click_friends_list);
        CustomSceneManager::OpenScene(SceneNames::FriendList);
    });
}

void FriendsMenuEntry::Start() {
    // Checked just here, so a level reached later does not reveal the button until Start runs
    // again.
    _button->SetActive(Statics->IsFriendListActive &&
                       PlayerProfileManager::playerProfile->level >= Statics->minLevelUsingFriendList);
    if (const auto buddies = BuddyListAPI::Instance()) {
        buddies->updateBuddyListAction.Add(*this, &FriendsMenuEntry::Refresh);
        buddies->modifiedBuddyVariableAction.Add(*this, &FriendsMenuEntry::Refresh);
    }
    // Sets the marks at once, without waiting for the first event.
    Refresh();
}

void FriendsMenuEntry::Refresh() {
    const auto buddies = BuddyListAPI::Instance();
    _button->Find("newBuddiesBadge")
        ->SetActive(BuddyListAPI::NewTempBuddiesCount() > 0 || BuddyListAPI::NewBuddiesCount() > 0);
    // Without the API the live mark is hidden.
    _button->Find("liveFriend")->SetActive(buddies && buddies->IsThereAnyBuddyOnSpectatorLive());
}

}  // namespace korvel
