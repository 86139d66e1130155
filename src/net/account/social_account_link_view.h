// The widgets, dialogs and messages with which an account is linked and deleted.
#pragma once

#include "engine/widgets.h"
#include "net/account/account.h"
#include "net/account/account_flow.h"

namespace korvel {

// Belongs on AccountLinkPanel.qml.
class SocialAccountLinkView final : public AccountView {
public:
    void EnableConnectButton(bool state);
    // `other` is the account that holds the social id.
    void DisplayLinkOptions(const Account& other);
    void CloseLinkOptions();

    void DisplaySuccessfulLinkingMessage();
    void DisplayFailureMessage();
    void DisplayDeletedMessage();

    Event<> ConnectClicked, LinkCurrentAccountClicked, RestoreLinkedAccountClicked, DeleteConfirmed;

private:
    void Awake() override;
    void OnEnable() override;
    void OnClickRequestToDeleteAccount();

    Button _btnConnect = Find(IsAndroid() ? "connectToGooglePlay" : "connectToApple");
    Button _btnDelete = Find("deleteAccount");
    Ref<Node> _linked = Find("accountLinked");
    Ref<Node> _socialAccountPanel;
};

}  // namespace korvel
