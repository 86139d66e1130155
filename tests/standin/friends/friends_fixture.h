// Players who make friends and friend tables on the stand-in, through the requests that the client sends.
#pragma once

#include <array>

#include "standin/friends/friend_tables.h"
#include "standin/peer.h"

namespace korvel::standin {

using enum EventType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Each helper sends what the client would send and then waits for the reply or event that proves
// it was handled, so that a test can go on at once.
class FriendsFixture : public ServerFixture {
protected:
    // Returns the error code of the answer, -1 for success.
    int AskBuddy(Peer& peer, const char* cmd, PlayerId target) {
        return peer.Ask("BuddyServerRequest", {{"cmd", cmd}, {"targetBuddyPlayerID", target}}).GetInt("errorCode");
    }

    // Both answers are in when this returns, but the buddy events may still be on their way; a
    // test that reads the lists lets time run first.
    void MakeFriends(Peer& one, Peer& other) {
        ASSERT_EQ(AskBuddy(one, "addBuddyRequest", other.id), -1);
        ASSERT_EQ(AskBuddy(other, "acceptBuddyRequest", one.id), -1);
    }

    // The cheapest table of the standard cards, with the changes.
    static DataObject Rules(const DataObject& changes = {}) {
        // A change replaces the value of the same key, so a test names just what matters to it.
        return DataObject{{"command", "createRoom"}, {"game_mode", "Standard"}, {"shuffleMode", "Normal"},
                          {"targetScore", 330},      {"entranceFee", 100},      {"minLevelEntry", 1},
                          {"speedMode", "Normal"},   {"isTableSilent", false},  {"isTablePrivate", false}}
            .Merge(changes);
    }

    DataObject AskTable(Peer& peer, const char* command, DataObject params = {}) {
        return peer.Ask("friendMatch", params.Put("command", command));
    }

    // Works for tables that are granted, as a refusal brings no RoomJoin.
    realtime::RoomPtr Create(Peer& host, const DataObject& changes = {}) {
        host.client.SendExtension("friendMatch", Rules(changes));
        return host.Await(EventType::RoomJoin).room;
    }

    void Join(Peer& guest, const realtime::RoomPtr& room, DataObject params = {}) {
        guest.client.SendExtension(
            "friendMatch", params.Merge({{"command", "joinRoom"}, {"roomId", room->variables.GetInt("room_id")}}));
        // The guest must have entered this very room. ASSERT_EQ needs a void function, and leaves
        // the helper but not the test.
        ASSERT_EQ(guest.Await(EventType::RoomJoin).room->id, room->id);
    }

    // The ids in "joined_players", Player1 first.
    static std::array<int, 4> SeatsOf(const realtime::RoomPtr& room) {
        const DataObject seats = DataObject::FromJson(room->variables.GetString("joined_players"));
        std::array<int, 4> ids{};
        // Seats count from 0 here and from 1 in the keys.
        for (int seat = 0; seat < 4; ++seat)
            ids[seat] = seats.GetObject("Player" + std::to_string(seat + 1)).GetInt("i");
        return ids;
    }
};

}  // namespace korvel::standin
