#include "entry/account/social_account_link_view.h"

#include "core/data/player_profile_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "entry/account/social_account_link_presenter.h"
#include "platform/text.h"

namespace korvel {
namespace {

// In the player's language, so that it can be typed on the player's keyboard.
std::string ConfirmationWord() {
    return Strings().Get("account", "delete_word");
}

}  // namespace

void SocialAccountLinkView::Awake() {
    btnConnectToGooglePlay.OnClick(*this, &SocialAccountLinkView::OnClickTryLinkAccount);
    btnConnectToApple.OnClick(*this, &SocialAccountLinkView::OnClickTryLinkAccount);
    _btnDelete.OnClick(*this, &SocialAccountLinkView::OnClickRequestToDeleteAccount);
}

void SocialAccountLinkView::OnEnable() {
    _btnDelete->SetActive(Statics->DeleteAccountIsActive);
}

void SocialAccountLinkView::EnableConnectButton(bool state) {
    (IsAndroid() ? btnConnectToGooglePlay : btnConnectToApple)->SetActive(state);
    _linked->SetActive(!state);
}

void SocialAccountLinkView::DisplayLinkOptions(const Account& other) {
    socialAccountPanel = OpenDialog("LinkOptionsDialog");
    SetLinkOptions(other, IsAndroid());
    Button(socialAccountPanel->Find("linkCurrentAccount"))
        .OnClick(*this, &SocialAccountLinkView::OnClickLinkCurrentAccount);
    Button(socialAccountPanel->Find("switchAccount"))
        .OnClick(*this, &SocialAccountLinkView::OnClickLinkRestorePreviouslyLinkedAccount);
}

void SocialAccountLinkView::SetLinkOptions(const Account& account, bool isAndroidPlatform) {
    const Text dialogTitleText = socialAccountPanel->Find("title");
    const Text headerText = socialAccountPanel->Find("header");
    const Text overrideLinkDescription = socialAccountPanel->Find("moveDescription");
    const Text linkThisAccountDescription = socialAccountPanel->Find("switchDescription");
    const std::string& ownName = PlayerProfileManager::playerProfile->playerName;
    dialogTitleText.SetLocalized("account", "link_title", {isAndroidPlatform});
    headerText.SetLocalized("account", "link_header", {account.name});
    overrideLinkDescription.SetLocalized("account", "link_move_description",
                                         {isAndroidPlatform, account.name, ownName});
    linkThisAccountDescription.SetLocalized("account", "link_switch_description", {account.name});
}

void SocialAccountLinkView::CloseLinkOptions() {
    if (socialAccountPanel) CustomSceneManager::CloseDialog(socialAccountPanel);
}

void SocialAccountLinkView::OnClickTryLinkAccount() {
    _presenter.Begin(_presenter.TryLinkAccount());
}

void SocialAccountLinkView::OnClickLinkCurrentAccount() {
    _presenter.Begin(_presenter.LinkToCurrentAccount(true));
}

void SocialAccountLinkView::OnClickLinkRestorePreviouslyLinkedAccount() {
    _presenter.Begin(_presenter.LoginToLinkedAccount());
}

void SocialAccountLinkView::OnClickRequestToDeleteAccount() {
    BaseSoundManager::PlaySimpleClickSound();
    const auto deleteAccountDialog = OpenDialog("DeleteAccountDialog");
    txtUserConfrimAccountDeleting = deleteAccountDialog->Find("confirmation");
    btnConfirmDeleteAccount = deleteAccountDialog->Find("confirmDelete");
    Text(deleteAccountDialog->Find("instruction")).SetLocalized("account", "delete_instruction", {ConfirmationWord()});
    txtUserConfrimAccountDeleting.Edited().Add(*this, [this] { OnUserConfrimAccountInputeFieldValueChanged(); });
    btnConfirmDeleteAccount.OnClick(*this, &SocialAccountLinkView::OnClickConfrimDeleteAccount);
}

void SocialAccountLinkView::OnUserConfrimAccountInputeFieldValueChanged() {
    btnConfirmDeleteAccount->SetInteractable(txtUserConfrimAccountDeleting.GetText() == ConfirmationWord());
}

void SocialAccountLinkView::OnClickConfrimDeleteAccount() {
    const bool isConfirmed =
        platform::ToLower(txtUserConfrimAccountDeleting.GetText()) == platform::ToLower(ConfirmationWord());
    if (Statics->DeleteAccountIsActive && isConfirmed) _presenter.Begin(_presenter.DeleteAccount());
}

void SocialAccountLinkView::DisplaySuccessfulLinkingMessage() {
    ToastHelper::ShowLocalizedToast(IsAndroid() ? "toast_account_registered_on_google_play_string_value"
                                                : "toast_account_registered_on_apple_string_value",
                                    true);
}

void SocialAccountLinkView::DisplayFailureMessage() {
    ToastHelper::ShowLocalizedToast("toast_account_loading_error_string_value");
}

void SocialAccountLinkView::DisplayDeletedMessage() {
    ToastHelper::ShowLocalizedToast("toast_account_deleted", true);
}

}  // namespace korvel
