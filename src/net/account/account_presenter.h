// The panel that asks a device without an account how to go on: a new account, a social one, or an earlier one.
#pragma once

#include "net/account/account_manager.h"
#include "net/account/account_panel_view.h"

namespace korvel {

// Belongs on AccountPanel.qml. The panel stays open until an account is stored.
class AccountPresenter final : public AccountFlows {
private:
    void Awake() override;
    void Withdraw();

    Task<> RequestNewAccount();
    Task<> LoginWithSocialId(SocialType socialType);
    Task<bool> RestoreOrSignUp(SocialType socialType);
    Task<> DisplayDeviceList();
    Task<> LoginWithUserID(int id);

    Ref<AccountPanelView> _view = node().Attach<AccountPanelView>();
    Ref<AccountManager> _accountManager = node().Attach<AccountManager>();
    bool _catched = false;  // The device's accounts have been fetched.
    bool _isAccountsCountOverflow = false;
};

}  // namespace korvel
