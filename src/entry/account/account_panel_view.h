// The widgets and messages of the account panel.
#pragma once

#include "engine/widgets.h"
#include "entry/account/account_flow.h"
#include "net/account/account.h"

namespace korvel {

// Declares the account panel's view and the row that it adds for an account of the device. View
// and presenter call each other: the view keeps a reference through which it starts flows, so the
// presenter must live as long as taps can arrive. The widget fields find their nodes by name
// during construction, before Awake uses them, so those names must agree with the QML files.
class AccountPresenter;

// One row of the device's accounts. Belongs on PreviousAccount.qml.
class PreviousAccount final : public Component {
public:
    void InitializeRow(const Account& data, std::function<void()> action);

private:
    Image imgAvatar = Find("avatar");
    Text txtPlayerName = Find("playerName");
    Text txtPlayerLevel = Find("playerLevel");
    Ref<Node> imgVip = Find("vip");
    // The row's own node is the button.
    Button btnSelect{&node()};
};

// Belongs on AccountPanel.qml.
class AccountPanelView final : public AccountView {
public:
    explicit AccountPanelView(AccountPresenter& owner) : presenter(owner) {}

    void DisplayPanel(bool state);
    // Why the stored account cannot sign in.
    void DisplayRefusal(bool isPasswordLost);
    // True shows the list in place of the sign-in options, false brings the options back.
    void DisplayDeviceAccountList(bool state);
    void CreateAccountItem(const Account& account);

    void DisplayNoAccountWithDeviceFoundDialog();
    void DisplaySocialAccountNotFound() { DisplayNoAccountWithDeviceFoundDialog(); }
    void DisplayTooManyAccounts();
    void DisplayFailToCreatAccountMessage();

private:
    void Awake() override;
    void Update() override;
    void OnNewAccountClick();
    void OnGooglesingClicked();
    void OnAppleLoginClicked();
    void OnShowDevicesClicked();
    void OnCloseDeviceListClick();

    AccountPresenter& presenter;
    Ref<Node> loginPanel = &node();
    Text refusal = Find("refusal");
    Button loginByGoogle = Find("loginByGoogle");
    Button loginByApple = Find("loginByApple");
    Ref<Node> loginOptionesPanel = Find("loginOptions");
    Ref<Node> loginByDevicePanel = Find("deviceAccounts");
    // Inside `deviceAccounts`, so the rows show and hide with the list.
    Layout container = Find("deviceAccounts/content");
};

}  // namespace korvel
