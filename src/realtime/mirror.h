// A client's copy of what the server has told it about users, rooms and buddies during one login.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "realtime/event.h"

namespace korvel::realtime {

class Mirror {
public:
    // Forgets everything; rooms that others still hold read as not joined.
    void Clear();
    void SetMySelf(const DataObject& user);
    // Catches up silently with what changed while the connection was broken.
    void Restore(const DataObject& snapshot);
    // None for a frame that raises no event, is about something unknown, or is of an unknown type.
    std::optional<Event> Apply(std::string_view type, const DataObject& frame);

    UserPtr mySelf;
    std::map<int, std::shared_ptr<Room>> rooms;
    std::vector<std::shared_ptr<Buddy>> buddies;
    DataObject myBuddyVariables;

private:
    using Result = std::optional<Event>;

    std::shared_ptr<User> TakeUser(const DataObject& description);
    std::shared_ptr<Room> TakeRoom(const DataObject& description);
    std::shared_ptr<Buddy> TakeBuddy(const DataObject& description);
    std::shared_ptr<Room> RoomOf(const DataObject& frame) const;
    void MarkLeft(Room& room);
    void DropUnwatchedRooms();

    Result OnRoom(Event event, const DataObject& frame);
    Result OnRoomRemove(Event event, const DataObject& frame);
    Result OnRoomVariables(Event event, const DataObject& frame);
    Result OnUserEnter(Event event, const DataObject& frame);
    Result OnUserExit(Event event, const DataObject& frame);
    Result OnMessage(Event event, const DataObject& frame);
    Result OnSubscribed(Event event, const DataObject& frame);
    Result OnUnsubscribed(Event event, const DataObject& frame);
    Result OnBuddyList(Event event, const DataObject& frame);
    Result OnBuddy(Event event, const DataObject& frame);
    Result OnBuddyVariables(Event event, const DataObject& frame);

    // The rooms own their users; this only makes one user one record.
    std::map<int, std::weak_ptr<User>> _users;
    std::set<std::string> _groups;
};

}  // namespace korvel::realtime
