/*
 * Decides when the account panel is shown, and runs the sign-in flows behind its buttons. Network
 * events open the panel when account data is missing or refused, and withdraw it while there is no
 * connection. A flow waits behind the overlay for an outcome, then closes the panel or has the
 * view show a message. Two flags outlast the flows: one keeps the device list from being fetched
 * again, the other stops further requests for a new account.
 */
#include "entry/account/account_presenter.h"

#include "core/analytics/analytics_manager.h"
#include "net/network_manager.h"

namespace korvel {

void AccountPresenter::Awake() {
    NetworkManager& network = *NetworkManager::Instance();
    network.MissingAccountData.Add(*this, &AccountPresenter::DisplayAccountPanel);
    network.StoredAccountRefused.Add(*this, &AccountPresenter::OfferAnotherWayIn);
    // Without a connection its requests would wait for ever. The next connection opens it again.
    network.DetectConnectionProblem.Add(*this, [this](NetworkManager::ConnectionProblem) { Withdraw(); });
    network.TryingAddressProvider.Add(*this, [this](const IAddressProvider&) { Withdraw(); });
}

void AccountPresenter::Withdraw() {
    // Stopped before the panel closes, so that a late reply cannot act on a panel already
    // withdrawn.
    Abandon();
    _view->DisplayPanel(false);
}

// The refused account stays stored until the player has chosen, so a later start can still try it.
void AccountPresenter::OfferAnotherWayIn() {
    const bool isPasswordLost = AccountManager::ReadAccountData(NetworkManager::IsTestSet()).password.empty();
    _view->DisplayRefusal(isPasswordLost);
    DisplayAccountPanel();
    // Such an account is most likely one of this device's, and its recovery issues a new password.
    if (isPasswordLost) BeginUnasked(DisplayDeviceList());
}

Task<> AccountPresenter::RequestNewAccount() {
    // Set by the reply to an earlier request; from then on the answer is given without asking the
    // server.
    if (isAccountsCountOverflow) co_return _view->DisplayTooManyAccounts();
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::ClickEnterNewUser);

    const auto [account, timedOut] = co_await BehindOverlay(_accountManager->SignUpAndCatchAccountData());
    if (timedOut) _view->DisplayTimeoutError();
    if (!account) co_return;
    isAccountsCountOverflow = account->isAccountsCountOverflow;
    if (isAccountsCountOverflow) co_return;
    // Checked before the panel closes, so after an account that fails the player can still choose
    // another way in.
    if (!AccountManager::ValidateAccount(*account)) co_return _view->DisplayFailToCreatAccountMessage();
    _view->DisplayPanel(false);
}

Task<> AccountPresenter::LoginWithSocialId(SocialType socialType) {
    // There are three results: none after an error, false when the account was neither restored
    // nor created, true on success. Hence `!stored` and `*stored` ask different questions.
    const auto [stored, timedOut] = co_await BehindOverlay(RestoreOrSignUp(socialType));
    if (timedOut) co_return _view->DisplayTimeoutError();
    if (!stored) co_return _view->DisplayLoginFailedDialog();
    *stored ? _view->DisplayPanel(false) : _view->DisplaySocialAccountNotFound();
}

// Signs up only when the first call answers false. If it throws, the exception goes straight to
// BehindOverlay, so a lost connection does not lead to a new account.
Task<bool> AccountPresenter::RestoreOrSignUp(SocialType socialType) {
    if (co_await _accountManager->CatchLoginDataUsingSocial(socialType)) co_return true;
    co_return co_await _accountManager->SignUpWithSocialIdAndCatchAccountData(socialType);
}

Task<> AccountPresenter::DisplayDeviceList() {
    // A failed fetch leaves the flag unset, so the next tap asks again.
    if (!_catched) co_await CreateAssociatedDevicesList();
    if (_catched) _view->DisplayDeviceAccountList(true);
}

Task<> AccountPresenter::CreateAssociatedDevicesList() {
    const auto [reply, timedOut] = co_await BehindOverlay(_accountManager->GetAssociatedAccountsToDeviceId());
    if (timedOut) _view->DisplayTimeoutError();
    if (!reply) co_return;
    // Set for an empty reply too. Fetching again after a success would add every row a second
    // time, as nothing here clears the list.
    _catched = true;
    if (reply->accounts.empty()) _view->DisplayNoAccountWithDeviceFoundDialog();
    for (const Account& account : reply->accounts) _view->CreateAccountItem(account);
}

Task<> AccountPresenter::LoginWithUserID(int id) {
    Log::Info("[AccountSystem] LoginWithUserID==> {}", id);
    const auto [restored, timedOut] = co_await BehindOverlay(_accountManager->LoginByUserId(id, Platform().device.id));
    if (timedOut) _view->DisplayTimeoutError();
    if (restored) *restored ? _view->DisplayPanel(false) : _view->DisplayNoAccountWithDeviceFoundDialog();
}

}  // namespace korvel
