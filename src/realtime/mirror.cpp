/*
 * Applies the server's frames to the client's records of rooms, users and buddies, and turns them
 * into events. Apply picks a handler from a table by the frame's type; the handler updates the
 * records, then returns the filled event, or nothing if the frame concerns an unknown room or
 * buddy. The Take functions overwrite a known record in place, so pointers handed out earlier show
 * the new state. Rooms are dropped when they are neither joined nor in a group listed in _groups.
 */
#include "realtime/mirror.h"

#include <algorithm>

namespace korvel::realtime {
namespace {

// A null removes its variable. Gives the names that were touched.
std::vector<std::string> Change(DataObject& variables, const DataObject& changes) {
    // With variables {a: 1, b: 2} and changes {b: null, c: 3}, the result is {a: 1, c: 3} and the
    // names are b and c. A name is listed even if its value stays the same.
    std::vector<std::string> names;
    for (const auto& [name, value] : changes) {
        if (value.IsNull()) {
            variables.Remove(name);
        } else {
            variables.Put(name, value);
        }
        names.push_back(name);
    }
    return names;
}

}  // namespace

void Mirror::Clear() {
    // Marked before the map lets go of them, since listeners may hold the same records and would
    // go on reading them as joined.
    for (const auto& [id, room] : rooms) MarkLeft(*room);
    *this = {};
}

void Mirror::SetMySelf(const DataObject& user) {
    const auto me = TakeUser(user);
    // TakeUser leaves this flag alone, so it survives later descriptions of the same id.
    // OnUserExit relies on it.
    me->isItMe = true;
    // This strong pointer keeps the record alive outside any room. Otherwise the weak entry in
    // _users would expire, and the next description would make a new record without the flag.
    mySelf = me;
}

void Mirror::Restore(const DataObject& snapshot) {
    SetMySelf(snapshot.GetObject("user"));
    _groups.clear();
    for (const Value& group : snapshot.GetArray("groups")) _groups.insert(group.AsString());

    std::set<int> current;
    // With rooms 1 and 2 known and 2 and 3 in the snapshot, 2 is updated in place, 3 is added, and
    // 1 is marked left and erased below.
    for (const Value& room : snapshot.GetArray("rooms")) current.insert(TakeRoom(room.AsObject())->id);
    for (const auto& [id, room] : rooms) {
        if (!current.contains(id)) MarkLeft(*room);
    }
    std::erase_if(rooms, [&](const auto& entry) { return !current.contains(entry.first); });
}

std::optional<Event> Mirror::Apply(std::string_view type, const DataObject& frame) {
    struct Route {
        std::string_view type;
        EventType event;
        Result (Mirror::*handler)(Event, const DataObject&);
    };
    using enum EventType;
    // A handler that serves several types tells them apart, where it must, by the event type given
    // here.
    static constexpr Route kRoutes[] = {
        {"roomJoin", RoomJoin, &Mirror::OnRoom},
        {"roomAdd", RoomAdd, &Mirror::OnRoom},
        {"roomRemove", RoomRemove, &Mirror::OnRoomRemove},
        {"roomVariables", RoomVariablesUpdate, &Mirror::OnRoomVariables},
        {"userEnter", UserEnterRoom, &Mirror::OnUserEnter},
        {"userExit", UserExitRoom, &Mirror::OnUserExit},
        {"private", PrivateMessage, &Mirror::OnMessage},
        {"public", PublicMessage, &Mirror::OnMessage},
        {"subscribed", RoomGroupSubscribe, &Mirror::OnSubscribed},
        {"unsubscribed", RoomGroupUnsubscribe, &Mirror::OnUnsubscribed},
        {"buddyList", BuddyListInit, &Mirror::OnBuddyList},
        {"buddyAdd", BuddyAdd, &Mirror::OnBuddy},
        {"buddyRemove", BuddyRemove, &Mirror::OnBuddy},
        {"buddyBlock", BuddyBlock, &Mirror::OnBuddy},
        {"buddyOnline", BuddyOnlineStateUpdate, &Mirror::OnBuddy},
        {"buddyVariables", BuddyVariablesUpdate, &Mirror::OnBuddyVariables},
    };

    // Has no row in the table, so it refreshes the record and then ends as a frame without an
    // event.
    if (type == "user") TakeUser(frame.GetObject("user"));
    const auto route = std::ranges::find(kRoutes, type, &Route::type);
    if (route == std::end(kRoutes)) return std::nullopt;
    return (this->*route->handler)({.type = route->event}, frame);
}

std::shared_ptr<User> Mirror::TakeUser(const DataObject& description) {
    // Sweeps out users whom nobody holds any more, so that the map does not grow with everyone
    // ever seen.
    std::erase_if(_users, [](const auto& entry) { return entry.second.expired(); });
    const int id = description.GetInt("id");
    auto user = _users[id].lock();
    // The map holds the new record weakly. It lives on only if the caller or a room keeps the
    // returned pointer.
    if (!user) _users[id] = user = std::make_shared<User>();
    user->id = id;
    user->name = description.GetString("name");
    user->variables = description.GetObject("variables");
    return user;
}

std::shared_ptr<Room> Mirror::TakeRoom(const DataObject& description) {
    // Everything is read into a separate Room first, so a DataError from a bad field leaves the
    // shared record untouched. The mere presence of "users" means joined, even with an empty list;
    // without that key the room reads as not joined.
    Room described{.id = description.GetInt("id"),
                   .name = description.GetString("name"),
                   .groupId = description.GetString("groupId"),
                   .isGame = description.GetBool("isGame"),
                   .maxUsers = description.GetInt("maxUsers"),
                   .variables = description.GetObject("variables"),
                   .isJoined = description.Contains("users")};
    for (const Value& user : description.GetArray("users")) described.users.push_back(TakeUser(user.AsObject()));

    // Assigning through the existing pointer, rather than replacing it, lets earlier holders of
    // the room see the change.
    auto& room = rooms[described.id];
    if (!room) room = std::make_shared<Room>();
    *room = std::move(described);
    return room;
}

std::shared_ptr<Buddy> Mirror::TakeBuddy(const DataObject& description) {
    const std::string& name = description.GetString("name");
    // Buddies are identified by name. A known one keeps its place in the list, and a new one goes
    // to the end.
    const auto known = std::ranges::find(buddies, name, &Buddy::name);
    const auto buddy = known != buddies.end() ? *known : buddies.emplace_back(std::make_shared<Buddy>());
    *buddy = {.name = name,
              .isOnline = description.GetBool("isOnline"),
              .isTemp = description.GetBool("isTemp"),
              .isBlocked = description.GetBool("isBlocked"),
              .state = description.GetString("state"),
              .variables = description.GetObject("variables")};
    return buddy;
}

std::shared_ptr<Room> Mirror::RoomOf(const DataObject& frame) const {
    const auto found = rooms.find(frame.GetInt("roomId"));
    return found == rooms.end() ? nullptr : found->second;
}

void Mirror::MarkLeft(Room& room) {
    room.isJoined = false;
    room.users.clear();
}

void Mirror::DropUnwatchedRooms() {
    // Run this after MarkLeft or after a group is erased, because it judges by the state those
    // leave behind.
    std::erase_if(
        rooms, [&](const auto& entry) { return !entry.second->isJoined && !_groups.contains(entry.second->groupId); });
}

Mirror::Result Mirror::OnRoom(Event event, const DataObject& frame) {
    // Joining and adding differ only in the event type; whether the room is joined depends on its
    // description.
    event.room = TakeRoom(frame.GetObject("room"));
    return event;
}

Mirror::Result Mirror::OnRoomRemove(Event event, const DataObject& frame) {
    const auto room = RoomOf(frame);
    if (!room) return std::nullopt;
    MarkLeft(*room);
    // The local pointer keeps the record alive after the erase, so that the event can still carry
    // the room.
    rooms.erase(room->id);
    event.room = room;
    return event;
}

Mirror::Result Mirror::OnRoomVariables(Event event, const DataObject& frame) {
    const auto room = RoomOf(frame);
    if (!room) return std::nullopt;
    event.changedVars = Change(room->variables, frame.GetObject("variables"));
    event.room = room;
    return event;
}

Mirror::Result Mirror::OnUserEnter(Event event, const DataObject& frame) {
    const auto room = RoomOf(frame);
    if (!room) return std::nullopt;
    event.user = TakeUser(frame.GetObject("user"));
    // Pointers can be compared because TakeUser gives one record per id. Erasing first prevents a
    // duplicate when the same user enters twice.
    std::erase(room->users, event.user);
    room->users.push_back(event.user);
    event.room = room;
    return event;
}

Mirror::Result Mirror::OnUserExit(Event event, const DataObject& frame) {
    const auto room = RoomOf(frame);
    if (!room) return std::nullopt;
    event.user = TakeUser(frame.GetObject("user"));
    std::erase(room->users, event.user);
    // After the client's own exit the user list is no longer kept up to date, so it is emptied
    // whole. The room itself stays in the map only if its group is watched.
    if (event.user->isItMe) {
        MarkLeft(*room);
        DropUnwatchedRooms();
    }
    event.room = room;
    return event;
}

Mirror::Result Mirror::OnMessage(Event event, const DataObject& frame) {
    event.room = RoomOf(frame);
    // A private message may come without a known room, and event.room is then null.
    if (event.type == EventType::PublicMessage && !event.room) return std::nullopt;
    event.sender = TakeUser(frame.GetObject("sender"));
    event.message = frame.GetString("message");
    event.data = frame.GetObject("data");
    return event;
}

Mirror::Result Mirror::OnSubscribed(Event event, const DataObject& frame) {
    event.groupId = frame.GetString("groupId");
    _groups.insert(event.groupId);
    for (const Value& room : frame.GetArray("rooms")) TakeRoom(room.AsObject());
    return event;
}

Mirror::Result Mirror::OnUnsubscribed(Event event, const DataObject& frame) {
    event.groupId = frame.GetString("groupId");
    _groups.erase(event.groupId);
    // Rooms of the group that are still joined stay until the client leaves them.
    DropUnwatchedRooms();
    return event;
}

Mirror::Result Mirror::OnBuddyList(Event event, const DataObject& frame) {
    // Clearing first drops buddies missing from the new list. The others get fresh records, so a
    // BuddyPtr from before keeps its old state.
    buddies.clear();
    for (const Value& buddy : frame.GetArray("buddies")) TakeBuddy(buddy.AsObject());
    myBuddyVariables = frame.GetObject("variables");
    return event;
}

Mirror::Result Mirror::OnBuddy(Event event, const DataObject& frame) {
    const auto buddy = TakeBuddy(frame.GetObject("buddy"));
    // Erased after TakeBuddy, so the event carries the buddy as last described.
    if (event.type == EventType::BuddyRemove) std::erase(buddies, buddy);
    event.buddy = buddy;
    return event;
}

Mirror::Result Mirror::OnBuddyVariables(Event event, const DataObject& frame) {
    const std::string& name = frame.GetString("name");
    // Before SetMySelf there is no own name to match, so the frame can then only concern a buddy.
    event.isItMe = mySelf && name == mySelf->name;
    const auto buddy = std::ranges::find(buddies, name, &Buddy::name);
    if (!event.isItMe && buddy == buddies.end()) return std::nullopt;
    if (!event.isItMe) event.buddy = *buddy;
    // The iterator is dereferenced only for a known buddy: the check above has returned for
    // unknown names, and the client's own changes go to myBuddyVariables.
    event.changedVars = Change(event.isItMe ? myBuddyVariables : (*buddy)->variables, frame.GetObject("variables"));
    return event;
}

}  // namespace korvel::realtime
