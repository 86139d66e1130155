// Users, rooms and buddies as a client knows them.
//
// They are shared records that point at no client, so whoever holds one may keep it after the client is gone. The
// client updates them in place for as long as it knows them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "realtime/data_object.h"

namespace korvel::realtime {

struct User {
    // Lasts for one login.
    int id = 0;
    std::string name;
    bool isItMe = false;
    DataObject variables;
};
using UserPtr = std::shared_ptr<const User>;

struct Room {
    int id = 0;
    std::string name;
    std::string groupId;
    bool isGame = false;
    int maxUsers = 0;
    DataObject variables;
    bool isJoined = false;
    // Known only while the room is joined.
    std::vector<UserPtr> users;
};
using RoomPtr = std::shared_ptr<const Room>;

struct Buddy {
    std::string name;
    bool isOnline = false;
    bool isTemp = false;
    bool isBlocked = false;
    std::string state;
    DataObject variables;
};
using BuddyPtr = std::shared_ptr<const Buddy>;

}  // namespace korvel::realtime
