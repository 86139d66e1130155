// The widgets, dialogs and messages with which an account is linked and deleted.
#pragma once

#include "engine/widgets.h"
#include "entry/account/account_flow.h"
#include "net/account/account.h"

namespace korvel {

class SocialAccountLinkPresenter;

// Belongs on AccountLinkPanel.qml.
class SocialAccountLinkView final : public AccountView {
public:
    explicit SocialAccountLinkView(SocialAccountLinkPresenter& presenter) : _presenter(presenter) {}

    void EnableConnectButton(bool state);
    // `other` is the account that holds the social id.
    void DisplayLinkOptions(const Account& other);
    void CloseLinkOptions();

    void DisplaySuccessfulLinkingMessage();
    void DisplayFailureMessage();
    void DisplayDeletedMessage();

private:
    void Awake() override;
    void OnEnable() override;
    void SetLinkOptions(const Account& account, bool isAndroidPlatform);

    void OnClickTryLinkAccount();
    void OnClickLinkCurrentAccount();
    void OnClickLinkRestorePreviouslyLinkedAccount();
    void OnClickRequestToDeleteAccount();
    void OnUserConfrimAccountInputeFieldValueChanged();
    void OnClickConfrimDeleteAccount();

    SocialAccountLinkPresenter& _presenter;
    Button btnConnectToGooglePlay = Find("connectToGooglePlay");
    Button btnConnectToApple = Find("connectToApple");
    Button _btnDelete = Find("deleteAccount");
    Ref<Node> _linked = Find("accountLinked");

    // Each lives while its dialog is open.
    Ref<Node> socialAccountPanel;
    Input txtUserConfrimAccountDeleting;
    Button btnConfirmDeleteAccount;
};

}  // namespace korvel
