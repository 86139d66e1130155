/*
 * Wires the profile scene's buttons to the dialogs, the shop, the avatar scene and the share
 * sheet. Awake connects them once, and the screens and dialogs that open are mostly left to
 * CustomSceneManager. Sharing is the one longer path: it takes a picture, flashes, writes a file
 * and hands its path to the platform.
 */
#include "social/profile/profile_dialogs.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/purchase/shop_tab.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "engine/snapshot.h"
#include "lobby/main_menu/name_dialogs.h"
#include "platform/files.h"
#include "platform/log.h"

namespace korvel {

// NotEnoughCoinPanel is declared after ChangeNamePanel and so is not yet set here. The callback
// reads it only when called, which must not happen while the dialog is being attached.
ProfileSceneDialogManager::ProfileSceneDialogManager()
    : ChangeNamePanel(Find("renameDialog")->Attach<RenameDialog>([this] { OpenNotEnoughDialog(); })) {}

std::string ProfileSceneDialogManager::ScreenshotPath() {
    return platform::JoinPath(Platform().device.dataFolder, "screenshot.png");
}

void ProfileSceneDialogManager::Awake() {
    Button(Find("back")).OnClick(*this, &ProfileSceneDialogManager::OnBtnBack_Click);
    Button(Find("editName")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleBackSound();
        OpenChangeNameDialog();
    });
    Button(Find("editAvatar")).OnClick(*this, &ProfileSceneDialogManager::OnBtnEditAvatar_Click);
    // The share handler is a coroutine that waits for the frame's end, so the click starts it
    // through Run.
    Button(Find("share")).OnClick(*this, [this] { Run(OnBtnShare_Click()); });
    // Both buttons do the same: the panel came up through OpenDialog and is left through Back.
    for (const char* name : {"close", "ok"}) {
        Button(NotEnoughCoinPanel->Find(name)).OnClick(*this, [] {
            BaseSoundManager::PlaySimpleBackSound();
            CustomSceneManager::Back();
        });
    }
    Button(Find("coinShop")).OnClick(*this, &ProfileSceneDialogManager::OnBtnShop_Click);
    Button(Find("ticketShop")).OnClick(*this, &ProfileSceneDialogManager::OnBtnTicketShop_Click);
    Button(Find("vip")).OnClick(*this, &ProfileSceneDialogManager::OnBtnVip_Click);
    RunAfter(0.1s, BaseSoundManager::PlayWhooshSound);
}

// Laid over another scene, the profile leaves the back key to that scene, whose Back takes the profile away first.
void ProfileSceneDialogManager::Update() {
    if (BackKeyPressed() && Scenes().LoadedCount() == 1) OnBtnBack_Click();
}

void ProfileSceneDialogManager::OnBtnBack_Click() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

void ProfileSceneDialogManager::OpenChangeNameDialog() {
    ChangeNamePanel->OpenChangeNameDialog();
}

void ProfileSceneDialogManager::OpenNotEnoughDialog() {
    CustomSceneManager::OpenDialog(NotEnoughCoinPanel);
}

void ProfileSceneDialogManager::OnBtnShop_Click() {
    AnalyticsManager::SendShopOpeningEvent(ShopUTM::top_menu_coin);
    OpenShop(ShopTab::Coin);
}

void ProfileSceneDialogManager::OnBtnTicketShop_Click() {
    AnalyticsManager::SendShopOpeningEvent(ShopUTM::top_menu_ticket);
    OpenShop(ShopTab::Ticket);
}

// The VIP dialog lies in the shop, above this floor; without it nobody hears the request and the badge does nothing.
void ProfileSceneDialogManager::OnBtnVip_Click() {
    (*VipDialogRequested)();
}

void ProfileSceneDialogManager::OnBtnEditAvatar_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::OpenScene(SceneNames::Avatar);
}

Task<> ProfileSceneDialogManager::OnBtnShare_Click() {
    BaseSoundManager::PlayCameraTakeSound();
    // The picture is taken at the end of the frame, when its content has been drawn.
    co_await EndOfFrame();
    // Taken before the flash is lit below, so that this tap's flash stays out of its own picture.
    const std::string picture = WindowPicturePng();
    // A second tap within the 0.4 seconds finds the earlier fade still running; it is stopped so
    // that two fades do not work on the same alpha.
    flash->KillTweens();
    flash->SetActive(true);
    flash->SetAlpha(0.8f);
    flash->FadeTo(0, 0.4s).OnComplete(*flash, [flash = flash] { flash->SetActive(false); });
    // The flash plays even when no picture came, but then no file is written and the share sheet
    // stays closed.
    if (picture.empty()) co_return Log::Warning("There is no picture of the window to share");
    // The sheet gets only a path, so the file must be written first. Each share uses the same
    // path, and a new picture takes the place of the last.
    platform::WriteFile(ScreenshotPath(), picture);
    const PlayerProfile& own = *PlayerProfileManager::playerProfile;
    // The pending share is held in a member, as this coroutine ends here while the sheet may still
    // be open. Its result is not used.
    _share = Platform().shareSheet->Share(
        {.title = GetLocalizedString("game_name_string_value", LocalizeTableName::global),
         .text = GetLocalizedString("share_intent_description_string_value", LocalizeTableName::share_dialog,
                                    {own.playerName, Statics->GetGameSharingMarketURL()}),
         .picture = ScreenshotPath()},
        [](platform::ShareResult) {});
}

}  // namespace korvel
