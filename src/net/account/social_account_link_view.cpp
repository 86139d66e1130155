/*
 * Shows the link and delete widgets and passes the player's decisions on as events, without
 * sending a request itself. A click on connect is passed on at once, while a click on delete first
 * opens a dialog, whose confirm button raises the event. The dialog with the link options is
 * remembered when it opens, so that the listener can have it closed once the link is made.
 */
#include "net/account/social_account_link_view.h"

#include "core/data/player_profile_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"

namespace korvel {

void SocialAccountLinkView::Awake() {
    _btnConnect.OnClick(*this, [this] { ConnectClicked(); });
    _btnDelete.OnClick(*this, &SocialAccountLinkView::OnClickRequestToDeleteAccount);
}

void SocialAccountLinkView::OnEnable() {
    // Only the delete button is refreshed on enabling. The connect button and the linked mark stay
    // as EnableConnectButton last left them, so the listener has to call it when the link state
    // changes.
    _btnDelete->SetActive(Statics->DeleteAccountIsActive);
}

void SocialAccountLinkView::EnableConnectButton(bool state) {
    _btnConnect->SetActive(state);
    _linked->SetActive(!state);
}

void SocialAccountLinkView::DisplayLinkOptions(const Account& other) {
    const std::string& ownName = PlayerProfileManager::playerProfile->playerName;
    // Kept in the member for CloseLinkOptions, which may be called long after this method has
    // returned.
    const auto dialog = _socialAccountPanel = OpenDialog("LinkOptionsDialog");
    Text(dialog->Find("title")).SetLocalized("account", "link_title", {IsAndroid()});
    Text(dialog->Find("header")).SetLocalized("account", "link_header", {other.name});
    Text(dialog->Find("moveDescription"))
        .SetLocalized("account", "link_move_description", {IsAndroid(), other.name, ownName});
    Text(dialog->Find("switchDescription")).SetLocalized("account", "link_switch_description", {other.name});
    // Both buttons only raise their event. Nothing in these handlers closes the dialog, so it can
    // stay open while the request runs.
    Button(dialog->Find("linkCurrentAccount")).OnClick(*this, [this] { LinkCurrentAccountClicked(); });
    Button(dialog->Find("switchAccount")).OnClick(*this, [this] { RestoreLinkedAccountClicked(); });
}

void SocialAccountLinkView::CloseLinkOptions() {
    // The reference is empty if the options were never shown, as when an id is linked without a
    // choice.
    if (_socialAccountPanel) CustomSceneManager::CloseDialog(_socialAccountPanel);
}

void SocialAccountLinkView::OnClickRequestToDeleteAccount() {
    BaseSoundManager::PlaySimpleClickSound();
    const auto dialog = OpenDialog("DeleteAccountDialog");
    const Input confirmation = dialog->Find("confirmation");
    const Button confirm = dialog->Find("confirmDelete");
    // Runs at each edit and compares the whole text, case included: "CONFIRM" enables the button,
    // and deleting one letter disables it again.
    confirmation.Edited().Add(*dialog, [=] { confirm->SetInteractable(confirmation.GetText() == "CONFIRM"); });
    // DeleteConfirmed is raised here alone, so a listener can take it as the player's final word.
    confirm.OnClick(*this, [this] { DeleteConfirmed(); });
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
