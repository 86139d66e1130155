// The friends screen: pending requests to accept or decline, players to befriend (those met at tables, or found by id
// or by name, a page at a time), and the accepted friends to remove or to watch at their tables.
#pragma once

#include "engine/virtual_list.h"
#include "engine/widgets.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "social/buddies/buddy_list_api.h"

namespace korvel {

enum class FriendTabType { Request, FindFriends, Friends };

// One row of the lists: a buddy or a player object, bound to the row's widgets.
class UserRow : public Component {
public:
    void Initialize(const realtime::Buddy& buddy);
    // The row of id 0 is the look of a page that is loading.
    void Initialize(const DataObject& player);

    int playerId = 0;
    PlayerBuddyCustomStates buddyState = PlayerBuddyCustomStates::offline;
    std::string deviceId;
    int spectatorRoomCode = 0;

private:
    void Show(const std::string& name, int avatarCode, int level, int score, bool isVip);
};

class BuddyListManager final : public Controller<BuddyListManager> {
public:
    static constexpr int kPageSize = 25;

    // The buddy replies of the player search.
    void SetSearchedFrieandsMoreResult(bool isThereMoreResult);
    void SaveNewSearchedFriendsByName(const DataArray& players);
    void SaveNewSearchedFriendByID(const DataObject* player);
    // The server could not search; the player may search again.
    void SearchFailed();

    bool IsSearchById() const { return _isSearchById; }
    int SerchedFriendCount() const { return static_cast<int>(_searchedFrieands.size()); }

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void OnRequestTab();
    void OnFindFriendsTab();
    void OnFriendsTab();
    void ShowTab(FriendTabType tab);
    void OnClickGetSearchResult();
    void OnClickSearchType(bool isSearchById);
    void DeleteResultsSet();
    void OnClickBackButton();

    BuddyListType ListTypeOf(FriendTabType tab) const;
    void RefreshTab();
    void UpdateTab();
    static void SetRowCount(const VirtualList& list, int count);
    void ShowBadges();
    void ShowResults(bool shown);

    void GetPlayersInfoByName(const std::string& name, int startIndex);
    void RemoveLoadingRows();
    void RemoveSearchedItemsById(int id);
    void OnResultsChanged();

    void BindSearched(UserRow& row, int index);
    void BindSuggested(UserRow& row, int index);
    void BindFriend(UserRow& row, int index);
    void BindRequest(UserRow& row, int index);
    void AddSearchedBuddy(const UserRow& row);
    void AskToRemove(int playerId, const std::string& name);
    void WatchFriend(const Ref<Node>& row, int spectatorRoomCode);

    Ref<TopMenuController> _topMenu = Find("topMenu")->Attach<TopMenuController>();
    VirtualList myBuddyList = Find("myBuddyList"), tempBuddyList = Find("tempBuddyList"),
                suggestedBuddyList = Find("suggestedBuddyList"), searchedBuddyList = Find("searchedBuddyList");
    Toggle _requestTab = Find("requestTab"), _findTab = Find("findFriendsTab"), _friendsTab = Find("friendsTab");
    Ref<Node> headerRequest = Find("headerRequest"), headerFindFriends = Find("headerFindFriends"),
              headerFriends = Find("headerFriends");
    Input searchUserField = Find("searchUserField");
    Toggle btnSearchById = Find("searchById"), btnSearchByName = Find("searchByName");
    Ref<Node> waitingPanel = Find("searching"), searchFriendTypePanel = Find("searchFriendTypePanel");
    Button btnDeleteResult = Find("deleteResult");
    Ref<Node> newTempBuddiesCallToAction = Find("newTempBuddiesBadge"),
              newBuddiesCallToAction = Find("newBuddiesBadge");
    Ref<Node> _removeDialog = Find("removeDialog");
    Ref<BuddyListAPI> _buddyListAPI;

    FriendTabType _friendTabType = FriendTabType::Request;
    bool _isSearchById = true;
    bool _enterdFriendListScene = false;
    std::string _input;
    int _startIndex = 0;
    bool _isThereMoreResult = true;
    bool _isWaitingRowActive = false;
    bool _isRequestForMoreResultHasBeenAnswered = false;
    DataArray _searchedFrieands;
};

}  // namespace korvel
