// Ties the account to the phone's social id, so that another device can restore it, and deletes the account.
#pragma once

#include "engine/widgets.h"
#include "net/account/account_flow.h"
#include "net/account/account_manager.h"

namespace korvel {

// Belongs on AccountLinkPanel.qml, a column of buttons for the settings of any scene that talks to the server:
// `Find("accountLinkPanel")->Attach<SocialAccountLinkPresenter>()`. It brings its own dialogs.
class SocialAccountLinkPresenter final : public AccountScreen {
private:
    void Awake() override;
    void OnEnable() override { ShowLinkState(); }

    void ShowLinkState();
    void MarkLinked();
    void DisplayLinkOptions(const Account& other);
    void DisplayDeleteDialog();

    Task<> TryLinkAccount();
    Task<> LinkToCurrentAccount();
    Task<> LoginToLinkedAccount();
    Task<> DeleteAccount();

    Ref<AccountManager> _account = node().Attach<AccountManager>();
    Button _connect = Find(IsAndroid() ? "connectToGooglePlay" : "connectToApple");
    Button _delete = Find("deleteAccount");
    Ref<Node> _linked = Find("accountLinked");
    Ref<Node> _linkOptions;
};

}  // namespace korvel
