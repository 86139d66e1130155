/*
 * Links the current account to a social id, switches to the account that already holds that id, or
 * deletes the account. TryLinkAccount asks the server who holds the id and then links, records an
 * existing link, or opens a dialog in which the player chooses. Switching and deleting change what
 * is stored on the device first and then start over from the loading scene. The stored link flag
 * decides which widgets are shown.
 */
#include "net/account/social_account_link_presenter.h"

#include "core/data/player_profile_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/scenes.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

using ToastHelper::ShowLocalizedToast;

// Links are kept under the Google commands on both platforms.
constexpr SocialType kSocialType = SocialType::GooglePlayId;
constexpr auto kFailure = "toast_account_loading_error_string_value";

// The loading scene connects afresh, with whatever account is stored by then.
void StartOver() {
    // The stored account must be in its final state before this runs, because the loading scene
    // works with what it finds.
    NetworkManager::Instance()->DestroyRealtimeInstance();
    CustomSceneManager::ClearStack();
    Scenes().Load(SceneNames::Loading);
}

}  // namespace

void SocialAccountLinkPresenter::Awake() {
    _connect.OnClick(*this, [this] { Begin(TryLinkAccount()); });
    _delete.OnClick(*this, &SocialAccountLinkPresenter::DisplayDeleteDialog);
}

void SocialAccountLinkPresenter::ShowLinkState() {
    // The connect button and the linked mark read the same flag in opposite senses, so one of them
    // is shown at a time.
    _connect->SetActive(!AccountManager::IsSocialLinked());
    _linked->SetActive(AccountManager::IsSocialLinked());
    _delete->SetActive(Statics->DeleteAccountIsActive);
}

void SocialAccountLinkPresenter::MarkLinked() {
    // The flag is stored first, because ShowLinkState reads it back to choose the widgets.
    AccountManager::MarkSocialLinked();
    ShowLinkState();
}

void SocialAccountLinkPresenter::DisplayLinkOptions(const Account& other) {
    const std::string& ownName = PlayerProfileManager::playerProfile->playerName;
    _linkOptions = OpenDialog("LinkOptionsDialog");
    // The platform is passed as an argument of the text, so one key can serve both platforms.
    Text(_linkOptions->Find("title")).SetLocalized("account", "link_title", {IsAndroid()});
    Text(_linkOptions->Find("header")).SetLocalized("account", "link_header", {other.name});
    Text(_linkOptions->Find("moveDescription"))
        .SetLocalized("account", "link_move_description", {IsAndroid(), other.name, ownName});
    Text(_linkOptions->Find("switchDescription")).SetLocalized("account", "link_switch_description", {other.name});
    Button(_linkOptions->Find("linkCurrentAccount")).OnClick(*this, [this] { Begin(LinkToCurrentAccount()); });
    Button(_linkOptions->Find("switchAccount")).OnClick(*this, [this] { Begin(LoginToLinkedAccount()); });
}

void SocialAccountLinkPresenter::DisplayDeleteDialog() {
    BaseSoundManager::PlaySimpleClickSound();
    const auto dialog = OpenDialog("DeleteAccountDialog");
    const Input confirmation = dialog->Find("confirmation");
    const Button confirm = dialog->Find("confirmDelete");
    // The comparison is exact, so "confirm" or "CONFIRM " with a space keeps the button disabled.
    // The widgets are captured by copy, since the handler runs long after this method has
    // returned.
    confirmation.Edited().Add(*dialog, [=] { confirm->SetInteractable(confirmation.GetText() == "CONFIRM"); });
    confirm.OnClick(*this, [this] { Begin(DeleteAccount()); });
}

Task<> SocialAccountLinkPresenter::TryLinkAccount() {
    // An empty holder means that the request failed, and an account that does not validate means
    // that nobody holds the id, so it can be linked at once. If the player's id is 42, a holder
    // "42" only needs the link recorded here, while a holder "57" brings up the choice.
    const auto holder = (co_await BehindOverlay(_account->GetAccountBySocialId(kSocialType))).result;
    if (!holder) {
        DisplayLoginFailedDialog();
    } else if (!AccountManager::ValidateAccount(*holder)) {
        // Awaited directly and not passed to Begin, because this code already runs inside a flow
        // that Begin started.
        co_await LinkToCurrentAccount();
    } else if (platform::ParseInt(holder->id) == PlayerProfileManager::playerProfile->playerId) {
        MarkLinked();
    } else {
        DisplayLinkOptions(*holder);
    }
}

Task<> SocialAccountLinkPresenter::LinkToCurrentAccount() {
    const auto [linked, timedOut] = co_await BehindOverlay(_account->LinkSocialIdToAccount(kSocialType));
    if (timedOut) ShowLocalizedToast("toast_connection_error_string_value");
    if (!linked) co_return DisplayLoginFailedDialog();
    // The server answered but did not link, which is told apart from a request that gave no
    // result.
    if (!*linked) co_return ShowLocalizedToast(kFailure);

    ShowLocalizedToast(IsAndroid() ? "toast_account_registered_on_google_play_string_value"
                                   : "toast_account_registered_on_apple_string_value",
                       true);
    // The dialog is there only if another account held the id; a free id is linked without it. It
    // is closed only after success, so after a failure the player can still pick either option.
    if (_linkOptions) CustomSceneManager::CloseDialog(_linkOptions);
    MarkLinked();
}

Task<> SocialAccountLinkPresenter::LoginToLinkedAccount() {
    const auto restored = (co_await BehindOverlay(_account->CatchLoginDataUsingSocial(kSocialType))).result;
    // A missing result and an answer of false are treated alike here: nothing is marked and the
    // current scene goes on.
    if (!restored.value_or(false)) co_return ShowLocalizedToast(kFailure);
    // Only the flag is set, without MarkLinked, because the scene with these widgets is about to
    // be replaced.
    AccountManager::MarkSocialLinked();
    StartOver();
}

Task<> SocialAccountLinkPresenter::DeleteAccount() {
    const auto deleted = (co_await BehindOverlay(_account->DeleteAcount())).result;
    if (!deleted.value_or(false)) co_return ShowLocalizedToast(kFailure);
    ShowLocalizedToast("toast_account_deleted", true);
    // Wiped only after the server has confirmed the deletion, so a failed request leaves the
    // player's account on the device. It must come before StartOver, or the loading scene would
    // find the deleted account.
    AccountManager::WipeStoredData();
    StartOver();
}

}  // namespace korvel
