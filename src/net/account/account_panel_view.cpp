/*
 * Shows the account panel and reports what the player does on it through events. Awake ties the
 * login, new account and device list buttons to events that a listener answers, while the close
 * button is handled here. The login options and the device list take turns on the panel, and each
 * account becomes one row whose click raises an event with its id.
 */
#include "net/account/account_panel_view.h"

#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "platform/text.h"

namespace korvel {

void AccountPanelView::Awake() {
    // Only the button of the running platform is switched on; the other is not touched here.
    const Button social = Find(IsAndroid() ? "loginByGoogle" : "loginByApple");
    social->SetActive(true);
    social.OnClick(*this,
                   [this] { SocialLoginClicked(IsAndroid() ? SocialType::GooglePlayId : SocialType::AppleStoreId); });
    Button(Find("newAccount")).OnClick(*this, [this] { NewAccountClicked(); });
    Button(Find("showDeviceAccounts")).OnClick(*this, [this] { ShowDevicesClicked(); });
    Button(Find("closeDeviceAccounts")).OnClick(*this, &AccountPanelView::OnCloseDeviceListClick);
}

void AccountPanelView::OnCloseDeviceListClick() {
    BaseSoundManager::PlaySimpleClickSound();
    DisplayDeviceAccountList(false);
}

void AccountPanelView::DisplayPanel(bool state) {
    state ? CustomSceneManager::OpenDialog(&node()) : CustomSceneManager::CloseDialog(&node());
}

void AccountPanelView::DisplayDeviceAccountList(bool state) {
    _loginByDevicePanel->SetActive(state);
    _loginOptionesPanel->SetActive(!state);
}

void AccountPanelView::CreateAccountItem(const Account& account) {
    const auto id = platform::ParseInt(account.id);
    // The id is stored as text but the event carries an int. An account whose id does not parse
    // gets a log line and no row, since its click would have no number to pass on.
    if (!id) return LogAccountWarning("An account of this device has no numeric id");

    const auto row = _container.Add("net/account/PreviousAccount.qml");
    Image(row->Find("avatar")).SetSprite(SettingsBag::GetAvatar(account.avatarCode));
    Text(row->Find("playerName")).SetText(account.name);
    Text(row->Find("playerLevel")).SetLocalized("account", "level", {account.level});
    row->Find("vip")->SetActive(account.isVip);
    // The parsed id is copied into the handler, because `account` is a reference that may be gone
    // when the click comes.
    Button(row).OnClick(*this, [this, id = *id] { DeviceAccountChosen(id); });
    Find("noDeviceAccounts")->SetActive(false);
}

void AccountPanelView::DisplayAccountNotFound() {
    ToastHelper::ShowLocalizedToast("toast_user_account_not_found_string_value");
}

void AccountPanelView::DisplayTooManyAccounts() {
    ToastHelper::ShowLocalizedToast("toast_user_account_overflowed_string_value");
}

void AccountPanelView::DisplayFailToCreatAccountMessage() {
    ToastHelper::ShowLocalizedToast("toast_account_not_created");
}

}  // namespace korvel
