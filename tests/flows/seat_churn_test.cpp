// The player at friend tables at random: hosting, joining, swapping and kicking guests, starting, leaving and deleting,
// and being swapped, kicked, started and left by others' hosts, beside other players who come, go and host tables of
// their own, with the stand-in's own answers over a slow network that breaks now and then. Whenever things settle, the
// table that the player holds is the one at which the server seats them, in a match too, and the list of open tables
// holds each one once.
#include <array>
#include <random>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "engine/scenes.h"
#include "social/friend_tables/friend_game.h"
#include "standin/peer.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::DataObject;

constexpr int kPeers = 4;

class SeatChurn : public Test, protected Game, public WithParamInterface<std::uint32_t> {
protected:
    SeatChurn() : Game({.seed = GetParam()}), random(GetParam()) {}

    void SignIn() {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.coin = 100'000;
            account.level = 5;
            account.name = "Sara";
            account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
        });
        Strings().Select(kEnglish);
    }

    // One frame of the client, and the other players hear what came for them.
    void Frame() {
        Step();
        for (standin::Peer& peer : peers) peer.client.ProcessEvents();
    }

    void Frames(Seconds time) {
        for (const Seconds end = Network().Now() + time; Network().Now() < end;) Frame();
    }

    void FramesUntil(const std::function<bool()>& condition) {
        for (const Seconds end = Network().Now() + 30s; !condition(); Frame()) {
            ASSERT_LT(Network().Now(), end) << fmt::format("{}", fmt::join(story, "\n"));
        }
    }

    standin::Peer& NewPeer() {
        standin::Peer& peer = peers.emplace_back(Network(), Server().Port(), [this] { Frame(); });
        peer.Connected().SignUpAndPlay(fmt::format("device {}", ++devices));
        return peer;
    }

    bool Chance(int percent) { return std::uniform_int_distribution(1, 100)(random) <= percent; }
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

    // The friend table at which the server has this player, if any.
    std::optional<int> TableOf(standin::PlayerId player) {
        const auto& rooms = Server().GetRooms();
        for (int room = 1; room < rooms.NextId(); ++room) {
            const standin::Room* found = rooms.Find(room);
            if (found && found->name.starts_with("FriendRoom-") && std::ranges::count(found->members, player)) {
                return room;
            }
        }
        return std::nullopt;
    }

    // The friend tables whose match has not started.
    std::vector<int> OpenTables() {
        std::vector<int> open;
        const auto& rooms = Server().GetRooms();
        for (int room = 1; room < rooms.NextId(); ++room) {
            const standin::Room* found = rooms.Find(room);
            if (found && found->name.starts_with("FriendRoom-") && !found->variables.GetBool("gameStarted")) {
                open.push_back(room);
            }
        }
        return open;
    }

    // The players on the seats of a table, from the host's Player1 on; 0 for an empty seat.
    std::vector<standin::PlayerId> SeatsAt(int room) {
        const standin::Room* found = Server().GetRooms().Find(room);
        if (!found || !found->variables.Contains("joined_players")) return {};
        const DataObject seats = DataObject::FromJson(found->variables.GetString("joined_players"));
        std::vector<standin::PlayerId> players;
        for (int seat = 1; seat <= 4; ++seat) {
            const std::string name = fmt::format("Player{}", seat);
            players.push_back(seats.Contains(name) ? seats.GetObject(name).GetInt("i") : 0);
        }
        return players;
    }

    std::optional<standin::PlayerId> HostAt(int room) {
        const auto seats = SeatsAt(room);
        return seats.empty() || seats[0] == 0 ? std::nullopt : std::optional(seats[0]);
    }

    bool IsHost(int room, standin::PlayerId player) { return HostAt(room) == player; }

    std::vector<standin::PlayerId> GuestsAt(int room) {
        auto seats = SeatsAt(room);
        if (!seats.empty()) seats.erase(seats.begin());
        std::erase(seats, 0);
        return seats;
    }

    void Note(std::string_view what, standin::PlayerId who = 0, int room = 0) {
        story.push_back(fmt::format("{:.2f}s {} {} {}", Network().Now().count(), who ? who : id, what, room));
    }

    bool Touch(const std::string& widget) {
        if (!TryTap(widget)) return false;
        Note("taps " + widget);
        return true;
    }

    // The player's own moves, made with taps where the screen lets them be made.
    void MoveOwn() {
        for (const char* dialog : {"alarmDialog/ok", "alarmDialog/close"}) {
            if (Touch(dialog)) return;
        }
        if (IsShown("alreadyJoinDialog")) {
            Touch(Chance(60) ? "alreadyJoinDialog/leave" : "alreadyJoinDialog/stay");
            return;
        }
        const std::optional<int> table = TableOf(id);
        // A host mostly moves the guests about, a guest mostly stays, and a player at no table looks for one.
        const bool hosts = table && IsHost(*table, id);
        const int move = hosts ? std::array{0, 1, 2, 2, 2, 3, 3, 3, 4, 6}[Pick(10)]
                               : std::array{0, 0, 0, 1, 1, 1, 1, 4, 5, 5}[Pick(10)];
        if (move == 0) {
            Touch("createTab");
            // The button lies below the rules, where a short window has to scroll to it.
            if (IsShown("create") && !IsShown("countdown") && !WaitingPanel::IsDisplayed() &&
                CustomSceneManager::GetDialogStackCount() == 0) {
                GripOf(Find("create"));
            }
            Touch("create");
        } else if (move == 1) {
            Touch("joinTab");
            const auto& listed = FriendGame::Instance()->TableList().Items();
            if (listed.empty()) return;
            const auto row = FriendGame::Instance()->TableList().RowShowing(
                std::to_string(listed[static_cast<std::size_t>(Pick(static_cast<int>(listed.size())))].TableID));
            if (row && CanTouch(row->Find("join"))) {
                Tap(row->Find("join"));
                Note("taps join");
            }
        } else if ((move == 2 || move == 3) && hosts) {
            Touch(fmt::format("Player{}/{}", 2 + Pick(3), move == 2 ? "swap" : "kick"));
        } else if (move == 4) {
            if (!Touch("remove")) Touch("leave");
        } else if (move == 6) {
            Touch("start");
        }
    }

    // What the other players do: host, sit down, leave, start, and move the player about at their own tables.
    void MoveOthers() {
        standin::Peer& peer = *std::next(peers.begin(), Pick(static_cast<int>(peers.size())));
        const std::optional<int> table = TableOf(peer.id);
        const std::vector<int> open = OpenTables();
        const int move = Pick(6);
        if (move == 0 && !table) {
            Note("creates", peer.id);
            peer.AskForFriendTable();
        } else if (move == 1 && !open.empty()) {
            // The player's own table draws half of them.
            const std::optional<int> own = TableOf(id);
            const int room = own && IsHost(*own, id) && Chance(50)
                                 ? *own
                                 : open[static_cast<std::size_t>(Pick(static_cast<int>(open.size())))];
            Note("joins", peer.id, room);
            peer.client.SendExtension("friendMatch",
                                      {{"command", "joinRoom"}, {"roomId", room}, {"playerIndex", 1 + Pick(3)}});
        } else if (move == 2 && table) {
            Note("leaves", peer.id, *table);
            peer.client.LeaveRoom(*table);
        } else if (move == 3 && table && IsHost(*table, peer.id)) {
            // Often the player, else whoever sits there.
            const std::vector<standin::PlayerId> guests = GuestsAt(*table);
            const standin::PlayerId kicked =
                Chance(60) || guests.empty() ? id
                                             : guests[static_cast<std::size_t>(Pick(static_cast<int>(guests.size())))];
            Note(fmt::format("kicks {} from", kicked), peer.id, *table);
            peer.client.SendExtension("friendMatch",
                                      {{"command", "kickUser"}, {"roomId", *table}, {"kickedUserId", kicked}});
        } else if (move == 4 && table && IsHost(*table, peer.id)) {
            Note("swaps at", peer.id, *table);
            peer.client.SendExtension(
                "friendMatch", {{"command", "changePlayerTeam"}, {"roomId", *table}, {"player_position", 1 + Pick(3)}});
        } else if (move == 5 && table && IsHost(*table, peer.id)) {
            Note("starts", peer.id, *table);
            peer.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", *table}});
        }
    }

    // A guest whose host has gone leaves, as a client does; a player taken into a match is replaced.
    void TidyOthers() {
        for (auto peer = peers.begin(); peer != peers.end();) {
            peer->events.clear();  // none is awaited
            const std::optional<int> table = TableOf(peer->id);
            const standin::Room* room = table ? Server().GetRooms().Find(*table) : nullptr;
            if (room && room->variables.GetBool("gameStarted")) {
                peer = peers.erase(peer);
                continue;
            }
            const std::optional<standin::PlayerId> host = room ? HostAt(*table) : std::nullopt;
            if (room && host != peer->id && (!host || !std::ranges::count(room->members, *host))) {
                Note("follows the host out of", peer->id, *table);
                peer->client.LeaveRoom(*table);
            }
            ++peer;
        }
        while (peers.size() < kPeers) NewPeer();
    }

    // A started table takes the player into its match, which they leave at once, and the table with it.
    void LeaveAMatch(int step) {
        FramesUntil([] { return Scenes().ActiveName() == SceneNames::GamePlay; });
        if (HasFatalFailure()) return;
        Note("plays");
        Frames(3s);
        ExpectTheSeatHeld(step);
        FramesUntil([this] { return CanTouch("menuButton"); });
        Tap("menuButton");
        Tap("menu/leave");
        Tap("leaveDialog/confirm");
        FramesUntil([] { return Scenes().ActiveName() == SceneNames::MainMenu; });
        if (HasFatalFailure()) return;
        Frames(3s);
        ExpectTheSeatHeld(step);
        if (IsShown("announcementDialog")) PressBack();
        FramesUntil([this] { return CanTouch("friendTables"); });
        Tap("friendTables");
        FramesUntil([] { return FriendGame::Instance() != nullptr; });
        Frames(1s);
    }

    void ExpectTheScreen() {
        ASSERT_TRUE(FriendGame::Instance()) << "left the screen for " << Scenes().ActiveName() << ":\n"
                                            << fmt::format("{}", fmt::join(story, "\n"));
    }

    void ExpectEachListedOnce() {
        ExpectTheScreen();
        if (HasFatalFailure()) return;
        std::vector<int> ids;
        for (const auto& table : FriendGame::Instance()->TableList().Items()) ids.push_back(table.TableID);
        const std::set<int> distinct(ids.begin(), ids.end());
        ASSERT_EQ(distinct.size(), ids.size()) << PrintToString(ids);
    }

    void ExpectTheSeatHeld(int step) {
        const std::optional<int> table = TableOf(id);
        SCOPED_TRACE(fmt::format("step {}:\n{}", step, fmt::join(story, "\n")));
        if (!table) {
            EXPECT_FALSE(Statics->FriendRoom) << "holds room " << Statics->FriendRoom->id;
            EXPECT_FALSE(IsShown("tablePanel"));
            return;
        }
        ASSERT_TRUE(Statics->FriendRoom) << "seated at " << *table;
        EXPECT_EQ(Statics->FriendRoom->id, *table);
    }

    int id = 0, devices = 0;
    std::mt19937 random;
    std::list<standin::Peer> peers;
    std::vector<std::string> story;  // told when a check fails
};

TEST_P(SeatChurn, ThePlayerHoldsTheTableAtWhichTheServerSeatsThem) {
    SignIn();
    while (peers.size() < kPeers) NewPeer();
    OpenFriendTables(*this);
    Network().SetDelay(20ms, 300ms);
    for (int step = 0; step < 300; ++step) {
        if (!FriendGame::Instance()) LeaveAMatch(step);
        ExpectTheScreen();
        if (HasFatalFailure()) return;
        if (Chance(55)) {
            MoveOwn();
        } else {
            MoveOthers();
        }
        if (Chance(3)) {
            Note("cut");
            Network().Cut();
        }
        for (int frame = 1 + Pick(40); frame > 0 && FriendGame::Instance(); --frame) {
            Frame();
            if (FriendGame::Instance()) ExpectEachListedOnce();
            if (HasFatalFailure()) return;
        }
        TidyOthers();
        if (step % 10 == 9 && FriendGame::Instance()) {
            // A quiet moment: the kick's read of the seat, the leave that waits for the server and a resumed
            // connection all end within it.
            Frames(6s);
            ExpectTheSeatHeld(step);
            if (HasFatalFailure()) return;
        }
    }
    Network().SetDelay(0s, 0s);
    Frames(6s);
    ExpectTheSeatHeld(-1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeatChurn, Values(23u, 104u, 117u, 125u, 133u));

}  // namespace
}  // namespace korvel
