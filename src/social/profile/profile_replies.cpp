/*
 * Applies server replies about a rename, the coin balance and a bought avatar to the open screens.
 * ProfileReplyRoutes ties each command to a handler, which first checks that its screen or item is
 * concerned. A rename updates the own profile and the stored name before it asks the open profile
 * to fill its header again.
 */
#include "social/profile/profile_replies.h"

#include "core/data/player_profile_manager.h"
#include "core/data/purchasable_item_type.h"
#include "core/shell/custom_scene_manager.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "social/avatar/avatar_list_manager.h"
#include "social/profile/profile_manager.h"

namespace korvel {
namespace {

// The scene "Profile" has no top bar to take a rename.
void OnNameChangedAgain(const DataObject& reply) {
    if (CustomSceneManager::GetActiveScene() != SceneNames::Profile || reply.GetString("status") != "done") return;
    PlayerProfile& own = *PlayerProfileManager::playerProfile;
    own.playerName = reply.GetString("name");
    Prefs().SetString("name", own.playerName);
    own.UpdatePlayerWallet({{"coin", reply.GetInt("coin")}});
    // A reply without a count adds one to the known count, so 2 becomes 3.
    own.changeNameCount = reply.Contains("changeNameCount") ? reply.GetInt("changeNameCount") : own.changeNameCount + 1;
    CustomSceneManager::Back();
    ProfileManager::UpdatePlayerData();
}

void OnPlayerCoin(const DataObject&) {
    if (Scenes().IsLoaded(SceneNames::Profile)) ProfileManager::CheckVIPState();
}

void OnAvatarBought(const DataObject& reply) {
    if (reply.GetInt("itemType") != static_cast<int>(PurchasableItemType::avatar)) return;
    // The picker may have closed before the reply came.
    if (const auto picker = Avatar::AvatarListManager::Instance()) picker->PurchaseResponse(reply);
}

}  // namespace

ReplyRoutes ProfileReplyRoutes() {
    return {
        {CmdChangeNameAgain, OnNameChangedAgain, Overlay::HideFirst},
        {CmdGetPlayerCoin, OnPlayerCoin, Overlay::HideFirst},
        {CmdPurchaseItem, OnAvatarBought, Overlay::HideFirst, Missing::Ignore},
    };
}

}  // namespace korvel
