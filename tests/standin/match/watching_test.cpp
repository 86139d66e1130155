/*
 * Checks what a spectator of a card table is sent, with server and clients running on simulated
 * time. A guest that does not play sends requests under one extension name; replies and unasked
 * notices come back under another, told apart by their cmd field. Joining gives a room id, which
 * the request for the load data carries, and the table's own events follow after that.
 */
#include <fmt/core.h>

#include "standin/match/guest.h"
#include "standin/match/watchers.h"

namespace korvel::standin {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Watching : public MatchFixture<platform::MemoryNetwork> {
protected:
    Guest& Watcher() {
        Guest& guest = Arrive();
        guest.plays = false;
        return guest;
    }

    // Gives the last reply.
    DataObject Ask(Guest& guest, const char* cmd, DataObject params) {
        // Replies are not matched to requests: after 0.2 s the newest one is taken. A request left
        // unanswered in that time yields the reply before it, or an empty object if there has been
        // none.
        guest.client.SendExtension("SpectatorGamePlayRequestHandler", params.Put("cmd", cmd));
        Run(0.2s);
        return guest.Heard(kReply).empty() ? DataObject{} : guest.Last(kReply);
    }

    DataObject Watch(Guest& guest, int roomId) {
        const DataObject joined = Ask(guest, "JoinSpectatorRoom", {{"roomId", roomId}});
        return Ask(guest, "GetInitData", {{"gamePlayRoomId", joined.GetInt("gamePlayRoomId")}});
    }

    static constexpr char kReply[] = "SpectatorGamePlayResponseHandler";
};

TEST_F(Watching, ABotsTableRunsOnlyOnceSomeoneLooksForOne) {
    Guest& guest = Watcher();
    Run(10s);
    EXPECT_FALSE(server.GetRooms().Find("Table-101"));

    guest.client.SubscribeRoomGroup(kWatchableGroup);
    Run(10s);
    EXPECT_THAT(guest.client.GetRoomListFromGroup(kWatchableGroup), SizeIs(1));
    EXPECT_EQ(Ask(guest, "JoinSpectatorRoom", {{"gameLogId", 101}}).GetString("cmd"), "joined");
}

TEST_F(Watching, TheLoadDataIsTheTableInEveryPhaseAndTheRestFollows) {
    using enum Phase;
    // Filing and Playing share the state number 3. The trick count is already 1 in Filing with no
    // card played, so at ten cards it is 1 + 10 / 4 = 3, with two cards still lying in the open
    // trick.
    const struct {
        Phase phase;
        int played, state, tricks;
    } moments[] = {{Dealing, 0, 0, 0}, {Bidding, 0, 1, 0},  {Discarding, 0, 2, 0},
                   {Filing, 0, 3, 1},  {Playing, 10, 3, 3}, {Waiting, 48, 4, 0}};
    matches.script = {.handCount = 2, .mode = CardMode::Joker};
    for (const auto& [phase, played, state, tricks] : moments) {
        SCOPED_TRACE(static_cast<int>(phase));
        Guest& guest = Watcher();
        const int roomId = matches.OpenBotsTable();
        TableState table;
        // The predicate copies the table at each look, so table keeps the moment that the row asks
        // for while the match moves on.
        ASSERT_TRUE(RunUntil([&] {
            table = *matches.TableAt(roomId);
            return table.phase == phase && table.playedCardsCount == played;
        }));
        Watch(guest, roomId);

        const DataObject load = guest.Last(kReply);
        EXPECT_EQ(load.GetInt("GamePlayState"), state);
        EXPECT_EQ(load.GetInt("player1TeamTrickWinCount") + load.GetInt("player2TeamTrickWinCount"), tricks);
        EXPECT_EQ(load.GetObject("groundCardsInLoad").size(), table.trick.size());
        EXPECT_EQ(load.Contains("hakem"), table.hakem.has_value());
        // Cards listed as played or lying in groundCards are struck out first, so the load data
        // may still list them in a hand. Seats count from 0, the keys from 1.
        for (Seat seat = 0; seat < kSeats; ++seat) {
            Cards cards = load.GetIntArray(fmt::format("player{}Cards", seat + 1));
            std::erase_if(cards, [&](Card card) {
                return Contains(load.GetIntArray(fmt::format("player{}PlayedCards", seat + 1)), card) ||
                       Contains(load.GetIntArray("groundCards"), card);
            });
            EXPECT_THAT(cards, testing::UnorderedElementsAreArray(table.hands[seat]));
        }

        Run(3s);
        EXPECT_THAT(guest.Heard("playCard"), IsEmpty()) << "the client is still laying out the table";
        ASSERT_TRUE(RunUntil([&] { return guest.HasFinished(); }));
        // Two hands of 48 cards make 96: a watcher who came in at ten hears the other 86, and no
        // card twice.
        EXPECT_THAT(guest.Heard("playCard"), SizeIs(96 - played));
        EXPECT_THAT(guest.Heard("finishRound"), SizeIs(2));
        EXPECT_EQ(guest.Last("finishRound").GetInt("player1TeamScore"), matches.TableAt(roomId)->totals[0]);
        guests.clear();
    }
}

TEST_F(Watching, ALiveTableCountsItsWatchersAndMirrorsOnlyHonestMessages) {
    matches.script = {.seat = 1};
    Guest& player = Arrive();
    Guest& other = Arrive();
    Guest& watcher = Watcher();
    player.Search(1);
    other.Search(1);
    // Five cards mean that the first trick of four is complete, which the request for trick 1
    // below relies on.
    ASSERT_TRUE(RunUntil([&] { return player.lastCount >= 5; }));
    const int roomId = TableOf(player).roomId;
    Watch(watcher, roomId);
    Run(5s);
    EXPECT_EQ(player.Last("UpdateGamePlaySpectorCount").GetInt("spectatorsCount"), 1);
    // The watcher must hear an unbroken run up to the player's latest card: a first count of 7 and
    // five events give 7 + 5 - 1 = 11.
    EXPECT_EQ(watcher.Heard("playCard").at(0).GetInt("playedCardsCount") + std::ssize(watcher.Heard("playCard")) - 1,
              player.lastCount);

    // Both messages come from player, but the second claims the other's seat. The order matters:
    // had the false one been mirrored, it would now be the watcher's last reply.
    for (Seat seat : {player.seat, other.seat}) {
        Ask(player, "SendMainGamePlayMessage",
            {{"data", DataObject{{"message", "sendEmoji"}, {"playerTypeId", seat}}}});
    }
    EXPECT_EQ(watcher.Last(kReply).GetInt("playerTypeId"), player.seat);
    EXPECT_EQ(watcher.Last(kReply).GetString("roomName"), std::to_string(roomId));

    const DataObject trick = Ask(watcher, "GetLastTrickData", {{"gamePlayRoomId", roomId}, {"round", 1}, {"trick", 1}});
    EXPECT_EQ(trick.GetInt("lastTrickWinner"), player.Heard("playCard").at(3).GetInt("trickWinner"));

    Ask(watcher, "LeaveSpectatorRoom", {{"spectatorRoomId", roomId}});
    EXPECT_EQ(player.Last("UpdateGamePlaySpectorCount").GetInt("spectatorsCount"), 0);
}

TEST_F(Watching, AFullMissingOrRemovedRoomSaysSo) {
    const int roomId = matches.OpenBotsTable();
    for (int i = 0; i < Watchers::kCapacity; ++i) Watch(Watcher(), roomId);
    Guest& late = Watcher();
    EXPECT_EQ(Ask(late, "JoinSpectatorRoom", {{"roomId", roomId}}).GetString("cmd"), "SpectatorRoomFulled");
    EXPECT_EQ(Ask(late, "GetInitData", {{"gamePlayRoomId", roomId}}).GetString("cmd"), "hasError");

    matches.Close(roomId);
    EXPECT_EQ(Ask(late, "JoinSpectatorRoom", {{"roomId", roomId}}).GetString("cmd"), "roomNotFound");
    // The first guest did get in, and is told of the removal without asking. The request above let
    // the time pass for that.
    EXPECT_EQ(guests.front().Last(kReply).GetString("cmd"), "SpectatorRoomWasRemoved");
}

}  // namespace
}  // namespace korvel::standin
