// The bar over the lobby's scenes: who the player is and what is in the wallet. It also takes the back key for them.
#pragma once

#include "core/ui/user_xp_bar.h"
#include "engine/widgets.h"
#include "realtime/data_object.h"

namespace korvel {

// The controller of TopMenu.qml: `Find("topMenu")->Attach<TopMenuController>()`.
class TopMenuController final : public Controller<TopMenuController> {
public:
    // These store the value in the profile and show it.
    void ChangeCoin(int newCoin);
    void ChangeTicket(int newTicket);
    void ChangeLevelAndXp(int level, int xp);
    void ChangeAvatar(int avatarCode);

    // These leave the profile alone, for a fee that the server has yet to take.
    void ShowCoin(int coin);
    void ShowTicket(int ticket);
    void ShowAnimCoinLose(int coin);
    void ShowAnimTicketLose(int ticket);  // Also shows the count that will be left.

    void CheckPlayerIsVip();
    void OpenNotEnoughCoinDialog();
    void OpenNotEnoughTicketDialog();

    void ChangePlayerNameAndAvatar(const realtime::DataObject& data);
    void ChangeNameAgain(const realtime::DataObject& data);

    // Where the coins of a reward fly to.
    Ref<Node> CoinIcon() const { return Find("coinBar/icon"); }

    // A scene that listens decides what the back key does. Without a listener it goes back one step.
    Event<> BackPressed;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void HandleBackAction();
    void OnBtnCloseInNotEnoughCoinDialog_Click();
    void ChangeName(const std::string& name);
    void OpenNotEnoughDialog(std::string_view currency);

    Text txtPlayerName = Find("playerName");
    Text txtPlayerLevel = Find("playerLevel");
    Text txtPlayerCoin = Find("coinBar/amount");
    Text txtPlayerTicket = Find("ticketBar/amount");
    Text txtCoinToLose = Find("coinBar/loss");
    Text txtTicketToLose = Find("ticketBar/loss");
    Image imgAvatar = Find("playerAvatar");
    Ref<Node> imgButtonVip = Find("vipBadge");
    Ref<Node> TicketBar = Find("ticketBar");
    Ref<UserXPBar> userXPBar = Find("xpBar")->Attach<UserXPBar>();
    Ref<Node> _notEnoughDialog;  // Made when first needed; it serves both currencies.
    std::string _notEnoughCurrency;
};

}  // namespace korvel
