/*
 * Takes a typed referral code, checks its shape on the device and sends it to the server, then
 * turns the server's status word into a toast, a reward or a closed dialog. A submitted text is
 * trimmed and passed through ObjectionTo; a code without an objection puts up the waiting panel
 * and goes out. The answer arrives separately through HandleResponse.
 */
#include "lobby/main_menu/referral_dialog.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "lobby/main_menu/menu_common.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

using enum UserOnBoardingFunnelEvent;

// The bytes of a multi-byte UTF-8 character fall outside this range whether char is signed or not,
// so digits of other scripts do not count.
bool IsLatinDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The toast that refuses a code, or null. A code is a letter and a player's id.
const char* ObjectionTo(std::string_view code) {
    // Comes first so that text in another script gets the keyboard hint rather than "incorrect".
    // all_of holds for an empty text, which therefore falls through to the next check.
    if (!std::ranges::all_of(code, [](char c) { return IsLatinLetter(c) || IsLatinDigit(c); })) {
        return "toast_set_phone_keyboard_to_english_string_value";
    }
    if (code.empty()) return "toast_enter_referral_code_string_value";
    // "a7" passes; "77" and "ab7" do not. The size is tested first because code[1] does not exist
    // in a code of one character.
    if (code.size() < 2 || !IsLatinLetter(code[0]) || !IsLatinDigit(code[1])) {
        return "toast_incorrect_referral_code_string_value";
    }
    return nullptr;
}

}  // namespace

void ReferralDialog::Awake() {
    menu::OnSubmit(InputFiendInviteCode, Find("send"), *this, [this] { OnBtnSendInviteCode_Click(); });
    Button(Find("skip")).OnClick(*this, &ReferralDialog::OnBtnCancelSendInviteCode_Click);
}

void ReferralDialog::Open() {
    Text(Find("hint")).SetLocalized(LocalizeTableName::main_menu, "referral_hint", {Statics->InvitedFriendCoinReward});
    CustomSceneManager::OpenDialog(&node());
    AnalyticsManager::BackfillUpTo(LoadInvitePanel);
}

void ReferralDialog::OnBtnSendInviteCode_Click() {
    AnalyticsManager::SendOnboardingFunnelEvents({ClickInvitePanelYesBT, CloseInvitePanel});
    const std::string code = platform::Trim(InputFiendInviteCode.GetText());
    // A refusal ends here with the dialog still open, so the player can correct the text.
    if (const char* toast = ObjectionTo(code)) return ToastHelper::ShowLocalizedToast(toast);
    WaitingPanel::DisplayWaitingDialog(true);
    NetworkManager::Instance()->SendInviteCodeRequest(code);
}

// Skipping reports and closes: no code is sent and the profile's isInvited stays as it was.
void ReferralDialog::OnBtnCancelSendInviteCode_Click() {
    AnalyticsManager::SendOnboardingFunnelEvents({ClickInvitePanelNoBT, CloseInvitePanel});
    menu::OnBtnClose_Click(&node());
}

// "invitedBefore" closes the dialog, while "error" and "wrong" leave it open for another try. A
// status outside these four changes nothing.
void ReferralDialog::HandleResponse(std::string_view status) {
    if (status == "success") {
        menu::ChangeCoinAfterParticle(&node());
        menu::Profile().isInvited = true;
        menu::ReportCoinsGained(Statics->InvitedFriendCoinReward, "reward", "invitedFriend");
    } else if (status == "invitedBefore") {
        ToastHelper::ShowLocalizedToast("toast_another_referral_code_registered_for_device_string_value");
        CustomSceneManager::CloseDialog(&node());
    } else if (status == "error") {
        ToastHelper::ShowLocalizedToast("toast_error_occurred_string_value");
    } else if (status == "wrong") {
        ToastHelper::ShowLocalizedToast("toast_invalid_invitation_code_string_value");
    }
}

}  // namespace korvel
