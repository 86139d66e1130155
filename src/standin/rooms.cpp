/*
 * Keeps the rooms and the group subscriptions, and turns changes to them into frames sent through
 * Sessions. A client's frames come in through Handle and end in the same Join, Leave and
 * SendPublicMessage that the server's own code can call. Members hear of people coming, going and
 * talking; a room's creation, variables and removal are what the group's subscribers hear. Rooms
 * are handed out only as const, so changes have to pass through these methods.
 */
#include "standin/rooms.h"

#include <algorithm>
#include <utility>

#include "standin/sessions.h"

namespace korvel::standin {
namespace {

using realtime::DataArray;
using realtime::DataObject;

constexpr std::int16_t kNoSuchRoom = 20;
constexpr std::int16_t kRoomIsFull = 21;
constexpr std::int16_t kNoSuchGroup = 30;
constexpr std::int16_t kNotSubscribed = 31;

bool IsMember(const Room& room, PlayerId player) {
    return std::ranges::count(room.members, player) > 0;
}

DataObject Error(std::string_view type, std::int16_t code, std::string_view text) {
    return {{"t", type}, {"code", code}, {"text", text}};
}

}  // namespace

// The starting members are taken out and put back one by one through Join, so each gets the usual
// frames. Subscribers hear of the room before anyone enters it. Using [] on _subscribers also
// makes an entry for a new group, which Audience needs later.
const Room& Rooms::Create(Room room) {
    room.id = _nextId++;
    const std::vector<PlayerId> members = std::exchange(room.members, {});
    const Room& created = _rooms[room.id] = std::move(room);
    for (const PlayerId player : _subscribers[created.groupId]) {
        _sessions.Send(player, {{"t", "roomAdd"}, {"room", Describe(created, false)}});
    }
    // Join's result is dropped: a player who is not logged in, or who comes after maxUsers is
    // reached, is simply left out.
    for (const PlayerId player : members) Join(created.id, player);
    return created;
}

// Members leave one at a time, so the leave listeners run for each while the room can still be
// found. A listener that joins someone to this room would keep the loop going.
void Rooms::Remove(int roomId) {
    const Room* room = Find(roomId);
    if (!room) return;
    while (!room->members.empty()) Leave(roomId, room->members.back());
    // The member list is empty by now, so this reaches the group's subscribers alone. The erase
    // comes last because `room` points into the map.
    for (const PlayerId player : Audience(*room)) _sessions.Send(player, {{"t", "roomRemove"}, {"roomId", roomId}});
    _rooms.erase(roomId);
}

// The pointer stays good while other rooms come and go, since map entries do not move, but not
// past the removal of this room.
const Room* Rooms::Find(int roomId) const {
    const auto found = _rooms.find(roomId);
    return found == _rooms.end() ? nullptr : &found->second;
}

// Names are not kept unique; of two rooms with one name, the lower id is found.
const Room* Rooms::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_rooms, [&](const auto& entry) { return entry.second.name == name; });
    return found == _rooms.end() ? nullptr : &found->second;
}

bool Rooms::Join(int roomId, PlayerId player) {
    if (!Find(roomId) || _sessions.UserIdOf(player) == 0) return false;
    Room& room = _rooms.at(roomId);
    // Checked before the limit, so a member of a full room still gets true.
    if (IsMember(room, player)) return true;
    if (std::ssize(room.members) >= room.maxUsers) return false;

    // The others are told before the player is added, so the newcomer gets no userEnter about
    // itself. Its roomJoin is described after the push_back and lists it among the users.
    for (const PlayerId member : room.members) {
        _sessions.Send(member, {{"t", "userEnter"}, {"roomId", roomId}, {"user", _sessions.Describe(player)}});
    }
    room.members.push_back(player);
    _sessions.Send(player, {{"t", "roomJoin"}, {"room", Describe(room, true)}});
    return true;
}

void Rooms::Leave(int roomId, PlayerId player) {
    const Room* room = Find(roomId);
    if (!room || !IsMember(*room, player)) return;
    // Sent before the erase, so the one who leaves gets the userExit too. The listeners run after
    // it and find the room without the player.
    for (const PlayerId member : room->members) {
        _sessions.Send(member, {{"t", "userExit"}, {"roomId", roomId}, {"user", _sessions.Describe(player)}});
    }
    std::erase(_rooms.at(roomId).members, player);
    for (const LeaveListener& listener : _leaveListeners) listener(roomId, player);
}

// The room must exist, or at() throws. The frame carries just the given changes, nulls included,
// so that clients can drop the same variables.
void Rooms::SetVariables(int roomId, const DataObject& variables) {
    Room& room = _rooms.at(roomId);
    for (const auto& [name, value] : variables) {
        if (value.IsNull()) {
            room.variables.Remove(name);
        } else {
            room.variables.Put(name, value);
        }
    }
    for (const PlayerId player : Audience(room)) {
        _sessions.Send(player, {{"t", "roomVariables"}, {"roomId", roomId}, {"variables", variables}});
    }
}

void Rooms::SendPublicMessage(int roomId, PlayerId sender, std::string_view message, const DataObject& data) {
    const Room* room = Find(roomId);
    // Only a member can speak, and the sender gets its own message back with the rest.
    if (!room || !IsMember(*room, sender)) return;
    const DataObject frame{{"t", "public"},
                           {"roomId", roomId},
                           {"sender", _sessions.Describe(sender)},
                           {"message", message},
                           {"data", data}};
    for (const PlayerId member : room->members) _sessions.Send(member, frame);
}

const Room* Rooms::FindByVariable(std::string_view key, std::string_view value) const {
    for (const auto& [id, room] : _rooms) {
        const realtime::Value& held = room.variables.Get(key);
        // The kind is tested before the text is read, so a number 5 does not match "5".
        if (held.GetKind() == realtime::Kind::String && held.AsString() == value) return &room;
    }
    return nullptr;
}

// True means that the frame was about rooms, even if the request was refused or did nothing.
bool Rooms::Handle(PlayerId player, const DataObject& frame) {
    const std::string& type = frame.GetString("t");
    if (type == "joinRoom") {
        const Room* room = Find(frame.GetString("name"));
        // A closed room gets the same answer as a missing one.
        if (!room || !room->isOpen) {
            _sessions.Send(player, Error("roomJoinError", kNoSuchRoom, "no such room"));
        } else if (!Join(room->id, player)) {
            _sessions.Send(player, Error("roomJoinError", kRoomIsFull, "the room is full"));
        }
    } else if (type == "leaveRoom") {
        Leave(frame.GetInt("roomId"), player);
    } else if (type == "public") {
        SendPublicMessage(frame.GetInt("roomId"), player, frame.GetString("message"), frame.GetObject("data"));
    } else if (type == "subscribe") {
        Subscribe(player, frame.GetString("groupId"));
    } else if (type == "unsubscribe") {
        Unsubscribe(player, frame.GetString("groupId"));
    } else {
        return false;
    }
    return true;
}

void Rooms::Subscribe(PlayerId player, const std::string& groupId) {
    const auto group = _subscribers.find(groupId);
    // A client cannot make a group by asking for it: the group must be one of the initial three or
    // have been made by Create. Subscribing again just sends the list again.
    if (group == _subscribers.end()) {
        return _sessions.Send(player, Error("subscribeError", kNoSuchGroup, "no such group").Put("groupId", groupId));
    }
    group->second.insert(player);
    DataArray rooms;
    for (const auto& [id, room] : _rooms) {
        if (room.groupId == groupId) rooms.push_back(Describe(room, IsMember(room, player)));
    }
    _sessions.Send(player, {{"t", "subscribed"}, {"groupId", groupId}, {"rooms", std::move(rooms)}});
}

void Rooms::Unsubscribe(PlayerId player, const std::string& groupId) {
    const auto group = _subscribers.find(groupId);
    // erase returns 0 for a player who was not in the set, so an unknown group and a missing
    // subscription give the same error.
    const bool wasSubscribed = group != _subscribers.end() && group->second.erase(player) > 0;
    DataObject answer =
        wasSubscribed ? DataObject{{"t", "unsubscribed"}} : Error("unsubscribeError", kNotSubscribed, "not subscribed");
    _sessions.Send(player, answer.Put("groupId", groupId));
}

DataObject Rooms::Snapshot(PlayerId player) const {
    DataArray groups;
    for (const auto& [groupId, subscribers] : _subscribers) {
        if (subscribers.contains(player)) groups.push_back(groupId);
    }
    DataArray rooms;
    for (const auto& [id, room] : _rooms) {
        // A room counts if the player is in it or subscribes to its group, but its users are
        // listed only for a member.
        if (Audience(room).contains(player)) rooms.push_back(Describe(room, IsMember(room, player)));
    }
    return {{"groups", std::move(groups)}, {"rooms", std::move(rooms)}};
}

void Rooms::Forget(PlayerId player) {
    for (auto& [groupId, subscribers] : _subscribers) subscribers.erase(player);
    // Leave changes member lists and not the map, so this loop holds as long as no leave listener
    // adds to or removes from _rooms at a bad moment; removing the current room would break it.
    for (const auto& [id, room] : _rooms) Leave(id, player);
}

std::set<PlayerId> Rooms::Neighbours(PlayerId player) const {
    // Starting with the player makes the answer {player} for someone in no room. The set keeps a
    // neighbour met in two rooms from appearing twice.
    std::set<PlayerId> neighbours{player};
    for (const auto& [id, room] : _rooms) {
        if (IsMember(room, player)) neighbours.insert(room.members.begin(), room.members.end());
    }
    return neighbours;
}

DataObject Rooms::Describe(const Room& room, bool withUsers) const {
    DataObject description{{"id", room.id},         {"name", room.name},         {"groupId", room.groupId},
                           {"isGame", room.isGame}, {"maxUsers", room.maxUsers}, {"variables", room.variables}};
    if (withUsers) {
        DataArray users;
        for (const PlayerId member : room.members) users.push_back(_sessions.Describe(member));
        description.Put("users", std::move(users));
    }
    return description;
}

std::set<PlayerId> Rooms::Audience(const Room& room) const {
    // A copy, so the subscriptions stay as they are. A subscriber who is also a member appears
    // once and gets each frame once.
    std::set<PlayerId> audience = _subscribers.at(room.groupId);
    audience.insert(room.members.begin(), room.members.end());
    return audience;
}

}  // namespace korvel::standin
