/*
 * Connects the buttons of the account panel to the presenter's flows, and shows what those flows
 * report. A tap creates a flow and hands it to the presenter to run; the flow answers by calling
 * the display methods, which open or close the panel, fill the device list or show a toast.
 * Closing the device list needs no flow and is handled here.
 */
#include "entry/account/account_panel_view.h"

#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "entry/account/account_presenter.h"
#include "platform/text.h"

namespace korvel {

void PreviousAccount::InitializeRow(const Account& data, std::function<void()> action) {
    imgAvatar.SetSprite(SettingsBag::GetAvatar(data.avatarCode));
    txtPlayerName.SetText(data.name);
    // The level is an argument of a localised text, so it survives a change of language; the name
    // above is plain text and stays as it is.
    txtPlayerLevel.SetLocalized("account", "level", {data.level});
    imgVip->SetActive(data.isVip);
    btnSelect.OnClick(*this, std::move(action));
}

void AccountPanelView::Awake() {
    (IsAndroid() ? loginByGoogle : loginByApple)->SetActive(true);
    // Both buttons are connected on either platform; the line above activates just the one that
    // belongs to it.
    loginByGoogle.OnClick(*this, &AccountPanelView::OnGooglesingClicked);
    loginByApple.OnClick(*this, &AccountPanelView::OnAppleLoginClicked);
    Button(Find("newAccount")).OnClick(*this, &AccountPanelView::OnNewAccountClick);
    Button(Find("showDeviceAccounts")).OnClick(*this, &AccountPanelView::OnShowDevicesClicked);
    Button(Find("closeDeviceAccounts")).OnClick(*this, &AccountPanelView::OnCloseDeviceListClick);
}

// No other part of the loading scene answers the back key. Over the panel, a dialog or the overlay has it.
void AccountPanelView::Update() {
    // With the list closed the key does nothing here, so it cannot dismiss the panel itself.
    if (BackKeyPressed() && loginByDevicePanel->IsActive() && CustomSceneManager::IsTopDialog(loginPanel) &&
        !WaitingPanel::IsDisplayed()) {
        OnCloseDeviceListClick();
    }
}

void AccountPanelView::OnNewAccountClick() {
    presenter.Begin(presenter.RequestNewAccount());
}

void AccountPanelView::OnGooglesingClicked() {
    presenter.Begin(presenter.LoginWithSocialId(SocialType::GooglePlayId));
}

void AccountPanelView::OnAppleLoginClicked() {
    presenter.Begin(presenter.LoginWithSocialId(SocialType::AppleStoreId));
}

void AccountPanelView::OnShowDevicesClicked() {
    presenter.Begin(presenter.DisplayDeviceList());
}

void AccountPanelView::OnCloseDeviceListClick() {
    // The other buttons get this sound from Begin, which is not used here. A flow that is still
    // running is not stopped either.
    BaseSoundManager::PlaySimpleClickSound();
    DisplayDeviceAccountList(false);
}

void AccountPanelView::DisplayPanel(bool state) {
    state ? CustomSceneManager::OpenDialog(loginPanel) : CustomSceneManager::CloseDialog(loginPanel);
}

void AccountPanelView::DisplayRefusal(bool isPasswordLost) {
    refusal.SetLocalized("account", isPasswordLost ? "refused_lost_password" : "refused_account");
    refusal->SetActive(true);
}

void AccountPanelView::DisplayDeviceAccountList(bool state) {
    loginByDevicePanel->SetActive(state);
    // The two panels take turns: after each call one is active and the other is not.
    loginOptionesPanel->SetActive(!state);
}

void AccountPanelView::CreateAccountItem(const Account& account) {
    // Signing in takes the id as a number. It is parsed before the row is made, so an account with
    // an id such as "abc" is logged and leaves no row that could not be used.
    const auto id = platform::ParseInt(account.id);
    if (!id) return LogAccountWarning("An account of this device has no numeric id");

    const auto row = container.Add("entry/account/PreviousAccount.qml")->Attach<PreviousAccount>();
    // The id is captured by value because the row outlives the reply that holds the account.
    row->InitializeRow(account, [this, id = *id] { presenter.RiseLoginWithUserID(id); });
    // Reached only once a row exists, so a reply in which no id is numeric leaves this item as it
    // was.
    Find("noDeviceAccounts")->SetActive(false);
}

void AccountPanelView::DisplayNoAccountWithDeviceFoundDialog() {
    ToastHelper::ShowLocalizedToast("toast_user_account_not_found_string_value");
}

void AccountPanelView::DisplayTooManyAccounts() {
    ToastHelper::ShowLocalizedToast("toast_user_account_overflowed_string_value");
}

void AccountPanelView::DisplayFailToCreatAccountMessage() {
    ToastHelper::ShowLocalizedToast("toast_account_not_created");
}

}  // namespace korvel
