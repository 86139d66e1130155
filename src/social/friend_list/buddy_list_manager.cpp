/*
 * Fills the friends screen from two sources: the buddy lists held by BuddyListAPI and the search
 * results kept here in _searchedFrieands. ShowTab switches the widgets and RefreshTab sets the row
 * counts, after which the lists call the Bind functions to fill a row by its index. A search sends
 * a request and returns. Its replies come in later through the public functions, which change the
 * results and redraw through OnResultsChanged. The paging flags and _startIndex tie the sending
 * side, the replies and FixedUpdate together, so a change to one of them has to be checked against
 * the other two.
 */
#include "social/friend_list/buddy_list_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "social/profile/profile_manager.h"

namespace korvel {
namespace {

constexpr LocalizeTableName kTable = LocalizeTableName::buddy_list;

// The scroll position at which the next page of a name search is asked for.
constexpr float kPagingPosition = 0.2f;

void Toast(std::string_view key, bool isLong, const FormatArgs& args = {}) {
    ToastHelper::ShowLocalizedToast(key, isLong, args);
}

std::string ThisDevice() {
    return Platform().device.id;
}

}  // namespace

// Expects playerId to be set already, since the profile data is built from it. The click handler
// holds its own copy of that data, so it opens the player as bound here.
void UserRow::Show(const std::string& name, int avatarCode, int level, int score, bool isVip) {
    Text(Find("name")).SetText(ShownName(name));
    Image(Find("avatar")).SetSprite(SettingsBag::GetAvatar(avatarCode));
    Text(Find("details")).SetLocalized(kTable, "row_details", {level, score});
    Find("vip")->SetActive(isVip);
    const UserProfileGeneralData player{
        .id = playerId, .name = name, .level = level, .avatar = avatarCode, .vip = isVip};
    Button(&node()).OnClick(*this, [player] { ProfileManager::ShowProfile(PublicProfileLocation::BuddyList, player); });
}

void UserRow::Initialize(const realtime::Buddy& buddy) {
    // A buddy whose id cannot be read gets 0. In this overload that does not bring up the loading
    // look.
    playerId = BuddyPlayerId(buddy).value_or(0);
    Show(Extension::GetVariableValue<std::string>(buddy, "$Name"),
         Extension::GetVariableValue<int>(buddy, "$AvatarCode"), Extension::GetVariableValue<int>(buddy, "$Level"),
         Extension::GetVariableValue<int>(buddy, "$Score"), Extension::GetVariableValue<bool>(buddy, "$IsVIP"));
    deviceId = Extension::GetVariableValue<std::string>(buddy, "$DeviceId");
    spectatorRoomCode = SpectatorRoomCode(buddy);
    buddyState = BuddyState(buddy);
    // Indexed by the numeric value of the state, so the order must match PlayerBuddyCustomStates.
    // A state past the third makes at() throw.
    static constexpr std::array kStatusSprites = {"buddies/offline", "buddies/online", "buddies/in_game"};
    Find("status")->SetActive(true);
    Image(Find("status")).SetSprite(Sprite(kStatusSprites.at(static_cast<std::size_t>(buddyState))));
    Text(Find("playerId")).SetText(fmt::format("#{}", playerId));
    Find("watch")->SetActive(buddyState == PlayerBuddyCustomStates::inGame && spectatorRoomCode > 0);
}

void UserRow::Initialize(const DataObject& player) {
    playerId = player.GetInt("id");
    const bool isLoading = playerId == 0;
    // Both nodes are set on every call, so a row that showed the loading look shows its content
    // again once it is bound to a player.
    Find("content")->SetActive(!isLoading);
    Find("loading")->SetActive(isLoading);
    // A loading row stops here. Of the public fields just playerId is up to date, and the others
    // keep their former values.
    if (isLoading) return;
    Show(Extension::GetValueOrDefault<std::string>(player, "name"), player.GetInt("avatarCode"), player.GetInt("level"),
         player.GetInt("score"), player.GetInt("isVip") == 1);
    deviceId = Extension::GetValueOrDefault<std::string>(player, "deviceId");
    // These fields are reset by hand because nothing in the player object is read for them. Status
    // and watch stay hidden for the same reason.
    spectatorRoomCode = 0;
    buddyState = PlayerBuddyCustomStates::offline;
    Find("status")->SetActive(false);
    Text(Find("playerId")).SetText(fmt::format("#{}", playerId));
    Find("watch")->SetActive(false);
}

// Wires the handlers that need no BuddyListAPI. The lists start hidden, and ShowTab later turns on
// the one that belongs to the open tab.
void BuddyListManager::Awake() {
    for (const VirtualList* list : {&myBuddyList, &tempBuddyList, &suggestedBuddyList, &searchedBuddyList}) {
        (*list)->SetActive(false);
    }
    _topMenu->BackPressed.Add(*this, &BuddyListManager::OnClickBackButton);
    Button(Find("topMenu/back")).OnClick(*this, &BuddyListManager::OnClickBackButton);
    // The tab and search type handlers ignore being switched off, so moving from one toggle to
    // another runs one action, that of the newly chosen one.
    _requestTab.OnToggle(*this, [this](bool on) {
        if (on) OnRequestTab();
    });
    _findTab.OnToggle(*this, [this](bool on) {
        if (on) OnFindFriendsTab();
    });
    _friendsTab.OnToggle(*this, [this](bool on) {
        if (on) OnFriendsTab();
    });
    btnSearchById.OnToggle(*this, [this](bool on) {
        if (on) OnClickSearchType(true);
    });
    btnSearchByName.OnToggle(*this, [this](bool on) {
        if (on) OnClickSearchType(false);
    });
    Button(Find("searchButton")).OnClick(*this, &BuddyListManager::OnClickGetSearchResult);
    searchUserField.Accepted().Add(*this, [this] { OnClickGetSearchResult(); });
    btnDeleteResult.OnClick(*this, &BuddyListManager::DeleteResultsSet);
    // Both buttons merely dismiss the dialog. The "yes" button is wired in AskToRemove, as it
    // needs the id of the friend in question.
    for (const char* keep : {"no", "close"}) {
        Button(_removeDialog->Find(keep)).OnClick(*this, [this] {
            BaseSoundManager::PlaySimpleBackSound();
            CustomSceneManager::CloseDialog(_removeDialog);
        });
    }
}

void BuddyListManager::Start() {
    _buddyListAPI = BuddyListAPI::Instance();
    _input.clear();
    // Set before the ShowTab call below, which would otherwise skip RefreshTab and leave the first
    // tab without rows.
    _enterdFriendListScene = true;
    // The binders have to be in place before ShowTab sets the row counts, because rows are filled
    // through them.
    myBuddyList.OnBindRow<UserRow>(*this, [this](UserRow& row, int index) { BindFriend(row, index); });
    tempBuddyList.OnBindRow<UserRow>(*this, [this](UserRow& row, int index) { BindRequest(row, index); });
    suggestedBuddyList.OnBindRow<UserRow>(*this, [this](UserRow& row, int index) { BindSuggested(row, index); });
    searchedBuddyList.OnBindRow<UserRow>(*this, [this](UserRow& row, int index) { BindSearched(row, index); });
    if (_buddyListAPI) {
        // A changed list needs new row counts and badges, hence the full refresh. A changed
        // variable of one buddy leaves the counts alone, so UpdateTab redraws the rows.
        _buddyListAPI->updateBuddyListAction.Add(*this, [this] {
            RefreshTab();
            ShowBadges();
        });
        _buddyListAPI->modifiedBuddyVariableAction.Add(*this, &BuddyListManager::UpdateTab);
    }
    ShowBadges();
    searchFriendTypePanel->SetActive(Statics->SearchingFriendsByNameIsActive);
    btnSearchById.SetOn(true);
    // Set directly as well, so the mode is right whether or not SetOn runs the toggle's handler.
    _isSearchById = true;
    // Passes the current tab, so no click sound is played on entering the screen.
    ShowTab(_friendTabType);
    if (_buddyListAPI) _buddyListAPI->InitialOrUpdateSuggestedBuddies(true);
}

void BuddyListManager::OnRequestTab() {
    ShowTab(FriendTabType::Request);
}

void BuddyListManager::OnFindFriendsTab() {
    ShowTab(FriendTabType::FindFriends);
}

void BuddyListManager::OnFriendsTab() {
    ShowTab(FriendTabType::Friends);
}

void BuddyListManager::ShowTab(FriendTabType tab) {
    if (tab != _friendTabType && _enterdFriendListScene) BaseSoundManager::PlaySimpleClickSound();
    // Stored before the calls below, since ShowBadges and RefreshTab read the open tab from this
    // field.
    _friendTabType = tab;
    const bool isRequest = tab == FriendTabType::Request, isFind = tab == FriendTabType::FindFriends,
               isFriends = tab == FriendTabType::Friends;
    headerRequest->SetActive(isRequest);
    headerFindFriends->SetActive(isFind);
    headerFriends->SetActive(isFriends);
    tempBuddyList->SetActive(isRequest);
    myBuddyList->SetActive(isFriends);
    Find("searchPanel")->SetActive(isFind);
    if (isFind) {
        // Results of an earlier search survive a visit to another tab and are shown again. Without
        // them the suggestions appear.
        ShowResults(!_searchedFrieands.empty());
    } else {
        // Leaving the tab hides the panel but does not cancel the search. A reply that comes
        // meanwhile is still stored, and shows when the player returns.
        waitingPanel->SetActive(false);
        suggestedBuddyList->SetActive(false);
        searchedBuddyList->SetActive(false);
        btnDeleteResult->SetActive(false);
    }
    // The new entries are marked as seen before ShowBadges reads the counts.
    if (isRequest) BuddyListAPI::SeeNewTempBuddies();
    if (isFriends) BuddyListAPI::SeeNewBuddies();
    ShowBadges();
    if (_enterdFriendListScene) RefreshTab();
}

// Keeps the two lists of the find tab exclusive. The delete button goes with the results.
void BuddyListManager::ShowResults(bool shown) {
    suggestedBuddyList->SetActive(!shown);
    searchedBuddyList->SetActive(shown);
    btnDeleteResult->SetActive(shown);
}

// The find tab stands for two lists, and the results take precedence as soon as there is one. The
// throw is reached just for a value outside the enum.
BuddyListType BuddyListManager::ListTypeOf(FriendTabType tab) const {
    switch (tab) {
        case FriendTabType::Request:
            return BuddyListType::TempBuddy;
        case FriendTabType::Friends:
            return BuddyListType::MyBuddies;
        case FriendTabType::FindFriends:
            return _searchedFrieands.empty() ? BuddyListType::SuggestedBuddy : BuddyListType::SearchedBuddy;
    }
    throw std::out_of_range("friendTabType");
}

void BuddyListManager::SetRowCount(const VirtualList& list, int count) {
    if (count == 0) return list.Clear();
    list.SetRowCount(count);
}

// Each tab says what is in it, and why a list is empty.
void BuddyListManager::RefreshTab() {
    // A missing API counts as 0 rows. That matters because the binders for friends, requests and
    // suggestions use the pointer without checking it.
    const auto count = [this](BuddyListType type) { return _buddyListAPI ? _buddyListAPI->GetListItemCount(type) : 0; };
    const auto showEmpty = [this](std::string_view key, bool isEmpty) {
        Find("emptyNote")->SetActive(isEmpty);
        if (isEmpty) Text(Find("emptyNote")).SetLocalized(kTable, key);
    };
    switch (_friendTabType) {
        case FriendTabType::Friends:
            SetRowCount(myBuddyList, count(BuddyListType::MyBuddies));
            return showEmpty("no_friends", count(BuddyListType::MyBuddies) == 0);
        case FriendTabType::Request:
            SetRowCount(tempBuddyList, count(BuddyListType::TempBuddy));
            return showEmpty("no_requests", count(BuddyListType::TempBuddy) == 0);
        case FriendTabType::FindFriends:
            ShowResults(!_searchedFrieands.empty());
            SetRowCount(suggestedBuddyList, count(BuddyListType::SuggestedBuddy));
            SetRowCount(searchedBuddyList, SerchedFriendCount());
            // The note needs three things at once: no results, no suggestions and no search in
            // progress. Functions that end a search therefore hide waitingPanel before they
            // refresh.
            return showEmpty("no_suggestions", _searchedFrieands.empty() && count(BuddyListType::SuggestedBuddy) == 0 &&
                                                   !waitingPanel->IsActive());
    }
}

void BuddyListManager::UpdateTab() {
    switch (ListTypeOf(_friendTabType)) {
        case BuddyListType::MyBuddies:
            // Rows are bound by index, so the friends are put in their new order before the rows
            // are redrawn.
            if (_buddyListAPI) _buddyListAPI->SortMyBuddies();
            return myBuddyList.RefreshRows();
        case BuddyListType::TempBuddy:
            return tempBuddyList.RefreshRows();
        case BuddyListType::SuggestedBuddy:
        case BuddyListType::SearchedBuddy:
            return suggestedBuddyList.RefreshRows();
    }
}

// The tab that is open never carries a badge, even when its count is above 0.
void BuddyListManager::ShowBadges() {
    newTempBuddiesCallToAction->SetActive(_friendTabType != FriendTabType::Request &&
                                          BuddyListAPI::NewTempBuddiesCount() > 0);
    newBuddiesCallToAction->SetActive(_friendTabType != FriendTabType::Friends && BuddyListAPI::NewBuddiesCount() > 0);
}

void BuddyListManager::OnClickGetSearchResult() {
    const std::string text = platform::Trim(searchUserField.GetText());
    if (text.empty()) return Toast("toast_enter_player_id_or_name_string_value", true, {_isSearchById});
    // The comparison uses the trimmed text, so " 123 " repeats a search for "123". Instead of a
    // new request the player gets the old results scrolled to the top. DeleteResultsSet empties
    // _input, after which the same text can be sent again.
    if (text == _input) {
        searchedBuddyList.SetVerticalNormalizedPosition(1);
        return Toast("toast_change_entered_player_id_or_name_string_value", true, {_isSearchById});
    }
    _input = text;
    btnDeleteResult->SetActive(false);
    // Shown before OnResultsChanged below. The results have just been emptied, and without the
    // panel the refresh could show the empty note during the search.
    waitingPanel->SetActive(true);
    _searchedFrieands.clear();
    OnResultsChanged();
    searchedBuddyList.SetVerticalNormalizedPosition(1);
    if (!_isSearchById) {
        _startIndex = 0;
        GetPlayersInfoByName(text, 0);
        // From here on _startIndex is the start of the next page, not of the one just requested.
        // After the first request it is 25, which SaveNewSearchedFriendsByName uses to recognise a
        // first page.
        _startIndex += kPageSize;
        return;
    }
    // Text that is no number and the player's own id are both turned down before anything is sent,
    // so the waiting panel has to be hidden here, as no reply will do it.
    const auto id = platform::ParseInt(text);
    if (!id) {
        Toast("toast_entered_player_id_invalid_string_value", true);
        return waitingPanel->SetActive(false);
    }
    if (*id == PlayerProfileManager::playerProfile->playerId) {
        Toast("toast_cannot_befriend_yourself_string_value", true);
        return waitingPanel->SetActive(false);
    }
    BuddyListAPI::Send(BuddyServerRequest::SearchPlayerInfoById, *id);
}

// With a limit of 0 not even the first page is asked for, and nothing is awaited.
void BuddyListManager::GetPlayersInfoByName(const std::string& name, int startIndex) {
    // The limit is tested against the start of the page. With a limit of 50, the pages starting at
    // 0 and 25 are requested and the one at 50 is refused. Clearing _isThereMoreResult keeps
    // FixedUpdate from trying again.
    if (startIndex >= Statics->MaxPlayerCountInFriendSearch) {
        _isThereMoreResult = false;
        waitingPanel->SetActive(false);
        return Toast("toast_no_more_information_available_string_value", true);
    }
    waitingPanel->SetActive(true);
    // Later pages get one loading row at the end of the list, an object with id 0 that UserRow
    // draws as loading. This reads _isThereMoreResult, so the flag may be cleared only after this
    // step.
    if (startIndex > 0 && _isThereMoreResult && !_isWaitingRowActive) {
        _searchedFrieands.emplace_back(DataObject{{"id", 0}});
        _isWaitingRowActive = true;
        OnResultsChanged();
    }
    BuddyListAPI::Send(BuddyServerRequest::SearchPlayersInfoByName,
                       DataObject{{"name", name}, {"startIndex", startIndex}});
    // Both flags hold FixedUpdate back until the replies set them again, or it would send another
    // request on its next run. This relies on the replies arriving after Send has returned, as
    // they write the same flags.
    _isThereMoreResult = false;
    _isRequestForMoreResultHasBeenAnswered = false;
}

// Brings the "more to come" half of the paging state, while the page itself comes through
// SaveNewSearchedFriendsByName. FixedUpdate needs both, so they can arrive in either order.
void BuddyListManager::SetSearchedFrieandsMoreResult(bool isThereMoreResult) {
    if (!isThereMoreResult) waitingPanel->SetActive(false);
    RemoveLoadingRows();
    _isThereMoreResult = isThereMoreResult;
}

// An empty page also ends a loading row, which would otherwise turn for ever.
void BuddyListManager::SaveNewSearchedFriendsByName(const DataArray& players) {
    // Hidden before the refresh at the end, which reads the panel's state to decide on the empty
    // note.
    waitingPanel->SetActive(false);
    _isWaitingRowActive = false;
    // The loading row goes before the new players are appended, so it cannot end up between two
    // pages.
    RemoveLoadingRows();
    if (!players.empty()) {
        _isRequestForMoreResultHasBeenAnswered = true;
        for (const realtime::Value& player : players) {
            // Other kinds of value are skipped, because the code that reads the results calls
            // AsObject on each entry.
            if (player.GetKind() == realtime::Kind::Object) _searchedFrieands.push_back(player);
        }
        Log::Info("_searchedFrieands.Size: {}", _searchedFrieands.size());
    } else {
        // A _startIndex of 25 means that just the first page was requested, so an empty reply
        // means nobody was found. On later pages it means the list has ended. With a limit of 50,
        // an empty second page arrives when _startIndex is 50 and gives the second message. The
        // answered flag stays false, which ends the paging.
        if (_startIndex == kPageSize) Toast("toast_player_not_found_string_value", true);
        if (_startIndex >= Statics->MaxPlayerCountInFriendSearch) {
            Toast("toast_no_more_information_available_string_value", true);
        }
    }
    OnResultsChanged();
}

// A null pointer and an object without a positive id both count as "not found".
void BuddyListManager::SaveNewSearchedFriendByID(const DataObject* player) {
    waitingPanel->SetActive(false);
    if (player && player->GetInt("id") > 0) {
        _searchedFrieands.emplace_back(*player);
    } else {
        Toast("toast_player_with_entered_id_not_found_string_value", true);
    }
    OnResultsChanged();
}

// Takes down the panel and any loading row but keeps the players already listed. The paging flags
// are left alone, so after a failed page request they still hold FixedUpdate back.
void BuddyListManager::SearchFailed() {
    waitingPanel->SetActive(false);
    _isWaitingRowActive = false;
    RemoveLoadingRows();
}

void BuddyListManager::RemoveLoadingRows() {
    RemoveSearchedItemsById(0);
}

void BuddyListManager::RemoveSearchedItemsById(int id) {
    // The lists are refreshed just when something was erased, so callers may use this without
    // knowing whether a match exists.
    if (std::erase_if(_searchedFrieands,
                      [&](const realtime::Value& player) { return player.AsObject().GetInt("id") == id; }) > 0) {
        OnResultsChanged();
    }
}

// On the other tabs a refresh would redraw a list that has not changed. ShowTab refreshes the find
// tab when it is opened.
void BuddyListManager::OnResultsChanged() {
    if (_friendTabType == FriendTabType::FindFriends) RefreshTab();
}

// The next page is asked for as the player nears the end of those listed.
void BuddyListManager::FixedUpdate() {
    // Position 1 is the top of the list, so a value of 0.2 or less is near the bottom. The last
    // condition requires the pages so far to have been full: with _startIndex at 25, 25 results
    // allow the next request, while 20 mean that the list has ended.
    if (_isThereMoreResult && !_isSearchById && !_input.empty() && !_searchedFrieands.empty() &&
        _isRequestForMoreResultHasBeenAnswered && searchedBuddyList->IsActive() &&
        searchedBuddyList.VerticalNormalizedPosition() <= kPagingPosition && SerchedFriendCount() >= _startIndex) {
        GetPlayersInfoByName(_input, _startIndex);
        // Advanced after the call, which needs the old value: the request goes out with 25 and the
        // field then moves to 50.
        _startIndex += kPageSize;
    }
}

// Results and typed text belong to the former search type, so both are dropped. The click sound
// comes from DeleteResultsSet.
void BuddyListManager::OnClickSearchType(bool isSearchById) {
    DeleteResultsSet();
    _isSearchById = isSearchById;
}

void BuddyListManager::DeleteResultsSet() {
    BaseSoundManager::PlaySimpleClickSound();
    _searchedFrieands.clear();
    _startIndex = 0;
    _isWaitingRowActive = false;
    searchUserField.SetText("");
    // An empty _input also stops the paging in FixedUpdate.
    _input.clear();
    waitingPanel->SetActive(false);
    searchedBuddyList.SetVerticalNormalizedPosition(1);
    OnResultsChanged();
}

void BuddyListManager::OnClickBackButton() {
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::Back();
}

// The id, room code and name are copied into the handlers, so a click acts on the friend bound
// here even if the row's fields change afterwards.
void BuddyListManager::BindFriend(UserRow& row, int index) {
    row.Initialize(*_buddyListAPI->GetMyBuddy(index));
    const int id = row.playerId, code = row.spectatorRoomCode;
    // Taken from the label, so the question in the dialog shows the name just as the row does.
    const std::string name = Text(row.Find("name")).GetText();
    Button(row.Find("remove")).OnClick(row, [this, id, name] { AskToRemove(id, name); });
    Button(row.Find("watch")).OnClick(row, [this, node = Ref<Node>(&row.node()), code] { WatchFriend(node, code); });
}

// The handlers send the answer and leave the row in place. It goes when BuddyListAPI reports a
// changed list.
void BuddyListManager::BindRequest(UserRow& row, int index) {
    row.Initialize(*_buddyListAPI->GetTempBuddy(index));
    const int id = row.playerId;
    Button(row.Find("accept")).OnClick(row, [id] {
        BaseSoundManager::PlaySimpleClickSound();
        BuddyListAPI::AcceptBuddyRequest(id);
    });
    Button(row.Find("decline")).OnClick(row, [id] {
        BaseSoundManager::PlaySimpleClickSound();
        BuddyListAPI::DeclineBuddyRequest(id);
    });
}

void BuddyListManager::BindSuggested(UserRow& row, int index) {
    row.Initialize(_buddyListAPI->GetSuggestedBuddy(index));
    const int id = row.playerId;
    // No add button for players who are already buddies or whose profile carries this device's id.
    row.Find("add")->SetActive(!_buddyListAPI->PlayerContainsInBuddies(id) && row.deviceId != ThisDevice());
    Button(row.Find("add")).OnClick(row, [this, id] {
        BaseSoundManager::PlaySimpleClickSound();
        BuddyListAPI::AddBuddyRequest(id);
        if (_buddyListAPI) _buddyListAPI->RemoveBuddyFromSuggestionList(id);
    });
}

void BuddyListManager::BindSearched(UserRow& row, int index) {
    row.Initialize(_searchedFrieands.at(index).AsObject());
    // Unlike the other binders, this handler refers to the row itself, so the id and device are
    // read at the time of the click.
    Button(row.Find("add")).OnClick(row, [this, &row] { AddSearchedBuddy(row); });
}

void BuddyListManager::AddSearchedBuddy(const UserRow& row) {
    // Copied first, because clearing or shortening the results below can bind the row to another
    // player before the request is sent.
    const int id = row.playerId;
    if (id == PlayerProfileManager::playerProfile->playerId) {
        return Toast("toast_cannot_befriend_yourself_string_value", true);
    }
    // An empty device id says nothing about the owner, so it is not treated as a match.
    if (!row.deviceId.empty() && row.deviceId == ThisDevice()) {
        return Toast("toast_cannot_friend_own_accounts_string_value", true);
    }
    if (_buddyListAPI && _buddyListAPI->PlayerContainsInTempBuddies(id)) {
        return Toast("toast_player_previously_sent_you_friend_request_string_value", true);
    }
    if (_buddyListAPI && _buddyListAPI->PlayerContainsInMyBuddies(id)) {
        return Toast("toast_player_already_in_friends_list_string_value", true);
    }
    BaseSoundManager::PlaySimpleClickSound();
    // A search by id, or a lone result, leaves nothing worth keeping, so text and results are
    // cleared together. With several results by name just the added player is taken out, and the
    // rest stay for further picks.
    if (_isSearchById || SerchedFriendCount() == 1) {
        DeleteResultsSet();
    } else {
        RemoveSearchedItemsById(id);
    }
    BuddyListAPI::AddBuddyRequest(id);
}

void BuddyListManager::AskToRemove(int playerId, const std::string& name) {
    BaseSoundManager::PlaySimpleClickSound();
    Text(_removeDialog->Find("question")).SetLocalized(kTable, "remove_question", {name});
    // Wired for each question, before the dialog opens, so that "yes" carries the id of the friend
    // named in it.
    Button(_removeDialog->Find("yes")).OnClick(*this, [this, playerId] {
        BuddyListAPI::RemoveBuddy(playerId);
        CustomSceneManager::CloseDialog(_removeDialog);
    });
    CustomSceneManager::OpenDialog(_removeDialog);
}

void BuddyListManager::WatchFriend(const Ref<Node>& row, int spectatorRoomCode) {
    // The code is the one copied when the row was bound. Without a positive code there is no table
    // to join, so the button is hidden and nothing is sent.
    if (spectatorRoomCode <= 0) {
        row->Find("watch")->SetActive(false);
        return Toast("toast_error_occurred_string_value", false);
    }
    AnalyticsManager::SendGlobalEvents(GlobalEvents::click_watch_friend_table_btn);
    BaseSoundManager::PlaySimpleClickSound();
    WaitingPanel::DisplayWaitingDialog(true);
    if (const auto network = NetworkManager::Instance()) network->JoinSpectatorRoomWithGameLogId(spectatorRoomCode);
}

}  // namespace korvel
