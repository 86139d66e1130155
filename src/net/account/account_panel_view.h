// The widgets and messages of the account panel.
#pragma once

#include "engine/widgets.h"
#include "net/account/account.h"
#include "net/account/account_flow.h"

namespace korvel {

// Belongs on AccountPanel.qml.
class AccountPanelView final : public AccountView {
public:
    void DisplayPanel(bool state);
    void DisplayDeviceAccountList(bool state);
    // Adds one row per call and looks for no earlier one, so the same account passed twice appears
    // twice.
    void CreateAccountItem(const Account& account);

    void DisplayAccountNotFound();
    void DisplayTooManyAccounts();
    void DisplayFailToCreatAccountMessage();

    Event<> NewAccountClicked, ShowDevicesClicked;
    Event<SocialType> SocialLoginClicked;
    // Carries the id of the clicked row, already parsed to a number.
    Event<int> DeviceAccountChosen;

private:
    void Awake() override;
    void OnCloseDeviceListClick();

    // This node and the next are switched by one flag, in opposite directions, so
    // DisplayDeviceAccountList leaves just one of them active.
    Ref<Node> _loginOptionesPanel = Find("loginOptions");
    Ref<Node> _loginByDevicePanel = Find("deviceAccounts");
    Layout _container = Find("deviceAccounts/content");
};

}  // namespace korvel
