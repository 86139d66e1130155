/*
 * Runs two flows that begin on one screen. A typed code passes invite_rules and goes to the server
 * with the overlay raised; the status comes back through HandleInviteFriendResponse, which on
 * success shows the new coins by way of the particle effect. Sharing builds one text from the own
 * code and the market link, then hands it to the share sheet with a freshly drawn banner, or alone
 * to a text message. Both flows draw on the player's profile and on Statics.
 */
#include "social/invite/invite.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/snapshot.h"
#include "lobby/top_bar/coin_particle.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/network_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"
#include "social/invite/invite_rules.h"

namespace korvel::Invite {
namespace {

constexpr int kBannerWidth = 1200;

PlayerProfile& Own() {
    return *PlayerProfileManager::playerProfile;
}

// Rounds down: 259200 seconds give 3 days, and 100000 give 1.
int WholeDays(int seconds) {
    return seconds / (24 * 60 * 60);
}

void Toast(const char* key) {
    ToastHelper::ShowLocalizedToast(key);
}

// Drawn afresh each time, in the language of the moment.
std::string WriteBanner() {
    const std::string png = SpritePng(Sprite(GetLocalizedAsset("share_banner")), kBannerWidth);
    // Without a picture the caller gets an empty path, and the share goes on with its text.
    if (png.empty()) {
        Log::Warning("There is no banner to share");
        return {};
    }
    const std::string file = platform::JoinPath(Platform().device.dataFolder, "Banner2.png");
    platform::WriteFile(file, png);
    return file;
}

}  // namespace

void ShareMenu::Awake() {
    constexpr std::pair<const char*, const char*> kApps[] = {{"whatsApp", "com.whatsapp"},
                                                             {"telegram", "org.telegram.messenger"},
                                                             {"instagram", "com.instagram.android"},
                                                             {"otherApps", ""}};
    for (const auto& [name, package] : kApps) {
        // The package is captured as a copied pointer to a string literal, which lives as long as
        // the program, so the handler can use it after kApps is gone. The empty string of
        // "otherApps" reaches the share sheet as an empty app name.
        Button(Find(name)).OnClick(*this, [this, package] {
            BaseSoundManager::PlaySimpleClickSound();
            ShareWithContents(package);
        });
    }
    Button(Find("textMessage")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        shareViaMessage();
    });
    Button(Find("back")).OnClick(*this, [] {
        BaseSoundManager::PlaySimpleBackSound();
        CustomSceneManager::Back();
    });
}

std::string ShareMenu::ShareText() const {
    return GetLocalizedString("share_intent_description_with_prize_string_value", LocalizeTableName::share_dialog,
                              {Invite::OwnCode().value_or(""), Statics->GetGameSharingMarketURL()});
}

// The outcome of the share is ignored; _share holds the handle of the latest one.
void ShareMenu::ShareWithContents(const std::string& packageName) {
    _share =
        Platform().shareSheet->Share({.title = GetLocalizedString("game_name_string_value", LocalizeTableName::global),
                                      .text = ShareText(),
                                      .picture = WriteBanner(),
                                      .app = packageName},
                                     [](platform::ShareResult) {});
}

void ShareMenu::shareViaMessage() {
    ToastHelper::OpenLinkOrSay(platform::TextMessageLink(ShareText()));
}

Invite::Invite() : _topMenu(Find("topMenu")->Attach<TopMenuController>()) {
    Find("coinBurst")->Attach<CoinParticle>();
    shareMenu->Attach<ShareMenu>();
}

// Static, so that ShareMenu can build its text without reaching for the scene's controller. When
// the prefix has no letter there is no code, and Start then shows a blank one and hides the share
// button.
std::optional<std::string> Invite::OwnCode() {
    return invite_rules::ReferralCode(Own().invitePrefix, Own().playerId);
}

void Invite::Awake() {
    _topMenu->BackPressed.Add(*this, &Invite::OnBtnBack_Click);
    Button(Find("topMenu/back")).OnClick(*this, &Invite::OnBtnBack_Click);
    Button(btnInputInviteCode).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        CustomSceneManager::OpenDialog(InviteFriendPanel);
    });
    Button(Find("shareButton")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        CustomSceneManager::OpenDialog(shareMenu);
    });
    Button(InviteFriendPanel->Find("send")).OnClick(*this, &Invite::OnBtnSendInviteCode_Click);
    // The input's accept event does the same as the send button, except while a scene is loading.
    InputFiendInviteCode.Accepted().Add(*this, [this] {
        if (!CustomSceneManager::IsLoading()) OnBtnSendInviteCode_Click();
    });
    for (const char* name : {"cancel", "close"}) {
        Button(InviteFriendPanel->Find(name)).OnClick(*this, &Invite::OnBtnBack_Click);
    }
}

void Invite::Start() {
    const std::optional<std::string> code = OwnCode();
    if (!code) Log::Warning("The referral prefix {} names no letter", Own().invitePrefix);
    inviteText.SetText(code.value_or(""));
    Find("shareButton")->SetActive(code.has_value());
    txtRewardCoin.SetText(std::to_string(Statics->InvitingFriendCoinReward));
    const int days = WholeDays(Statics->InvitingFriendVipReward);
    txtRewardVip.SetLocalized(LocalizeTableName::invite_user, "reward_vip", {days});
    txtInviteFriendDesc.SetLocalized(LocalizeTableName::invite_user, "description",
                                     {Statics->InvitingFriendCoinReward, days, Statics->InvitedFriendCoinReward});
    // A player who already counts as invited is offered no way to enter a code.
    btnInputInviteCode->SetActive(!Own().isInvited);
}

// A refused text ends in a toast before the overlay goes up. The rules judge the text as typed,
// and the trimmed form is what goes to the server.
void Invite::OnBtnSendInviteCode_Click() {
    const std::string typed = InputFiendInviteCode.GetText();
    if (const char* toast = invite_rules::ObjectionTo(typed)) return Toast(toast);
    WaitingPanel::DisplayWaitingDialog(true);
    _coinsWhenSent = Own().coin;
    NetworkManager::Instance()->SendInviteCodeRequest(platform::Trim(typed));
}

// Goes one step back: with a dialog open that closes the dialog, otherwise it leaves the screen.
// That is why the dialog's cancel and close buttons can share it with the screen's back button.
void Invite::OnBtnBack_Click() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

// With 1000 coins when the code was sent and 500 added, the total shown is 1500. Success also
// marks the profile, so Start keeps the entry button hidden on a later visit. "invitedBefore"
// steps back out of the dialog, while "wrong" and "error" leave it open for another try. A status
// not listed here changes nothing.
void Invite::HandleInviteFriendResponse(const realtime::DataObject& reply) {
    const std::string& status = reply.GetString("status");
    if (status == "success") {
        // Counted from the wallet as it was when the code went, as the server may have sent the new one meanwhile.
        ChangeCoinAfterParticle(_coinsWhenSent + reply.GetInt("addedCoin"));
        Own().isInvited = true;
        btnInputInviteCode->SetActive(false);
        Platform().analytics->SendResource(
            {platform::ResourceFlow::Source, "coin", Statics->InvitedFriendCoinReward, "reward", "invitedFriend"});
    } else if (status == "invitedBefore") {
        Toast("toast_another_referral_code_registered_for_device_string_value");
        CustomSceneManager::Back();
    } else if (status == "wrong") {
        Toast("toast_invalid_invitation_code_string_value");
    } else if (status == "error") {
        Toast("toast_error_occurred_string_value");
    }
}

// The total is the balance to end at, not the number of coins to add. The dialog stays open 0.3 s
// longer, as the particles start from its position.
void Invite::ChangeCoinAfterParticle(int total) {
    (*CoinParticle::Asked)(
        {.from = InviteFriendPanel->WorldPosition(), .amount = CoinParticle::ParticleAmount::Low, .total = total});
    // By name, since the back key may have closed it meanwhile, and one more step back would leave the screen.
    InviteFriendPanel->RunAfter(0.3s, [dialog = InviteFriendPanel] { CustomSceneManager::CloseDialog(dialog); });
}

}  // namespace korvel::Invite
