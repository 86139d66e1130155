/*
 * Runs the leaderboard scene from tab choice to filled rows. Choosing a tab switches the visible
 * list, shows the player's bar from the profile and requests the ranking if no reply is held yet.
 * SetLeaderboardData stores the reply and sets the list's row count; the binders registered in
 * Start then fill rows from the stored array. A row that belongs to the player reports its rank
 * back through SetPlayerRank. Tabs travel as plain numbers, which index the score keys and select
 * the profile fields, arrays and lists alike.
 */
#include "lobby/leaderboard/leaderboard_manager.h"

#include "core/localization/localize.h"
#include "core/purchase/shop_tab.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "lobby/leaderboard/leaderboard_row_item.h"
#include "lobby/main_menu/menu_common.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;

constexpr int kTabs = 4;
// Indexed by tab number, so the order must follow WhichTab.
constexpr std::array<const char*, kTabs> kScoreKeys = {"dailyScore", "weeklyScore", "score", "vipScore"};

int TabNumber(WhichTab tab) {
    return static_cast<int>(tab);
}

}  // namespace

const DataObject& TopPlayerAt(const DataArray& players, int index) {
    // Static, because the function returns a reference that must outlive the call.
    static const DataObject kEmpty;
    const auto& element = players.at(index);
    return element.GetKind() == realtime::Kind::Object ? element.AsObject() : kEmpty;
}

// Yields member pointers rather than values, so that one lookup serves both reading and writing
// the profile. Its numbering must agree with PlayersOf and ListOf, or a reply's rank and its rows
// would land in different rankings.
RankFields RankFieldsOf(int tab) {
    switch (tab) {
        case 0:
            return {&PlayerProfile::dailyRank, &PlayerProfile::dailyScore};
        case 1:
            return {&PlayerProfile::weeklyRank, &PlayerProfile::weeklyScore};
        case 2:
            return {&PlayerProfile::totalRank, &PlayerProfile::score};
        default:
            return {&PlayerProfile::vipRank, &PlayerProfile::vipScore};
    }
}

void LeaderboardManager::Awake() {
    networkManager = NetworkManager::Instance();
    _topMenu = Find("topMenu")->Attach<TopMenuController>();
    _topMenu->BackPressed.Add(*this, &LeaderboardManager::BtnCloseDialog);
    Button(Find("topMenu/back")).OnClick(*this, &LeaderboardManager::BtnCloseDialog);
    const std::array<std::pair<const char*, void (LeaderboardManager::*)()>, kTabs> tabs = {{
        {"dailyTab", &LeaderboardManager::OnDailyTabClick},
        {"weeklyTab", &LeaderboardManager::OnWeeklyTabClick},
        {"totalTab", &LeaderboardManager::OnTotalTabClick},
        {"vipTab", &LeaderboardManager::OnVipTabClick},
    }};
    for (const auto& [name, handler] : tabs) {
        // The handler also receives the change to off; acting on it would reopen the tab being
        // left.
        Toggle(Find(name)).OnToggle(*this, [this, handler](bool on) {
            if (on) (this->*handler)();
        });
    }
    Button(vipPanel->Find("open")).OnClick(*this, &LeaderboardManager::OnBtnPanelVip_Click);
}

void LeaderboardManager::Start() {
    ShowRemainingTime(false, 0);
    const PlayerProfile& profile = menu::Profile();
    imgAvatar.SetSprite(Statics->GetAvatar(profile.avatarCode));
    txtLevel.SetText(std::to_string(profile.level));
    txtName.SetText(profile.playerName);
    vipMark->SetActive(profile.CheckPlayerIsVip());

    for (int tab = 0; tab < kTabs; ++tab) {
        // Registered for all four lists up front. `tab` is captured by value, so each binder keeps
        // reading its own ranking whichever tab is open.
        ListOf(tab).OnBindRow<LeaderboardRowItem>(*this, [this, tab](LeaderboardRowItem& row, int index) {
            const std::optional<DataArray>& players = PlayersOf(tab);
            // Guards against a row asked for before its ranking has arrived or beyond the end of a
            // shorter reply.
            if (!players || index >= std::ssize(*players)) return;
            const DataObject& player = TopPlayerAt(*players, index);
            // The rank is the position in the reply, not a field of it: index 0 is rank 1.
            const int rank = index + 1, level = player.GetInt("level"), score = player.GetInt(kScoreKeys[tab]);
            const int avatarCode = player.GetInt("avatarCode"), id = player.GetInt("id");
            const bool isVip = player.GetInt("isVip") == 1;
            if (tab == TabNumber(WhichTab::vip)) {
                return row.InitializeVipItem(rank, level, player.GetString("name"), score, avatarCode, id, isVip);
            }
            row.InitializeItem(rank, level, player.GetString("name"), score, avatarCode, id, isVip,
                               static_cast<WhichTab>(tab));
        });
    }
    // Comes last, so the binders are in place before the first request goes out.
    OnDailyTabClick();
}

void LeaderboardManager::ShowTab(WhichTab tab) {
    whichTab = tab;
    const int number = TabNumber(tab);
    const bool isVipTab = tab == WhichTab::vip;
    normalHeader->SetActive(!isVipTab);
    rewardHeader->SetActive(isVipTab);
    vipPanel->SetActive(isVipTab && !menu::Profile().CheckPlayerIsVip());
    for (int other = 0; other < kTabs; ++other) ListOf(other)->SetActive(other == number);
    ShowPlayerBar(number);
    // Tests for a reply, not for rows: a ranking answered with an empty list has a value and is
    // not requested again.
    if (!PlayersOf(number)) networkManager->SendGetTopPlayerRequest(number);

    // Without this the countdown of the previous tab would go on writing to the same text.
    _countdown.Stop();
    const std::int64_t next = tab == WhichTab::daily    ? Statics->NextDailyLeaderBoard
                              : tab == WhichTab::weekly ? Statics->NextWeeklyLeaderBoard
                              : isVipTab                ? Statics->NextVipLeaderBoard
                                                        : 0;
    if (tab == WhichTab::total) {
        ShowRemainingTime(false, 0);
    } else {
        _countdown = Run(SetRemainingTime(next));
    }
}

// Remembers which ranking it shows, so that SetPlayerRank can tell whether a new rank concerns the
// bar.
void LeaderboardManager::ShowPlayerBar(int tab) {
    _barTab = tab;
    const auto [rank, score] = RankFieldsOf(tab);
    const PlayerProfile& profile = menu::Profile();
    txtRank.SetLocalized(LocalizeTableName::leaderboard, "own_rank", {profile.*rank});
    txtScore.SetLocalized(LocalizeTableName::main_menu, "amount", {profile.*score});
}

void LeaderboardManager::SetLeaderboardData(const DataObject& data) {
    const int tab = data.GetInt("whichTab");
    const auto [rank, score] = RankFieldsOf(tab);
    PlayerProfile& profile = menu::Profile();
    profile.*score = data.GetInt("score");
    // A long on the wire; the profile keeps 32 bits.
    profile.*rank = static_cast<int>(data.GetLong("rank"));
    // Any number outside 0 to 3 becomes the VIP tab, as in RankFieldsOf: 7 gives 3, so bar, array
    // and list match the profile fields written above.
    const int shown = tab >= 0 && tab < kTabs ? tab : TabNumber(WhichTab::vip);
    ShowPlayerBar(shown);

    // The count follows every reply: a later, shorter list would otherwise be drawn past its end.
    PlayersOf(shown) = data.GetArray("topPlayers");
    // The array is stored before the count is set, because the binder reads its rows from there.
    const VirtualList& list = ListOf(shown);
    if (PlayersOf(shown)->empty()) {
        list.Clear();
    } else {
        list.SetRowCount(static_cast<int>(PlayersOf(shown)->size()));
    }
    // Lowers the dialog that SendGetTopPlayerRequest raised.
    WaitingPanel::DisplayWaitingDialog(false);
}

void LeaderboardManager::SetPlayerRank(int rank, WhichTab tab) {
    const int number = TabNumber(tab);
    // RankFieldsOf takes unknown numbers as VIP, so without this check a tournament row, number 4,
    // would overwrite the player's VIP rank.
    if (number < 0 || number >= kTabs) return;
    menu::Profile().*RankFieldsOf(number).rank = rank;
    if (number == _barTab) ShowPlayerBar(number);
}

Task<> LeaderboardManager::SetRemainingTime(std::int64_t next) {
    co_await Wait(0.1s);
    // Milliseconds become whole seconds by cutting off the rest: 90,500 ms left gives 90. The loop
    // then shows 90, 89 and so on down to 1, a second each, and hides the panel. It counts by its
    // own waits and does not read the clock again. A reset already past skips the loop and hides
    // the panel at once.
    std::int64_t remaining = (PlausibleUnixMilliseconds(next) - Statics->CountdownUnixTimeMilliSeconds()) / 1000;
    ShowRemainingTime(true, remaining);
    while (remaining > 0) {
        ShowRemainingTime(true, remaining);
        co_await Wait(1s);
        --remaining;
    }
    ShowRemainingTime(false, 0);
}

void LeaderboardManager::ShowRemainingTime(bool running, std::int64_t seconds) {
    txtRemainingTime.SetLocalized(LocalizeTableName::leaderboard, "remaining_time",
                                  {running, Seconds(static_cast<double>(seconds))});
    timePanel->SetActive(running);
}

void LeaderboardManager::OnBtnPanelVip_Click() {
    (*VipDialogRequested)();
}

void LeaderboardManager::BtnCloseDialog() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

// Returns a reference, since SetLeaderboardData assigns the reply through it; an empty optional
// means no reply yet.
std::optional<DataArray>& LeaderboardManager::PlayersOf(int tab) {
    switch (tab) {
        case 0:
            return dailyPlayers;
        case 1:
            return weeklyPlayers;
        case 2:
            return totalPlayers;
        default:
            return vipPlayers;
    }
}

const VirtualList& LeaderboardManager::ListOf(int tab) const {
    switch (tab) {
        case 0:
            return dailyList;
        case 1:
            return weeklyList;
        case 2:
            return totalList;
        default:
            return vipList;
    }
}

}  // namespace korvel
