// The bar over the lobby's scenes: who the player is and what is in the wallet. It also takes the back key for them.
#pragma once

#include "core/ui/user_xp_bar.h"
#include "engine/widgets.h"
#include "lobby/top_bar/remaining_xp_time.h"
#include "realtime/data_object.h"

namespace korvel {

// The controller of TopMenu.qml: `Find("topMenu")->Attach<TopMenuController>()`.
class TopMenuController final : public Controller<TopMenuController> {
public:
    // These store the value in the wallet, whose change the bar then shows, and the level in the profile.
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

    // The bar of the scene that holds the node, if it has one.
    static Ref<TopMenuController> OfScene(const Node& node);

    // Where the coins of a reward fly to.
    Ref<Node> CoinIcon() const { return Find("coinBar/icon"); }

    // A scene that listens decides what the back key does. Without a listener it goes back one step.
    Event<> BackPressed;
    // An entry that would take a player away from the friend table that they sit at: the scene that listens asks
    // first, and hands the entry to AfterLeavingFriendRoom when the player agrees to leave.
    Event<const std::function<void()>&> LeaveFriendRoomFirst;
    void AfterLeavingFriendRoom(std::function<void()> entry);
    // The server has put on the avatar that the player chose. A scene that listens shows it; without a listener the
    // first-name dialog closes.
    Event<> AvatarFitted;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void HandleBackAction();
    void OpenEntry(std::function<void()> entry);
    void LeaveLeagueChatRoom();
    Task<> EnterWhenOutOfFriendRoom(std::function<void()> entry);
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
    Ref<RemainingXpTime> xpBooster = Find("xpBooster")->Attach<RemainingXpTime>();
    Ref<Node> _notEnoughDialog;  // Made when first needed; it serves both currencies.
    std::string _notEnoughCurrency;
    int _coinShown = 0;
};

}  // namespace korvel
