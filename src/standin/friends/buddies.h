// The players' friends and friend requests: the buddy lists that clients keep, and the requests that change them.
//
// A client is told its list whole after a login and after a resume, and from then on what has changed. Much of what a
// buddy shows changes elsewhere (a name, a level, a login, a seat at a table), so each client's list is compared with
// what it was last told after every request and every second, and a change is told by whichever frame fits it.
#pragma once

#include <list>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "realtime/data_object.h"
#include "standin/accounts.h"
#include "standin/timers.h"

namespace korvel::standin {

class FriendTables;
class Server;
struct Request;

class Buddies {
public:
    Buddies(Server& server, const FriendTables& tables);

    // The "buddyList" frame, which the player's client is from then on taken to have.
    realtime::DataObject ListFrame(PlayerId player);
    // Tells every client what has changed in its list.
    void Publish();
    // The player's login has ended.
    void Forget(PlayerId player) { _told.erase(player); }

    // The friend commands and the searches of "BuddyServerRequest"; false for another of its commands.
    bool Handle(const Request& request, std::string_view cmd);

private:
    struct Presence {
        bool isOnline = false;
        // "offline", "available" or "inGame".
        std::string state = "offline";
        // The game log id of the match that the player plays, while it runs.
        int watchable = 0;
    };

    // The client's buddy {name, isOnline, isTemp, isBlocked, state, variables}.
    realtime::DataObject Describe(const Account& buddy, bool isTemp) const;
    Presence PresenceOf(const Account& account) const;
    // Friends first, then requests, each oldest first.
    std::vector<std::pair<PlayerId, realtime::DataObject>> ListOf(const Account& holder) const;
    void TellChanges(PlayerId holder, const std::vector<std::pair<PlayerId, realtime::DataObject>>& now);
    void Sweep();

    // Each gives a `BuddyErrorCode`.
    int Ask(Account& sender, Account* target);
    int Accept(Account& sender, Account* target);
    int Remove(Account& sender, Account* target);
    int Decline(Account& sender, Account* target);
    realtime::DataObject SearchByName(const realtime::DataObject& params);
    realtime::DataObject SearchById(const realtime::DataObject& params);

    Server& _server;
    const FriendTables& _tables;
    // What each client logged in was last told, by buddy.
    std::map<PlayerId, std::map<PlayerId, realtime::DataObject>> _told;
    std::list<Timer> _answers;
    Timer _sweep;
};

}  // namespace korvel::standin
