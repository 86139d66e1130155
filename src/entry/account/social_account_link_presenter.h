// Ties the account to the phone's social id, so that another device can restore it, and deletes the account.
#pragma once

#include "entry/account/social_account_link_view.h"
#include "net/account/account_manager.h"

namespace korvel {

// Belongs on AccountLinkPanel.qml, a column of buttons for the settings of any scene that talks to the server:
// `Find("accountLinkPanel")->Attach<SocialAccountLinkPresenter>()`. It brings its own dialogs.
class SocialAccountLinkPresenter final : public AccountFlows {
public:
    Task<> TryLinkAccount();
    Task<> LinkToCurrentAccount(bool isFromOptions);
    Task<> LoginToLinkedAccount();
    Task<> DeleteAccount();

private:
    void OnEnable() override;
    void MarkLinked();

    Ref<SocialAccountLinkView> _view = node().Attach<SocialAccountLinkView>(*this);
    Ref<AccountManager> _account = node().Attach<AccountManager>();
};

}  // namespace korvel
