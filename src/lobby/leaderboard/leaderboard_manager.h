// The leaderboard scene: the daily, weekly, total and VIP rankings, each fetched once per opening, the player's own
// place in the one last answered, and the countdown to the next reset.
#pragma once

#include <array>
#include <optional>

#include "core/data/player_profile.h"
#include "engine/task.h"
#include "engine/virtual_list.h"
#include "engine/widgets.h"
#include "realtime/data_object.h"

namespace korvel {

class NetworkManager;
class TopMenuController;

// Sent as its number. The tournament's is the competition screen's.
enum class WhichTab { daily = 0, weekly = 1, total = 2, vip = 3, tournament = 4 };

// Where the player's rank and score in one ranking are kept.
struct RankFields {
    int PlayerProfile::* rank;
    int PlayerProfile::* score;
};
// Daily, weekly and total as themselves, any other number as VIP.
RankFields RankFieldsOf(int tab);

// A row of a "topPlayers" list, the competition's too. One that is not an object shows as an empty one rather than
// stopping the list.
const realtime::DataObject& TopPlayerAt(const realtime::DataArray& players, int index);

class LeaderboardManager final : public Controller<LeaderboardManager> {
public:
    // A reply of tabs 0 to 3.
    void SetLeaderboardData(const realtime::DataObject& data);
    // The player's own row: the rank goes to the profile field of the row's ranking, and to the bar when the bar
    // shows that ranking.
    void SetPlayerRank(int rank, WhichTab tab);

    void OnDailyTabClick() { ShowTab(WhichTab::daily); }
    void OnWeeklyTabClick() { ShowTab(WhichTab::weekly); }
    void OnTotalTabClick() { ShowTab(WhichTab::total); }
    void OnVipTabClick() { ShowTab(WhichTab::vip); }
    void BtnCloseDialog();
    // The invitation of players without VIP, on the VIP tab.
    void OnBtnPanelVip_Click();

    WhichTab whichTab = WhichTab::daily;

private:
    void Awake() override;
    void Start() override;

    void ShowTab(WhichTab tab);
    void ShowPlayerBar(int tab);
    Task<> SetRemainingTime(std::int64_t next);
    void ShowRemainingTime(bool running, std::int64_t seconds);

    std::optional<realtime::DataArray>& PlayersOf(int tab);
    const VirtualList& ListOf(int tab) const;

    Ref<NetworkManager> networkManager;
    Ref<TopMenuController> _topMenu;
    VirtualList dailyList = Find("dailyList"), weeklyList = Find("weeklyList"), totalList = Find("totalList"),
                vipList = Find("vipList");
    Ref<Node> normalHeader = Find("normalHeader"), rewardHeader = Find("rewardHeader");
    Text txtRank = Find("playerBar/rank"), txtLevel = Find("playerBar/level"), txtName = Find("playerBar/name"),
         txtScore = Find("playerBar/score");
    Image imgAvatar = Find("playerBar/avatar");
    Ref<Node> vipMark = Find("playerBar/vip");
    Text txtRemainingTime = Find("remainingTime");
    Ref<Node> timePanel = Find("timePanel");
    Ref<Node> vipPanel = Find("vipPanel");

    std::optional<realtime::DataArray> dailyPlayers, weeklyPlayers, totalPlayers, vipPlayers;
    // The ranking that the player's bar shows: that of the last reply, or of the tab last chosen.
    int _barTab = 0;
    TaskHandle _countdown;
};

}  // namespace korvel
