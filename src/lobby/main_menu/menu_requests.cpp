/*
 * Sends the menu's requests about the wallet, names and invite codes, and handles the replies
 * about coins, names and the rating reward. MainMenuReplyRoutes ties each command to its handler.
 * The handlers look up the top bar and the main menu through Instance() and skip whichever is not
 * there, since a reply may arrive in another scene.
 */
#include "lobby/main_menu/menu_requests.h"

#include "core/shell/waiting_panel.h"
#include "engine/application.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "lobby/main_menu/menu_common.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

void OnNotEnoughCoin(const DataObject& reply) {
    const auto topMenu = TopMenuController::Instance();
    if (!topMenu) return;
    topMenu->OpenNotEnoughCoinDialog();
    // The shown wallet is corrected only when the reply brings a total; otherwise it stays as it
    // is.
    if (reply.Contains("coin")) topMenu->ChangeCoin(reply.GetInt("coin"));
}

// The answer to the first-name dialog. The player is led on to the referral dialog, which opens
// only when the tutorials are completed.
void OnNameAndAvatarChanged(const DataObject& reply) {
    if (const auto topMenu = TopMenuController::Instance()) topMenu->ChangePlayerNameAndAvatar(reply);
    if (const auto mainMenu = MainMenuManager::Instance()) mainMenu->OpenInviteFrindDialog();
}

// "done" applies the new name, "error" changes nothing, and any other status is taken to mean too
// few coins.
void OnNameChangedAgain(const DataObject& reply) {
    const std::string& status = reply.GetString("status");
    if (status == "done") {
        // The scene "Profile" has no top bar, and takes it by a route of its own.
        if (const auto topMenu = TopMenuController::Instance()) topMenu->ChangeNameAgain(reply);
        // Kept even when there is no top bar, because RenameDialog multiplies this count into its
        // next price.
        if (reply.Contains("changeNameCount")) menu::Profile().changeNameCount = reply.GetInt("changeNameCount");
    } else if (const auto mainMenu = MainMenuManager::Instance(); mainMenu && status != "error") {
        mainMenu->OpenNotEnoughDialog();
    }
}

// A reply without its total would empty the wallet on screen.
void OnPlayerRateUsReward(const DataObject& reply) {
    const auto mainMenu = MainMenuManager::Instance();
    if (mainMenu && reply.Contains("rewardCoin")) mainMenu->GetPlayerRateUsReward(reply.GetInt("rewardCoin"));
}

}  // namespace

// The three routes whose handlers may open a dialog hide the overlay first, so that it is gone
// before the dialog comes up.
ReplyRoutes MainMenuReplyRoutes() {
    return {
        {CmdNotEnoughCoin, OnNotEnoughCoin, Overlay::HideFirst},
        {CmdNameAndAvatarChanged, OnNameAndAvatarChanged, Overlay::HideFirst},
        {CmdChangeNameAgain, OnNameChangedAgain, Overlay::HideFirst},
        {"PlayerRateUsReward", OnPlayerRateUsReward, Overlay::HideAfter},
    };
}

void NetworkManager::PlayerCoinRequest() {
    Log::Info("PlayerCoinRequest!");
    SendRequest(CmdGetPlayerCoin);
}

void NetworkManager::SendChangeAvatarAndNameRequest(const std::string& playerName, int avatarCode) {
    SendRequest("changeNameAndAvatar", {{"name", playerName}, {"avatarCode", avatarCode}});
    // The route of CmdNameAndAvatarChanged takes this overlay down again.
    WaitingPanel::DisplayWaitingDialog(true);
}

void NetworkManager::SendChangeNameRequest(const std::string& playerName) {
    SendRequest(CmdChangeNameAgain, {{"name", playerName}, {"clientVersion", ServerConfig::ClientVersion()}});
    WaitingPanel::DisplayWaitingDialog(true);
}

// The typed code goes out as the inviting player and the profile's own id as the invited one. No
// overlay is raised here, unlike for the name requests.
void NetworkManager::SendInviteCodeRequest(const std::string& code) {
    SendRequest(CmdInviteFriend,
                {{"invitedId", menu::Profile().playerId}, {"invitingId", code}, {"deviceId", Platform().device.id}});
}

}  // namespace korvel
