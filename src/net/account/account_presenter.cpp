/*
 * Runs the account panel: it opens when the network reports missing account data and closes when a
 * flow has obtained an account. The login, new account and device list buttons start coroutines
 * through Begin. Each awaits its request behind an overlay and receives a result with a timeout
 * flag; a failure shows a message and leaves the panel open for another try. Two flags outlive the
 * flows: one keeps the device list from being fetched twice, the other remembers that the account
 * limit was reached.
 */
#include "net/account/account_presenter.h"

#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "net/network_manager.h"
#include "platform/text.h"
#include "shop/analytics/analytics_manager.h"

namespace korvel {
namespace {

using ToastHelper::ShowLocalizedToast;

constexpr auto kAccountNotFound = "toast_user_account_not_found_string_value";
constexpr auto kTooManyAccounts = "toast_user_account_overflowed_string_value";
constexpr auto kConnectionError = "toast_connection_error_string_value";
constexpr auto kErrorOccurred = "toast_error_occurred_string_value";

// Serves the flows whose result is empty: a timeout is put down to the connection, and other
// failures get the general message.
void ReportError(bool timedOut) {
    ShowLocalizedToast(timedOut ? kConnectionError : kErrorOccurred);
}

}  // namespace

void AccountPresenter::Awake() {
    NetworkManager& network = *NetworkManager::Instance();
    network.MissingAccountData.Add(*this, &AccountPresenter::DisplayAccountPanel);
    // Without a connection its requests would wait for ever. The next connection opens it again.
    network.DetectConnectionProblem.Add(*this, &AccountPresenter::Withdraw);
    // The lambda is there to drop the address argument, which Withdraw does not take.
    network.TryingAddressProvider.Add(*this, [this](const IAddressProvider&) { Withdraw(); });

    const Button social = Find(IsAndroid() ? "loginByGoogle" : "loginByApple");
    social->SetActive(true);
    social.OnClick(
        *this, [this] { Begin(LoginWithSocialId(IsAndroid() ? SocialType::GooglePlayId : SocialType::AppleStoreId)); });
    Button(Find("newAccount")).OnClick(*this, [this] { Begin(RequestNewAccount()); });
    Button(Find("showDeviceAccounts")).OnClick(*this, [this] { Begin(DisplayDeviceList()); });
    Button(Find("closeDeviceAccounts")).OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        DisplayDeviceAccountList(false);
    });
}

void AccountPresenter::DisplayAccountPanel() {
    CustomSceneManager::OpenDialog(&node());
}

void AccountPresenter::ClosePanel() {
    CustomSceneManager::CloseDialog(&node());
}

void AccountPresenter::Withdraw() {
    Abandon();
    ClosePanel();
}

void AccountPresenter::DisplayDeviceAccountList(bool state) {
    _loginByDevicePanel->SetActive(state);
    _loginOptionesPanel->SetActive(!state);
}

void AccountPresenter::CreateAccountItem(const Account& account) {
    const auto id = platform::ParseInt(account.id);
    // LoginWithUserID takes a number, so an account whose id does not parse is logged and gets no
    // row.
    if (!id) return LogAccountWarning("An account of this device has no numeric id");

    const auto row = _container.Add("net/account/PreviousAccount.qml");
    Image(row->Find("avatar")).SetSprite(SettingsBag::GetAvatar(account.avatarCode));
    Text(row->Find("playerName")).SetText(account.name);
    Text(row->Find("playerLevel")).SetLocalized("account", "level", {account.level});
    row->Find("vip")->SetActive(account.isVip);
    // The handler keeps its own copy of the number, because `account` refers to an element of a
    // reply that is gone by the time of the click.
    Button(row).OnClick(*this, [this, id = *id] { Begin(LoginWithUserID(id)); });
    Find("noDeviceAccounts")->SetActive(false);
}

Task<> AccountPresenter::RequestNewAccount() {
    // Once a reply has set this flag, later clicks are answered here without a request. This
    // return also keeps the assignment below from being reached again, so the flag stays set as
    // long as the presenter lives.
    if (_isAccountsCountOverflow) co_return ShowLocalizedToast(kTooManyAccounts);
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::ClickEnterNewUser);

    const auto [account, timedOut] = co_await BehindOverlay(_accountManager->SignUpAndCatchAccountData());
    if (!account) co_return ReportError(timedOut);
    _isAccountsCountOverflow = account->isAccountsCountOverflow;
    // Tested before the account is validated, so that reaching the limit gets its own message and
    // not the one for a failed creation.
    if (_isAccountsCountOverflow) co_return ShowLocalizedToast(kTooManyAccounts);
    if (!AccountManager::ValidateAccount(*account)) co_return ShowLocalizedToast("toast_account_not_created");
    ClosePanel();
}

Task<> AccountPresenter::LoginWithSocialId(SocialType socialType) {
    // The result has two layers. Empty means that the flow failed, false means that it ended
    // without an account, and true means that one was obtained. The timeout is tested first,
    // because otherwise it would end in the dialog for a failed login.
    const auto [stored, timedOut] = co_await BehindOverlay(RestoreOrSignUp(socialType));
    if (timedOut) co_return ShowLocalizedToast(kConnectionError);
    if (!stored) co_return DisplayLoginFailedDialog();
    if (!*stored) co_return ShowLocalizedToast(kAccountNotFound);
    ClosePanel();
}

Task<bool> AccountPresenter::RestoreOrSignUp(SocialType socialType) {
    // Sign-up is tried only after a look-up that ended with false. If the look-up throws, the
    // exception leaves this coroutine at once, so a failed look-up does not lead to a new account.
    if (co_await _accountManager->CatchLoginDataUsingSocial(socialType)) co_return true;
    co_return co_await _accountManager->SignUpWithSocialIdAndCatchAccountData(socialType);
}

Task<> AccountPresenter::DisplayDeviceList() {
    // Later clicks skip the fetch and just show the list again, which also keeps the rows from
    // being added twice.
    if (!_catched) {
        const auto [reply, timedOut] = co_await BehindOverlay(_accountManager->GetAssociatedAccountsToDeviceId());
        if (!reply) co_return ReportError(timedOut);
        // Set only once a reply is there, so a failed fetch is repeated at the next click. An
        // empty reply counts as fetched: its toast appears once, and after that the list opens
        // without a request.
        _catched = true;
        if (reply->accounts.empty()) ShowLocalizedToast(kAccountNotFound);
        for (const Account& account : reply->accounts) CreateAccountItem(account);
    }
    DisplayDeviceAccountList(true);
}

Task<> AccountPresenter::LoginWithUserID(int id) {
    Log::Info("[AccountSystem] LoginWithUserID==> {}", id);
    const auto [restored, timedOut] = co_await BehindOverlay(_accountManager->LoginByUserId(id, Platform().device.id));
    // An empty result is a failed request, while a result of false is an answer that no account
    // was restored; the two get different messages.
    if (!restored) co_return ReportError(timedOut);
    if (!*restored) co_return ShowLocalizedToast(kAccountNotFound);
    ClosePanel();
}

}  // namespace korvel
