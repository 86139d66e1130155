/*
 * Answers sign-in requests from a dialog in the window. A press of one of its three buttons closes
 * the dialog, stores the user on success and answers the latest caller. The caller is held weakly
 * here while the Pending takes the owning pointer.
 */
#include "app/stand_in_sign_in.h"

#include "engine/scenes.h"
#include "engine/widgets.h"
#include "net/account/social_login.h"

namespace korvel {

using platform::SignInResult;

platform::Pending StandInSignIn::Authenticate(Callback done) {
    // A dialog that is still open is reused, so a second call only changes whom the buttons
    // answer.
    if (!_dialog) OpenDialog();
    auto caller = std::make_shared<Callback>(std::move(done));
    _caller = caller;
    return platform::Pending(std::move(caller));
}

platform::Pending StandInSignIn::AuthenticateSilently(Callback done) {
    const auto result = _user.authenticated ? SignInResult::Succeeded : SignInResult::Failed;
    return platform::AnswerSoon([done = std::move(done), result] { done(result); });
}

void StandInSignIn::OpenDialog() {
    constexpr float kAboveTheWaitingOverlay = -100;
    _dialog = Scenes().SpawnKept("app/StandInSignIn.qml");
    _dialog->SetDepth(kAboveTheWaitingOverlay);
    _dialog->SetActive(true);
    Text(_dialog->Find("note"))
        .SetLocalized("account", "stand_in_note", {SocialLogin::kShortestId, SocialLogin::kPromptTimeOut});

    constexpr std::pair<const char*, SignInResult> kButtons[] = {
        {"signIn", SignInResult::Succeeded}, {"fail", SignInResult::Failed}, {"cancel", SignInResult::Cancelled}};
    for (const auto& [name, result] : kButtons) {
        Button(_dialog->Find(name)).OnClick(*_dialog, [this, result] { Finish(result); });
    }
}

void StandInSignIn::Finish(SignInResult result) {
    if (result == SignInResult::Succeeded)
        _user = {Input(_dialog->Find("identity")).GetText(), true, platform::SocialState::Online};
    // Both members are emptied before the callback runs, so a callback that signs in again opens a
    // new dialog.
    std::exchange(_dialog, {})->Destroy();
    if (const auto caller = std::exchange(_caller, {}).lock()) (*caller)(result);
}

}  // namespace korvel
