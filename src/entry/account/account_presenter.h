// The panel that asks a device without a usable account how to go on: a new account, a social one, or an earlier one.
#pragma once

#include "entry/account/account_panel_view.h"
#include "net/account/account_manager.h"

namespace korvel {

// Belongs on AccountPanel.qml. The panel stays open until an account is stored.
class AccountPresenter final : public AccountFlows {
public:
    Task<> RequestNewAccount();
    Task<> LoginWithSocialId(SocialType socialType);
    Task<> DisplayDeviceList();
    void RiseLoginWithUserID(int id) { Begin(LoginWithUserID(id)); }

private:
    void Awake() override;
    void DisplayAccountPanel() { _view->DisplayPanel(true); }
    void OfferAnotherWayIn();
    void Withdraw();

    Task<bool> RestoreOrSignUp(SocialType socialType);
    Task<> CreateAssociatedDevicesList();
    Task<> LoginWithUserID(int id);

    Ref<AccountPanelView> _view = node().Attach<AccountPanelView>(*this);
    Ref<AccountManager> _accountManager = node().Attach<AccountManager>();
    bool _catched = false;  // The device's accounts have been fetched.
    bool isAccountsCountOverflow = false;
};

}  // namespace korvel
