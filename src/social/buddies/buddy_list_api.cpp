/*
 * Keeps the player's friends, pending requests and suggestions, and sends the friend and
 * invitation requests. Buddy events from the realtime connection lead to UpdateBuddyLists, which
 * splits the client's list, counts newcomers for the badges and filters the suggestions. Sending a
 * friend request changes no list here; the lists change at the next rebuild. Suggestions, known
 * names and badge counts are kept in Prefs, while invitation marks and their timers live in
 * memory. Listeners learn of changes through updateBuddyListAction and
 * modifiedBuddyVariableAction.
 */
#include "social/buddies/buddy_list_api.h"

#include <algorithm>
#include <climits>
#include <ranges>
#include <set>

#include "core/match/game_play_player_data_controller.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "engine/application.h"
#include "net/commands.h"
#include "net/connection/realtime_connection.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {
namespace {

using Names = std::vector<std::string>;

Names StoredNames(std::string_view key) {
    const std::string text = Prefs().GetString(key);
    // An empty text means no names at all, and must not turn into a list with one empty name.
    if (text.empty()) return {};
    return platform::Split(text, ",");
}

bool Holds(const Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

Names NamesOf(const std::vector<BuddyPtr>& buddies) {
    Names names;
    for (const BuddyPtr& buddy : buddies) names.push_back(buddy->name);
    return names;
}

// Names counted in an earlier rebuild and not yet seen are counted once; those that join them add to the count, also
// when the stored list was emptied meanwhile.
void CountUnseen(const Names& fresh, std::string_view namesKey, std::string_view countKey) {
    const Names stored = StoredNames(namesKey);
    // With "5,7" stored and 5, 7 and 9 fresh, only 9 is added, so a count of 2 becomes 3. The same
    // names in the next rebuild add nothing.
    const auto added = std::ranges::count_if(fresh, [&](const std::string& name) { return !Holds(stored, name); });
    Prefs().SetString(namesKey, platform::Join(fresh, ","));
    Prefs().SetInt(countKey, Prefs().GetInt(countKey) + static_cast<int>(added));
}

bool HasId(const std::vector<BuddyPtr>& buddies, int playerId) {
    // A name that is no number gives an empty optional, which equals no id.
    return std::ranges::any_of(buddies, [&](const BuddyPtr& buddy) { return BuddyPlayerId(*buddy) == playerId; });
}

int IdOf(const realtime::Value& player) {
    // A value that is not an object gives 0, which no player met at a table can have, as
    // SuggestTablePlayers skips ids below 1.
    return player.GetKind() == realtime::Kind::Object ? player.AsObject().GetInt("id") : 0;
}

constexpr std::string_view kSent = "isInviteSended", kAccepted = "isInviteAccepted";

}  // namespace

// The buddy's name is the player id as text: "1042" gives 1042, and a name that is no number gives
// nothing.
std::optional<int> BuddyPlayerId(const realtime::Buddy& buddy) {
    return platform::ParseInt(buddy.name);
}

PlayerBuddyCustomStates BuddyState(const realtime::Buddy& buddy) {
    if (!buddy.isOnline) return PlayerBuddyCustomStates::offline;
    const auto state = Extension::ToEnum(buddy.state, PlayerBuddyCustomStates::offline);
    // The comparison relies on offline being the lowest enumerator and inGame the highest; a state
    // added outside that span would be shown as offline.
    return state >= PlayerBuddyCustomStates::offline && state <= PlayerBuddyCustomStates::inGame
               ? state
               : PlayerBuddyCustomStates::offline;
}

// INT_MIN stands for no room, so that such a buddy sorts behind every other code, 0 and negative
// ones included.
int SpectatorRoomCode(const realtime::Buddy& buddy) {
    return buddy.variables.Contains("spectator_room_code")
               ? Extension::GetVariableValue<int>(buddy, "spectator_room_code")
               : INT_MIN;
}

void BuddyListAPI::Awake() {
    RealtimeConnection::instance->RealtimeEvent.Add(*this, &BuddyListAPI::OnRealtimeEvent);
    GamePlayPlayerDataController::Seated->Add(*this, &BuddyListAPI::SuggestTablePlayers);
    // Also when it was already set: each start closes them.
    NetworkManager::GameStartingChanged->Add(*this, [this](bool isStarting) {
        if (isStarting) ResetInvitationToFriendGameInvitation();
    });
}

// The people met at a table, who are neither bots nor buddies yet.
void BuddyListAPI::SuggestTablePlayers(const TableSeats& seats) {
    // The local player must be the first entry: the level check and the skipping of oneself both
    // rest on it.
    const PlayerDataInGamePlay& local = seats.allPlayers[0];
    if (!Statics->IsFriendListActive || local.level < Statics->minLevelUsingFriendList) return;
    for (const PlayerDataInGamePlay& player : seats.allPlayers) {
        // Pending requests count as buddies here too, so someone already asked is not suggested
        // again.
        if (player.id == local.id || player.id < 1 || player.isNpc || PlayerContainsInBuddies(player.id)) continue;
        AddNewSuggestBuddies({{"id", player.id},
                              {"name", player.name},
                              {"avatarCode", player.avatarCode},
                              {"level", player.level},
                              {"score", player.score},
                              {"isVip", player.isVip ? 1 : 0}});
    }
}

void BuddyListAPI::OnRealtimeEvent(const realtime::Event& event) {
    using enum realtime::EventType;
    switch (event.type) {
        case BuddyListInit:
        case BuddyAdd:
        case BuddyRemove:
            return UpdateBuddyLists();
        case BuddyOnlineStateUpdate:
            return UpdateBuddiesVariables();
        case BuddyVariablesUpdate:
            // Another buddy's change may affect what is shown for that buddy. Of the player's own
            // variables only the suggestions matter, and they are read again from Prefs, not from
            // the event.
            if (!event.isItMe) return UpdateBuddiesVariables();
            if (std::ranges::find(event.changedVars, "SuggestUsers") != event.changedVars.end()) {
                InitialOrUpdateSuggestedBuddies(true);
            }
            return;
        case BuddyError:
            Log::Info("OnBuddy_Error: {{ [OnBuddy_E_Params] errorCode: {} errorMessage: {} }}", event.errorCode,
                      event.errorMessage);
            return;
        default:
            return;
    }
}

// Without a client the request is dropped, neither queued nor reported to the caller. The
// enumerator's name itself is sent as "cmd", so renaming one changes the message that the server
// receives.
void BuddyListAPI::Send(BuddyServerRequest cmd, DataObject params) {
    auto* client = RealtimeConnection::instance->ClientInstance();
    if (!client) return;
    params.Put("cmd", platform::EnumName(cmd));
    client->SendExtension(CmdBuddyServerRequest, std::move(params));
}

void BuddyListAPI::Send(BuddyServerRequest cmd, int targetPlayerUserId) {
    Send(cmd, DataObject{{"targetBuddyPlayerID", targetPlayerUserId}});
}

void BuddyListAPI::AddBuddyRequest(int userID) {
    Send(BuddyServerRequest::addBuddyRequest, userID);
}

// The friend stays in _tempBuddies until the next rebuild, which is how UpdateBuddyLists knows
// that this one is not a newcomer.
void BuddyListAPI::AcceptBuddyRequest(int userID) {
    Send(BuddyServerRequest::acceptBuddyRequest, userID);
}

void BuddyListAPI::DeclineBuddyRequest(int userID) {
    Send(BuddyServerRequest::declineBuddyRequest, userID);
}

void BuddyListAPI::RemoveBuddy(int userID) {
    Send(BuddyServerRequest::removeBuddy, userID);
}

void BuddyListAPI::AcceptInvitationToFriendGame(int roomId, int managerId, int playerIndex) {
    const auto network = NetworkManager::Instance();
    // The old room is left before the join request goes out. An open friend game screen does this
    // through its own LeaveRoom; elsewhere the request is sent directly.
    if (const auto screen = FriendGame::Instance(); screen && Statics->FriendRoom) {
        screen->LeaveRoom();
    } else if (network && Statics->FriendRoom) {
        // Away from the screen too: a player sits at one table at a time.
        network->LeaveFriendRoomRequest();
    }
    if (network) {
        network->SendFriendMatchRequest({{"command", "joinRoom"},
                                         {"roomId", roomId},
                                         {"friendList", true},
                                         {"playerIndex", playerIndex},
                                         {"clientVersion", ServerConfig::ClientVersion()}});
    }
    // Joining and answering are two messages: the first goes through the network manager, this one
    // tells the buddy service which invitation was accepted.
    Send(BuddyServerRequest::AcceptFriendGameInvite, DataObject{{"roomId", roomId}, {"managerId", managerId}});
}

void BuddyListAPI::DeclineInvitationToFriendGame(int managerId) {
    Send(BuddyServerRequest::DeclineFriendGameInvite, DataObject{{"managerId", managerId}});
}

// True for friends and pending requests alike, since _allBuddies holds both; the next two methods
// tell them apart. Before the first rebuild all three answer false.
bool BuddyListAPI::PlayerContainsInBuddies(int playerId) const {
    return HasId(_allBuddies, playerId);
}

bool BuddyListAPI::PlayerContainsInMyBuddies(int playerId) const {
    return HasId(_myBuddies, playerId);
}

bool BuddyListAPI::PlayerContainsInTempBuddies(int playerId) const {
    return HasId(_tempBuddies, playerId);
}

// A friend whose request the player accepted was pending before, and so is not new; on the very first rebuild nothing
// is new.
void BuddyListAPI::UpdateBuddyLists() {
    const auto* client = RealtimeConnection::instance->ClientInstance();
    std::vector<BuddyPtr> all;
    for (BuddyPtr& buddy : client ? client->BuddyList() : std::vector<BuddyPtr>{}) {
        // The lists are searched by player id, so a buddy without one could never be found.
        if (BuddyPlayerId(*buddy)) {
            all.push_back(std::move(buddy));
        } else {
            Log::Warning("A buddy whose name is no player id is left out: {}", buddy->name);
        }
    }
    std::vector<BuddyPtr> accepted, pending;
    for (const BuddyPtr& buddy : all) (buddy->isTemp ? pending : accepted).push_back(buddy);

    // CountUnseen leaves the old count standing when nothing is fresh, so with no friends left the
    // badge has to be reset here.
    if (accepted.empty()) {
        Prefs().SetString("notSeenedMyBuddies", "");
        Prefs().SetInt("newBuddiesCount", 0);
    } else {
        // With 5 and 7 stored, 9 pending before and 5, 7, 9 and 12 accepted now, only 12 is fresh.
        // _tempBuddies still holds the previous rebuild's requests at this point, which is why the
        // members are replaced further down.
        const Names previousPending = NamesOf(_hasLists ? _tempBuddies : pending);
        const Names previousAccepted = Prefs().HasKey("myBuddyIDs") ? StoredNames("myBuddyIDs") : NamesOf(accepted);
        Names fresh;
        for (const std::string& name : NamesOf(accepted)) {
            if (!Holds(previousPending, name) && !Holds(previousAccepted, name)) fresh.push_back(name);
        }
        CountUnseen(fresh, "notSeenedMyBuddies", "newBuddiesCount");
    }
    // Stored after the comparison above; written earlier, it would make every friend look known
    // already.
    Prefs().SetString("myBuddyIDs", platform::Join(NamesOf(accepted), ","));

    _allBuddies = std::move(all);
    _myBuddies = std::move(accepted);
    _tempBuddies = std::move(pending);
    _hasLists = true;
    SortMyBuddies();

    if (_tempBuddies.empty()) {
        Prefs().SetString("notSeenedTempBuddies", "");
        Prefs().SetInt("newTempBuddiesCount", 0);
    } else {
        // All pending names are passed, not only the new ones; the stored list keeps those counted
        // before from being counted again.
        CountUnseen(NamesOf(_tempBuddies), "notSeenedTempBuddies", "newTempBuddiesCount");
    }
    // Runs after the lists are replaced, because it removes suggestions found in _allBuddies. It
    // is told not to fire the action, which follows once for the whole rebuild.
    InitialOrUpdateSuggestedBuddies(false);
    updateBuddyListAction();
}

// Online first, then those at a watchable table, the most recent first, then by name as text. Names are ids, each
// once, so the order is total and no sort needs to be stable.
void BuddyListAPI::SortMyBuddies() {
    // An online friend with room code 812 comes before one with 640, then online friends without a
    // room, then those offline. As text, "10" sorts before "9".
    std::ranges::sort(_myBuddies, [](const BuddyPtr& a, const BuddyPtr& b) {
        if (a->isOnline != b->isOnline) return a->isOnline;
        const int codeA = SpectatorRoomCode(*a), codeB = SpectatorRoomCode(*b);
        if (codeA != codeB) return codeA > codeB;
        return a->name < b->name;
    });
}

bool BuddyListAPI::IsThereAnyBuddyOnSpectatorLive() const {
    return std::ranges::any_of(_myBuddies, [](const BuddyPtr& buddy) { return SpectatorRoomCode(*buddy) > 0; });
}

int BuddyListAPI::GetListItemCount(BuddyListType buddyListType) const {
    switch (buddyListType) {
        case BuddyListType::MyBuddies:
            return static_cast<int>(_myBuddies.size());
        case BuddyListType::TempBuddy:
            return static_cast<int>(_tempBuddies.size());
        case BuddyListType::SuggestedBuddy:
            return static_cast<int>(_suggestedBuddies.size());
        case BuddyListType::SearchedBuddy:
            return 0;
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

// The index must be below GetListItemCount for SuggestedBuddy, as at() throws beyond it. The
// reference holds only until the list next changes.
const DataObject& BuddyListAPI::GetSuggestedBuddy(int index) const {
    return _suggestedBuddies.at(index).AsObject();
}

void BuddyListAPI::StoreSuggestions() const {
    Prefs().SetString("SuggestUsers", realtime::Value(_suggestedBuddies).ToJson());
}

// Memory is replaced by what Prefs holds, and every rebuild does this, so a change to the list
// that was not stored first would be lost.
void BuddyListAPI::InitialOrUpdateSuggestedBuddies(bool isFireUpdateAction) {
    if (!Statics->IsFriendListActive) return;
    _suggestedBuddies.clear();
    if (Prefs().HasKey("SuggestUsers")) {
        try {
            // The stored text is a bare array while FromJson reads an object, so [{"id":5}] is
            // wrapped as {"list":[{"id":5}]}.
            const DataObject stored = DataObject::FromJson(R"({"list":)" + Prefs().GetString("SuggestUsers") + "}");
            for (const realtime::Value& player : stored.GetArray("list")) {
                // Other methods call AsObject on the entries, so only objects may enter the list.
                if (player.GetKind() == realtime::Kind::Object) _suggestedBuddies.push_back(player);
            }
        } catch (const realtime::DataError& error) {
            Log::Warning("The stored suggestions are unreadable, and start again empty: {}", error.what());
            _suggestedBuddies.clear();
            // Overwrites the bad text, so that the next rebuild does not fail on it again.
            StoreSuggestions();
        }
    }
    RemoveMineBuddiesFromSuggestionList();
    if (isFireUpdateAction) updateBuddyListAction();
}

void BuddyListAPI::RemoveMineBuddiesFromSuggestionList() {
    if (!Statics->IsFriendListActive) return;
    const auto removed = std::erase_if(
        _suggestedBuddies, [this](const realtime::Value& player) { return PlayerContainsInBuddies(IdOf(player)); });
    // Every rebuild comes through here, so Prefs is written only when something was removed.
    if (removed > 0) StoreSuggestions();
}

void BuddyListAPI::AddNewSuggestBuddies(const DataObject& buddyInfo) {
    if (!Statics->IsFriendListActive) return;
    const int id = buddyInfo.GetInt("id");
    // A player met again keeps the old entry and its place; the newer name, level or score is not
    // taken over.
    if (std::ranges::any_of(_suggestedBuddies, [&](const realtime::Value& player) { return IdOf(player) == id; })) {
        return;
    }
    _suggestedBuddies.emplace_back(buddyInfo);
    // New entries join at the end, so the front one is the oldest: with a limit of 20, the 21st
    // pushes out the first. cmp_greater compares the unsigned size with the limit without a sign
    // conversion.
    if (std::cmp_greater(_suggestedBuddies.size(), Statics->maxSuggestFriendsCount)) {
        _suggestedBuddies.erase(_suggestedBuddies.begin());
    }
    StoreSuggestions();
}

std::optional<DataObject> BuddyListAPI::RemoveBuddyFromSuggestionList(int playerId) {
    if (!Statics->IsFriendListActive) return {};
    const auto found = std::ranges::find_if(_suggestedBuddies,
                                            [&](const realtime::Value& player) { return IdOf(player) == playerId; });
    if (found == _suggestedBuddies.end()) return {};
    // Copied before the erase, which would leave the found iterator invalid.
    DataObject removed = found->AsObject();
    _suggestedBuddies.erase(found);
    StoreSuggestions();
    updateBuddyListAction();
    return removed;
}

void BuddyListAPI::SetInviteState(int userId, std::string_view key, bool value) {
    _invtedBuddyToFriendGamesStatus[userId].Put(key, value);
}

// Looks the user up without adding an entry, unlike SetInviteState. The shared empty object lets a
// reference be returned for a user never invited.
const DataObject& BuddyListAPI::InviteState(int userId) const {
    static const DataObject kNone;
    const auto found = _invtedBuddyToFriendGamesStatus.find(userId);
    return found == _invtedBuddyToFriendGamesStatus.end() ? kNone : found->second;
}

void BuddyListAPI::SendInviteBuddyToFriendGame(int userID, int roomId) {
    Send(BuddyServerRequest::InviteFriendToFriendGame, DataObject{{"frontUserId", userID}, {"roomId", roomId}});
    // A second invitation starts the full wait again. With a timeout of 30 seconds and invitations
    // at 0 and 20, the first timer could otherwise clear the mark at 30 instead of 50.
    if (const auto running = _invitesTimeOut.find(userID); running != _invitesTimeOut.end()) running->second.Stop();
    _invitesTimeOut[userID] = Run(InviteTimeOut(userID));
    SetInviteState(userID, kSent, true);
    modifiedBuddyVariableAction();
}

// A friend who does not answer may be invited again.
Task<> BuddyListAPI::InviteTimeOut(int userId) {
    co_await Wait(Statics->TimeoutInviteFriendToFriendGame);
    SetInviteState(userId, kSent, false);
    SetInviteState(userId, kAccepted, false);
    modifiedBuddyVariableAction();
}

void BuddyListAPI::UpdateFriendGameInviteState(int userId, bool isInviteAccepted) {
    // The timer must stop on acceptance, or it would later clear both marks of a friend who has
    // accepted.
    if (const auto running = _invitesTimeOut.find(userId); running != _invitesTimeOut.end()) {
        running->second.Stop();
        _invitesTimeOut.erase(running);
    }
    // A refusal clears both marks, so the friend may be invited again; an acceptance leaves the
    // sent mark as it was.
    if (!isInviteAccepted) SetInviteState(userId, kSent, false);
    SetInviteState(userId, kAccepted, isInviteAccepted);
    modifiedBuddyVariableAction();
}

void BuddyListAPI::ReNewInvtedBuddyToFriendGamesStatus() {
    // Timers still running are not stopped; one that ends later only writes false marks for its
    // user.
    _invtedBuddyToFriendGamesStatus.clear();
    updateBuddyListAction();
}

int BuddyListAPI::NewBuddiesCount() {
    return Prefs().GetInt("newBuddiesCount");
}

int BuddyListAPI::NewTempBuddiesCount() {
    return Prefs().GetInt("newTempBuddiesCount");
}

// Only the count is reset. The stored names stay, so that CountUnseen still knows them.
void BuddyListAPI::SeeNewBuddies() {
    Prefs().SetInt("newBuddiesCount", 0);
}

// Requests often stay pending after being seen, and each rebuild passes them to CountUnseen again;
// with "3,4" still stored, the count stays 0 until another name joins.
void BuddyListAPI::SeeNewTempBuddies() {
    Prefs().SetInt("newTempBuddiesCount", 0);
}

}  // namespace korvel
