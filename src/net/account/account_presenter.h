// The panel that asks a device without an account how to go on: a new account, a social one, or an earlier one.
#pragma once

#include "engine/widgets.h"
#include "net/account/account_flow.h"
#include "net/account/account_manager.h"

namespace korvel {

// Belongs on AccountPanel.qml. The panel stays open until an account is stored.
class AccountPresenter final : public AccountScreen {
private:
    void Awake() override;

    void DisplayAccountPanel();
    void ClosePanel();
    void Withdraw();
    void DisplayDeviceAccountList(bool state);
    void CreateAccountItem(const Account& account);

    Task<> RequestNewAccount();
    Task<> LoginWithSocialId(SocialType socialType);
    Task<bool> RestoreOrSignUp(SocialType socialType);
    Task<> DisplayDeviceList();
    Task<> LoginWithUserID(int id);

    Ref<AccountManager> _accountManager = node().Attach<AccountManager>();
    Ref<Node> _loginOptionesPanel = Find("loginOptions");
    Ref<Node> _loginByDevicePanel = Find("deviceAccounts");
    Layout _container = Find("deviceAccounts/content");
    bool _catched = false;  // The device's accounts have been fetched.
    bool _isAccountsCountOverflow = false;
};

}  // namespace korvel
