/*
 * Changes the friend lists and requests stored in the accounts, and keeps clients' views of them
 * current by comparison. Handle runs a command, saves and replies, but tells no buddies; Publish
 * later describes each list afresh and sends the differences from `_told`. ListFrame sets that
 * starting point, so a player without one is told nothing. A timer repeats Publish, which also
 * clears out ids whose accounts no longer exist.
 */
#include "standin/friends/buddies.h"

#include <algorithm>

#include "platform/text.h"
#include "standin/friends/friend_tables.h"
#include "standin/friends/records.h"
#include "standin/friends/residents.h"
#include "standin/match/matches.h"
#include "standin/server.h"
#include "standin/sessions.h"

namespace korvel::standin {
namespace {

using realtime::Value;

// `BuddyErrorCode`
constexpr int kNoError = -1;
constexpr int kSenderIsTarget = 2;
constexpr int kSenderListIsFull = 3;
constexpr int kTargetListIsFull = 4;
constexpr int kOtherException = 5;
constexpr int kAlreadyAsked = 6;

// The number of players in one reply of a name search.
constexpr int kSearchPage = 25;

bool Holds(const std::vector<PlayerId>& ids, PlayerId id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The variables that have changed, with a null for one that has gone.
DataObject Changes(const DataObject& before, const DataObject& after) {
    // For example, {"$Level": 3, "spectator_room_code": 12} becoming {"$Level": 4} gives
    // {"$Level": 4, "spectator_room_code": null}. An empty result means that nothing differs.
    DataObject changes;
    for (const auto& [name, value] : after) {
        if (!before.Contains(name) || before.Get(name) != value) changes.Put(name, value);
    }
    for (const auto& [name, value] : before) {
        if (!after.Contains(name)) changes.Put(name, Value());
    }
    return changes;
}

DataObject Frame(std::string_view type, const DataObject& buddy) {
    return {{"t", type}, {"buddy", buddy}};
}

}  // namespace

// The first sweep runs at once and sets the timer for the next; with `_told` still empty it sends
// nothing.
Buddies::Buddies(Server& server, const FriendTables& tables) : _server(server), _tables(tables) {
    Sweep();
}

DataObject Buddies::ListFrame(PlayerId player) {
    const Account& holder = _server.GetAccounts().At(player);
    const auto list = ListOf(holder);
    DataArray buddies;
    for (const auto& [id, buddy] : list) buddies.push_back(buddy);
    // Replaces whatever was recorded before, so the next comparison starts from exactly this
    // frame.
    _told[player] = {list.begin(), list.end()};
    // The holder's own variables are described as a buddy's would be; only that part is used, so
    // the `isTemp` passed here has no effect.
    return {{"t", "buddyList"},
            {"buddies", std::move(buddies)},
            {"variables", Describe(holder, false).GetObject("variables")}};
}

void Buddies::Publish() {
    Accounts& accounts = _server.GetAccounts();
    bool pruned = false;
    for (Account* account : accounts.All()) {
        for (auto* ids : {&account->buddies, &account->buddyRequests}) {
            // The combined assignment always evaluates its right side, so the second list is
            // cleaned even when the first has already lost an id.
            pruned |= std::erase_if(*ids, [&](PlayerId id) { return !accounts.Find(id); }) > 0;
        }
    }
    if (pruned) accounts.Save();

    // Has to come before the loop below, which looks each holder up on the assumption that the
    // account exists.
    std::erase_if(_told, [&](const auto& entry) { return !accounts.Find(entry.first); });
    for (auto& [holder, told] : _told) TellChanges(holder, ListOf(accounts.At(holder)));
}

bool Buddies::Handle(const Request& request, std::string_view cmd) {
    using Command = int (Buddies::*)(Account&, Account*);
    // Maps each command to its method. All four take the requesting account and the target, which
    // is null for an unknown id and is then answered with an error code.
    static constexpr std::pair<std::string_view, Command> kFriendCommands[] = {
        {"addBuddyRequest", &Buddies::Ask},
        {"acceptBuddyRequest", &Buddies::Accept},
        {"removeBuddy", &Buddies::Remove},
        {"declineBuddyRequest", &Buddies::Decline},
    };
    const auto command = std::ranges::find(kFriendCommands, cmd, &std::pair<std::string_view, Command>::first);
    if (command != std::end(kFriendCommands)) {
        Accounts& accounts = _server.GetAccounts();
        Account* target = accounts.Find(request.params.GetInt("targetBuddyPlayerID"));
        const int errorCode = (this->*command->second)(accounts.At(request.player), target);
        accounts.Save();
        request.Reply({{"cmd", cmd}, {"errorCode", errorCode}});
    } else if (cmd == "SearchPlayersInfoByName") {
        request.Reply(SearchByName(request.params).Put("cmd", cmd));
    } else if (cmd == "SearchPlayerInfoById") {
        request.Reply(SearchById(request.params).Put("cmd", cmd));
    } else {
        // Nothing has been replied at this point, so the caller is free to handle the command
        // otherwise.
        return false;
    }
    return true;
}

// "name" holds the id as text, which is how "buddyVariables" frames refer to a buddy; the name to
// show is "$Name".
DataObject Buddies::Describe(const Account& buddy, bool isTemp) const {
    const Presence presence = PresenceOf(buddy);
    DataObject variables{{"$Name", buddy.name},
                         {"$AvatarCode", buddy.avatarCode},
                         {"$Level", buddy.level},
                         {"$Score", buddy.score},
                         {"$IsVIP", _server.IsVip(buddy)}};
    // Left out when there is no match, so the end of a match reaches the client as a null for this
    // variable.
    if (presence.watchable > 0) variables.Put("spectator_room_code", presence.watchable);
    return {{"name", std::to_string(buddy.id)},
            {"isOnline", presence.isOnline},
            {"isTemp", isTemp},
            {"isBlocked", false},
            {"state", presence.state},
            {"variables", std::move(variables)}};
}

Buddies::Presence Buddies::PresenceOf(const Account& account) const {
    if (account.isResident) {
        // Residents count as online at all times, and their matches are looked up through the
        // friend tables where they sit.
        const auto match = _tables.RunningMatchOf(account.id);
        return {.isOnline = true, .state = match ? "inGame" : "available", .watchable = match.value_or(0)};
    }
    if (!_server.IsOnline(account.id)) return {};
    const auto table = _server.GetMatches().TableOf(account.id);
    // A table whose match is over no longer counts, even if the player is still at it.
    if (table && table->phase != Phase::Over)
        return {.isOnline = true, .state = "inGame", .watchable = table->tableNumber};
    return {.isOnline = true, .state = "available"};
}

std::vector<std::pair<PlayerId, DataObject>> Buddies::ListOf(const Account& holder) const {
    std::vector<std::pair<PlayerId, DataObject>> list;
    for (const bool isTemp : {false, true}) {
        for (const PlayerId id : isTemp ? holder.buddyRequests : holder.buddies) {
            // An id without an account is passed over, so a list can be shorter than the stored
            // ids.
            if (const Account* buddy = _server.GetAccounts().Find(id)) list.emplace_back(id, Describe(*buddy, isTemp));
        }
    }
    return list;
}

// Sends at most one frame for each entry of `now`, chosen by the greatest change. The holder must
// already have an entry in `_told`.
void Buddies::TellChanges(PlayerId holder, const std::vector<std::pair<PlayerId, DataObject>>& now) {
    Sessions& sessions = _server.GetSessions();
    std::map<PlayerId, DataObject> current(now.begin(), now.end());
    std::map<PlayerId, DataObject>& told = _told.at(holder);
    for (const auto& [id, before] : told) {
        // Carries the old description, as there is no current one.
        if (!current.contains(id)) sessions.Send(holder, Frame("buddyRemove", before));
    }
    // Walks the list and not the map, which is sorted by id, so additions go out in the list's
    // order.
    for (const auto& [id, buddy] : now) {
        const auto before = told.find(id);
        // A request that has been accepted is added again, as a friend.
        if (before == told.end() || before->second.GetBool("isTemp") != buddy.GetBool("isTemp")) {
            sessions.Send(holder, Frame("buddyAdd", buddy));
        } else if (before->second.GetBool("isOnline") != buddy.GetBool("isOnline") ||
                   before->second.GetString("state") != buddy.GetString("state")) {
            // Carries the whole buddy, variables included: a level going from 3 to 4 along with
            // "available" to "inGame" needs just this frame.
            sessions.Send(holder, Frame("buddyOnline", buddy));
        } else if (const DataObject changes =
                       Changes(before->second.GetObject("variables"), buddy.GetObject("variables"));
                   !changes.empty()) {
            sessions.Send(holder, {{"t", "buddyVariables"}, {"name", buddy.GetString("name")}, {"variables", changes}});
        }
    }
    // Comes last because the loops above still read the old descriptions.
    told = std::move(current);
}

void Buddies::Sweep() {
    _sweep = _server.After(1s, [this] { Sweep(); });
    Publish();
}

// Leaves a request with the target, or makes the two friends at once if the target had already
// asked. The sender's own account keeps no trace of a waiting request.
int Buddies::Ask(Account& sender, Account* target) {
    if (!target) return kOtherException;
    // Another account on the same device counts as oneself; an empty device id matches nobody.
    if (target->id == sender.id || (!sender.deviceId.empty() && target->deviceId == sender.deviceId)) {
        return kSenderIsTarget;
    }
    if (Holds(sender.buddies, target->id)) return kOtherException;
    if (Holds(target->buddyRequests, sender.id)) return kAlreadyAsked;
    // Each has asked the other.
    if (Holds(sender.buddyRequests, target->id)) return Accept(sender, target);
    const int limit = _server.GetCatalogue().loginData.GetInt("maxNumberFriendsInFriendList");
    // With a limit of 50, a player with 49 friends may still ask. Accept checks again, since
    // either list can fill up while the request waits.
    if (std::ssize(sender.buddies) >= limit) return kSenderListIsFull;
    if (!target->isResident && std::ssize(target->buddies) >= limit) return kTargetListIsFull;

    target->buddyRequests.push_back(sender.id);
    if (target->isResident) {
        // Timers that have run are cleared here, so the list doesn't grow with each request to a
        // resident.
        std::erase_if(_answers, [](const Timer& timer) { return !timer.IsPending(); });
        // Keeps ids and not the accounts, which are looked up again when the timer runs; an asker
        // who is gone by then makes Accept fail. No request surrounds this answer, so it saves and
        // publishes by itself.
        _answers.push_back(_server.After(kResidentPause, [this, resident = target->id, asker = sender.id] {
            Accept(_server.GetAccounts().At(resident), _server.GetAccounts().Find(asker));
            _server.GetAccounts().Save();
            Publish();
        }));
    }
    return kNoError;
}

// `sender` is the player who accepts, so a full list on their side is the sender's. Both limits
// are checked before anything changes, and a refusal leaves the request waiting.
int Buddies::Accept(Account& sender, Account* target) {
    if (!target || !Holds(sender.buddyRequests, target->id)) return kOtherException;
    const int limit = _server.GetCatalogue().loginData.GetInt("maxNumberFriendsInFriendList");
    const auto isFull = [limit](const Account& account) {
        return !account.isResident && std::ssize(account.buddies) >= limit;
    };
    if (isFull(sender)) return kSenderListIsFull;
    if (isFull(*target)) return kTargetListIsFull;

    std::erase(sender.buddyRequests, target->id);
    // Clears a request in the other direction too, so that a new friend doesn't also stay listed
    // as a request.
    std::erase(target->buddyRequests, sender.id);
    sender.buddies.push_back(target->id);
    target->buddies.push_back(sender.id);
    return kNoError;
}

int Buddies::Remove(Account& sender, Account* target) {
    // The erase is also the test: when nothing was removed the two were not friends, and the
    // target's list is left alone.
    if (!target || std::erase(sender.buddies, target->id) == 0) return kOtherException;
    std::erase(target->buddies, sender.id);
    return kNoError;
}

// `sender` is the player who was asked. The asker's account is not touched.
int Buddies::Decline(Account& sender, Account* target) {
    return target && std::erase(sender.buddyRequests, target->id) > 0 ? kNoError : kOtherException;
}

// Any part of the name, in any case, a page at a time.
DataObject Buddies::SearchByName(const DataObject& params) {
    const std::string text = platform::ToLower(platform::Trim(params.GetString("name")));
    const int start = std::max(0, params.GetInt("startIndex"));
    std::vector<const Account*> found;
    for (const Account* account : _server.GetAccounts().All()) {
        // A blank search finds nobody; without the first test the empty text would match each
        // name.
        if (!text.empty() && platform::ToLower(account->name).find(text) != std::string::npos) found.push_back(account);
    }
    DataArray players;
    // With 60 found, a start of 25 gives 25 to 49 and more to come, and a start of 50 gives 50 to
    // 59 without the flag. A start past the end gives an empty page.
    for (int i = start; i < std::min<int>(start + kSearchPage, std::ssize(found)); ++i) {
        players.push_back(FoundPlayerOf(_server, *found[i]));
    }
    DataObject reply{{"players", std::move(players)}};
    if (start + kSearchPage < std::ssize(found)) reply.Put("isMoreResult", true);
    return reply;
}

DataObject Buddies::SearchById(const DataObject& params) {
    const Account* account = _server.GetAccounts().Find(params.GetInt("targetBuddyPlayerID"));
    // An unknown id gives a reply without "player".
    return account ? DataObject{{"player", FoundPlayerOf(_server, *account)}} : DataObject{};
}

}  // namespace korvel::standin
