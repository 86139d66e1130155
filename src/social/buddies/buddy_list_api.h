// The player's friends, over the buddy list that the server keeps for the realtime client: accepted friends and pending
// requests, players met at tables who may become friends, the counts of what the player has not yet seen, and the
// invitations of friends to a friend table.
//
// It outlives the scenes, so it hears the client's buddy events itself; the lists are rebuilt whole from the client's
// list on each of them. Every friend operation goes to the server as one "BuddyServerRequest".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/match/seats.h"
#include "engine/component.h"
#include "engine/task.h"
#include "platform/record.h"
#include "realtime/event.h"
#include "realtime/room.h"

namespace korvel {

using realtime::BuddyPtr;
using realtime::DataArray;
using realtime::DataObject;

// The inner command of "BuddyServerRequest", which travels by name as "cmd".
enum class BuddyServerRequest {
    none,
    addBuddyRequest,
    acceptBuddyRequest,
    removeBuddy,
    declineBuddyRequest,
    SearchPlayersInfoByName,
    SearchPlayerInfoById,
    InviteFriendToFriendGame,
    AcceptFriendGameInvite,
    DeclineFriendGameInvite,
    OpenFriendGameScene,
    InitializeSuggestFriends,
};
KORVEL_ENUM_NAMES(BuddyServerRequest, none, addBuddyRequest, acceptBuddyRequest, removeBuddy, declineBuddyRequest,
                  SearchPlayersInfoByName, SearchPlayerInfoById, InviteFriendToFriendGame, AcceptFriendGameInvite,
                  DeclineFriendGameInvite, OpenFriendGameScene, InitializeSuggestFriends)

// A reply's "errorCode". An absent one reads 0, a failure.
enum class BuddyErrorCode {
    noError = -1,
    targetPlayerHasOnlineInOtherServer,
    buddyOwnerIsOffline,
    senderPlayerIsTargetPlayer,
    senderPlayerBuddyListIsFull,
    targetPlayerBuddyListIsFull,
    otherException,
    addBuddyRequestHasAlreadyInTargetPlayer,
};

// A buddy's state text; any text that names none of these is offline.
enum class PlayerBuddyCustomStates { offline, available, inGame };
KORVEL_ENUM_NAMES(PlayerBuddyCustomStates, offline, available, inGame)

enum class BuddyListType { MyBuddies, TempBuddy, SuggestedBuddy, SearchedBuddy };

// One invitation to a friend table, as the invited player sees it.
struct InvitationData {
    int MinLevelEntry = 0;
    int EntranceFee = 0;
    int TicketEntrance = 0;
    int AvatarCode = 0;
    int RoomId = 0;
    std::string ManagerName;
    int ManagerId = 0;
    int PlayerIndex = 0;
};

// The player id that a buddy's name spells in decimal, or none for a name that is no number.
std::optional<int> BuddyPlayerId(const realtime::Buddy& buddy);
// Offline also for a buddy who is not online, whatever its state says.
PlayerBuddyCustomStates BuddyState(const realtime::Buddy& buddy);
// The game log id of the table that the buddy plays at; the lowest int without one.
int SpectatorRoomCode(const realtime::Buddy& buddy);

class BuddyListAPI : public Persistent<BuddyListAPI> {
public:
    // The requests need only a client, and are sent directly on it; without one nothing is sent.
    static void AddBuddyRequest(int userID);
    static void AcceptBuddyRequest(int userID);
    static void DeclineBuddyRequest(int userID);
    static void RemoveBuddy(int userID);
    static void Send(BuddyServerRequest cmd, int targetPlayerUserId);
    // The caller's pairs first, "cmd" last.
    static void Send(BuddyServerRequest cmd, DataObject params);

    // False until the first buddy event, when there are no lists yet.
    bool PlayerContainsInBuddies(int playerId) const;
    bool PlayerContainsInMyBuddies(int playerId) const;
    bool PlayerContainsInTempBuddies(int playerId) const;

    void UpdateBuddyLists();
    void UpdateBuddiesVariables() { modifiedBuddyVariableAction(); }

    // Suggestions. Each does nothing while the friend list is switched off.
    void InitialOrUpdateSuggestedBuddies(bool isFireUpdateAction);
    void RemoveMineBuddiesFromSuggestionList();
    // A player object with "id"; the oldest goes beyond Statics->maxSuggestFriendsCount. Raises nothing.
    void AddNewSuggestBuddies(const DataObject& buddyInfo);
    std::optional<DataObject> RemoveBuddyFromSuggestionList(int playerId);

    // Inviting a friend to the host's table, whose answer or time-out is recorded per friend.
    void SendInviteBuddyToFriendGame(int userID, int roomId);
    void UpdateFriendGameInviteState(int userId, bool isInviteAccepted);
    void ReNewInvtedBuddyToFriendGamesStatus();
    // "isInviteSended" and "isInviteAccepted" of an invited friend; an empty object for any other.
    const DataObject& InviteState(int userId) const;

    // The invited player's answer, to the host. Accepting first leaves the table that the player holds, if any, and
    // goes to the table by its number.
    static void AcceptInvitationToFriendGame(int roomId, int managerId, int playerIndex);
    static void DeclineInvitationToFriendGame(int managerId);
    void ShowNotification(const InvitationData& invitationData) { invitationHasBeenArrived(invitationData); }
    // A match is starting: pending invitation pop-ups close.
    void ResetInvitationToFriendGameInvitation() { resetCommandHasExecuted(); }

    // Bounds-checked.
    BuddyPtr GetMyBuddy(int index) const { return _myBuddies.at(index); }
    BuddyPtr GetTempBuddy(int index) const { return _tempBuddies.at(index); }
    const DataObject& GetSuggestedBuddy(int index) const;
    int GetListItemCount(BuddyListType buddyListType) const;

    bool IsThereAnyBuddyOnSpectatorLive() const;
    void SortMyBuddies();

    // The unseen counts, which the main menu and the friends screen's tabs show and reset.
    static int NewBuddiesCount();
    static int NewTempBuddiesCount();
    static void SeeNewBuddies();
    static void SeeNewTempBuddies();

    Event<> modifiedBuddyVariableAction;
    Event<> updateBuddyListAction;
    Event<const InvitationData&> invitationHasBeenArrived;
    Event<> resetCommandHasExecuted;

private:
    void Awake() override;
    void OnRealtimeEvent(const realtime::Event& event);
    void SuggestTablePlayers(const TableSeats& seats);
    void StoreSuggestions() const;
    void SetInviteState(int userId, std::string_view key, bool value);
    Task<> InviteTimeOut(int userId);

    bool _hasLists = false;
    std::vector<BuddyPtr> _allBuddies, _myBuddies, _tempBuddies;
    DataArray _suggestedBuddies;
    std::map<int, TaskHandle> _invitesTimeOut;
    std::map<int, DataObject> _invtedBuddyToFriendGamesStatus;
};

}  // namespace korvel
