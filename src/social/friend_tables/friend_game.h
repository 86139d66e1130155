// The friend-table screen: a new table to create, one to find by its number, and the table at which the player sits,
// kept current from its room. It turns the server's "friendMatch" answers into dialogs, and counts down to the match.
//
// Its definitions lie by phase: friend_game.cpp (the screen, its dialogs and answers), create_panel.cpp, join_panel.cpp
// and table_panel.cpp.
#pragma once

#include <array>
#include <optional>

#include "core/friend_game_tab.h"
#include "engine/widgets.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/reply_routes.h"
#include "social/friend_tables/friend_game_chat.h"
#include "social/friend_tables/friend_match_dto.h"
#include "social/friend_tables/friend_table_rules.h"
#include "social/lists/table_lists.h"

namespace korvel {

class FriendGame final : public Controller<FriendGame> {
public:
    using Tab = FriendGameTab;
    // The tab that the next opening selects; it goes back to Join after that.
    static constexpr PerRun<FriendGameDefaultTab>& OnLoadDefaultTab = FriendGameOnLoadDefaultTab;

    // Why the player's next exit from a table happens, for what they are told then.
    enum class LeavingReason { None, RemovedByAdmin, TableRemoved, PlayerLeftMatch };

    void HandleFriendMatchResponse(const DataObject& reply);
    // The match starts: 5 to 1, then the table.
    void OpenGamePlayScene();
    void CheckVip();

    void OpenAlarmDialog(std::string_view titleKey, std::string_view textKey, FormatArgs args = {});
    // The leave button serves `action` once, then leaves the table.
    void OpenAlreadyJoinDialog(std::string_view textKey, FormatArgs args, std::function<void()> action);
    void LeaveRoom();
    void OnBtnBack_Click();

    // Fetches a seated player whom the client does not know, through the scene's network manager.
    static FriendMatchDTO::Fetch PlayerFetch();

    // For tests: the table that the screen shows, if any, and the two lists.
    const std::optional<FriendMatchDTO>& ShownTable() const { return _table; }
    const FirendMatchListView& TableList() const { return *_tableList; }
    const SpectatorListView& WatchList() const { return *_watchList; }
    FriendGameChat& Chat() const { return *_chat; }

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnRealtimeEvent(const realtime::Event& event);

    // friend_game.cpp
    void ShowDefaultPanel();
    void SelectTab(Tab tab);
    Task<> CreatedRoomId(realtime::RoomPtr room);
    Task<> ShowSearchResult(DataObject reply);
    Task<> StartGame();
    // Reads a table; the result is dropped if meanwhile the player left it or the screen moved on.
    Task<std::optional<FriendMatchDTO>> ReadTable(realtime::RoomPtr room);

    // create_panel.cpp
    void InitializeCreatePanel();
    void LoadTargetScores();
    void OnModeChanged();
    void RefreshFeeRow();
    void RefreshLevelRow();
    void OnCreateClick();
    void HandleCreateNewMatch();
    Task<> CreateWithDelay();
    const FriendsGameFeatureConfig& SelectedPair() const;

    // join_panel.cpp
    void ResetJoinPanel();
    void SearchRoomInfo();
    void LoadSearchedMatch(const FriendMatchDTO& table);
    void JoinSearched();

    // table_panel.cpp
    void LoadTable(const FriendMatchDTO& table, bool joining);
    void UpdateSeats(const FriendMatchDTO& table, bool joining);
    void DrawSeat(PlayerType seat, const PlayerDTO& player, bool canShake);
    void SwapOrKick(PlayerType seat, bool isKick);
    void OnTableLeft();
    Task<> HandleRoomUpdate(realtime::RoomPtr room);
    void SettleTableAfterResume();
    Task<> HandleUserLeft(realtime::RoomPtr room, realtime::UserPtr user);
    void DeleteOrLeave();
    void ForgetTable();
    static void ForgetInvitedFriends();
    void CloseInvitationList();

    Ref<TopMenuController> _topMenu = Find("topMenu")->Attach<TopMenuController>();
    Ref<Node> _createPanel = Find("createPanel"), _joinPanel = Find("joinPanel"), _tablePanel = Find("tablePanel");
    Ref<Node> _alreadyJoinDialog = Find("alreadyJoinDialog"), _alarmDialog = Find("alarmDialog");
    Ref<Node> _inviteDialog = Find("inviteDialog");
    Ref<Node> _countdown = Find("countdown");
    Ref<FriendGameChat> _chat = Find("chat")->Attach<FriendGameChat>();
    Toggle _createTab = Find("createTab"), _joinTab = Find("joinTab"), _spectatorTab = Find("spectatorTab");
    Ref<Node> _spectatorPanel = Find("spectatorPanel");
    Ref<FirendMatchListView> _tableList =
        Find("joinPanel/tables/list")->Attach<FirendMatchListView>(Find("joinPanel/tables"));
    Ref<SpectatorListView> _watchList =
        Find("spectatorPanel/watchables/list")->Attach<SpectatorListView>(Find("spectatorPanel/watchables"));

    // The create panel's choices.
    std::vector<std::shared_ptr<const SpeedSettings>> _speedModes;
    std::vector<int> _targetScores;
    int _entranceCoin = 0, _minLevel = 1;

    std::optional<FriendMatchDTO> _searched;
    std::optional<FriendMatchDTO> _table;  // shown on the table panel
    std::array<std::optional<PlayerDTO>, 4> _seatsShown;
    LeavingReason _leavingReason = LeavingReason::None;
    int _tableReads = 0;  // A read that began before the last change of table is stale.
    TaskHandle _createWithDelay, _leaveAnswerWait;
};

// "friendMatch" for the screen, and the seating of a started friend match.
ReplyRoutes FriendTableReplyRoutes();

}  // namespace korvel
