// The game zone's rooms and groups. Every change is told to the members and to the subscribers of the room's group.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "realtime/data_object.h"
#include "standin/accounts.h"

namespace korvel::standin {

class Sessions;

struct Room {
    int id = 0;
    std::string name;
    std::string groupId = "default";
    bool isGame = false;
    int maxUsers = 100;
    // Whether a client may join by asking. The server can put anyone anywhere.
    bool isOpen = false;
    realtime::DataObject variables;
    std::vector<PlayerId> members;
};

class Rooms {
public:
    // Hears of a member who has left, by asking, by being taken out or with the end of the login.
    using LeaveListener = std::function<void(int roomId, PlayerId player)>;

    explicit Rooms(Sessions& sessions) : _sessions(sessions) {}

    // The id that the next room will have, for a room that names itself by it.
    int NextId() const { return _nextId; }
    // Gives the room its id. It lasts until it is removed.
    const Room& Create(Room room);
    void Remove(int roomId);
    const Room* Find(int roomId) const;
    const Room* Find(std::string_view name) const;
    // The first room whose text variable `key` holds `value`.
    const Room* FindByVariable(std::string_view key, std::string_view value) const;
    bool HasSubscribers(const std::string& groupId) const { return !_subscribers.at(groupId).empty(); }
    const std::set<PlayerId>& Subscribers(const std::string& groupId) const { return _subscribers.at(groupId); }
    // Called after the other members have been told. It must not remove the room.
    void OnLeave(LeaveListener listener) { _leaveListeners.push_back(std::move(listener)); }

    // False when the room is gone or full, or the player is not logged in. Joining twice changes nothing.
    bool Join(int roomId, PlayerId player);
    void Leave(int roomId, PlayerId player);
    // A null removes the variable.
    void SetVariables(int roomId, const realtime::DataObject& variables);
    void SendPublicMessage(int roomId, PlayerId sender, std::string_view message, const realtime::DataObject& data);

private:
    friend class Sessions;

    // Answers a client's own frame about rooms; false when it is about something else.
    bool Handle(PlayerId player, const realtime::DataObject& frame);
    // Everything that the player's client should know, for a resumed connection.
    realtime::DataObject Snapshot(PlayerId player) const;
    void Forget(PlayerId player);
    // The members of the rooms that the player is in, and the player.
    std::set<PlayerId> Neighbours(PlayerId player) const;

    void Subscribe(PlayerId player, const std::string& groupId);
    void Unsubscribe(PlayerId player, const std::string& groupId);
    realtime::DataObject Describe(const Room& room, bool withUsers) const;
    std::set<PlayerId> Audience(const Room& room) const;

    Sessions& _sessions;
    int _nextId = 1;
    std::map<int, Room> _rooms;
    std::vector<LeaveListener> _leaveListeners;
    std::map<std::string, std::set<PlayerId>, std::less<>> _subscribers = {
        {"default", {}}, {"friend_game_lobby", {}}, {"spectator_room", {}}};
};

}  // namespace korvel::standin
