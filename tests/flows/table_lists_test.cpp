// The lists of open friend tables and of live tables on the friend-table screen, fed by the stand-in's rooms and
// pushes, whose numbers differ from the rooms' realtime ids as a real server's may.
#include <random>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/feature_configs.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "net/network_manager.h"
#include "social/buddies/buddy_list_api.h"
#include "social/friend_tables/friend_game.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::DataObject;

constexpr char kConfig[] = R"({"FeatureConfigs": {
    "Standard": {"Normal": {"MinEntrance": 100, "MaxEntrance": 2000, "TicketCurrency": 0, "TargetScores": [330]}}},
    "IsSpeedModeActive": true, "IsSilentModeActive": true})";
constexpr int kNumberOffset = 500;  // a table's number is its room's id and this

std::string Seat(int id, std::string_view name) {
    return fmt::format(R"({{"i": {}, "n": "{}", "l": 3, "a": 2, "v": false}})", id, name);
}

class TableLists : public Test, protected Game {
protected:
    explicit TableLists(std::uint32_t seed = 1) : Game({.seed = seed}) {
        Server().On("friendMatch", [this](const standin::Request& request) { asked.push_back(request.params); });
    }

    void SignIn() {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.coin = 5000;
            account.level = 5;
            account.name = "Sara";
        });
        Strings().Select(kEnglish);
        FriendsGameConfig::Load(kConfig);
    }

    void OpenScreen() {
        CustomSceneManager::OpenScene(SceneNames::FriendGame);
        WaitForScene(SceneNames::FriendGame);
        RunFor(1s);
    }

    // An open table of someone else's, unless the variables say otherwise. Its number, which is not its room's id.
    int AddTable(DataObject variables = {}, int host = 999) {
        const int number = Server().GetRooms().NextId() + kNumberOffset;
        standin::Room room{.name = fmt::format("FriendRoom-{}", number),
                           .groupId = "friend_game_lobby",
                           .isGame = true,
                           .maxUsers = 4};
        room.variables = DataObject{{"room_id", number},
                                    {"entranceFee", 700},
                                    {"joined_players", fmt::format(R"({{"Player1": {}}})", Seat(host, "Nima"))}}
                             .Merge(variables);
        // A null takes the variable away, as it does on the wire.
        std::vector<std::string> dropped;
        for (const auto& [name, value] : room.variables) {
            if (value.IsNull()) dropped.push_back(name);
        }
        for (const std::string& name : dropped) room.variables.Remove(name);
        Server().GetRooms().Create(std::move(room));
        return number;
    }

    void Push(std::string_view command, DataObject params) { Server().Send(id, command, std::move(params)); }

    static const FirendMatchListView& Tables() { return FriendGame::Instance()->TableList(); }
    static const SpectatorListView& Watched() { return FriendGame::Instance()->WatchList(); }

    template <class List>
    static std::vector<std::string> Ids(const List& list, const auto& key) {
        std::vector<std::string> ids;
        for (const auto& table : list.Items()) ids.push_back(key(table));
        return ids;
    }
    static std::vector<std::string> TableIds() {
        return Ids(Tables(), [](const FriendMatchDTO& table) { return std::to_string(table.TableID); });
    }
    static std::vector<std::string> GameIds() {
        auto ids = Ids(Watched(), [](const SpectatorRoomDTO& table) { return table.GameID; });
        // Not the stand-in's table of bots, which it opens for the first watcher.
        std::erase_if(ids, [](const std::string& gameId) { return gameId.starts_with("10"); });
        return ids;
    }

    std::string LastCommand() const { return asked.empty() ? "" : asked.back().GetString("command"); }

    int id = 0;
    std::vector<DataObject> asked;
    standin::Timer pendingFetch;
};

TEST_F(TableLists, TheJoinListHoldsEachOpenTableOnceAndFollowsTheLobby) {
    SignIn();
    const int open = AddTable();
    AddTable({{"isTablePrivate", true}});
    AddTable({{"gameStarted", true}});
    OpenScreen();
    RunUntil([] { return !Tables().IsLoading(); });
    EXPECT_THAT(TableIds(), ElementsAre(std::to_string(open)));
    EXPECT_EQ(Text(Tables().RowShowing(std::to_string(open))->Find("tableId")).GetText(), fmt::format("#{}", open));

    // Pushed twice, and reloaded: still once each.
    const int pushed = AddTable();
    const int pushedRoom = pushed - kNumberOffset;
    Push("SendNewAddRoom", {{"realtime_room_id", pushedRoom}});
    Push("SendNewAddRoom", {{"realtime_room_id", pushedRoom}});
    RunFor(1s);
    EXPECT_THAT(TableIds(), ElementsAre(std::to_string(open), std::to_string(pushed)));
    Push("ReloadAllFriendsMatches", {});
    RunUntil([] { return !Tables().IsLoading(); });
    RunFor(1s);
    EXPECT_THAT(TableIds(), ElementsAre(std::to_string(open), std::to_string(pushed)));

    // A guest sits down; the host's own seat has no join button.
    Server().GetRooms().SetVariables(
        pushedRoom, {{"joined_players", fmt::format(R"({{"Player1": {}, "Player2": {}}})", Seat(999, "Nima"),
                                                    Seat(777, "<i>Reza</i>"))}});
    RunFor(0.5s);
    EXPECT_EQ(AsRead(Text(Tables().RowShowing(std::to_string(pushed))->Find("Player2/name")).GetText()), "<i>Reza</i>");

    // A started table goes by the push, a closed one by its room, each under its number.
    Push("FriendGameStarted", {{"room_id", open}});
    Server().GetRooms().Remove(pushedRoom);
    RunFor(1s);
    EXPECT_THAT(TableIds(), IsEmpty());
    EXPECT_TRUE(IsShown("tables/empty"));

    // A read that has to fetch a seated player, and ends after its room has gone, adds nothing.
    Server().On("RequestPlayerDTO", [this](const standin::Request& request) {
        pendingFetch = Server().After(2s, [reply = request.Reply] { reply({{"playerDTO", Seat(999, "Nima")}}); });
    });
    const int late = AddTable({{"joined_players", realtime::Value()}, {"player1", 999}});
    Push("SendNewAddRoom", {{"realtime_room_id", late - kNumberOffset}});
    RunFor(0.5s);
    Server().GetRooms().Remove(late - kNumberOffset);
    RunFor(3s);
    EXPECT_THAT(TableIds(), IsEmpty());
}

TEST_F(TableLists, FiveHundredTablesRealiseOnlyTheWindow) {
    SignIn();
    for (int i = 0; i < 500; ++i) AddTable();
    OpenScreen();
    RunUntil([] { return !Tables().IsLoading(); });
    ASSERT_THAT(Tables().Items(), SizeIs(500));
    const RowWindow window = Tables().Window();
    EXPECT_EQ(window.first, 0);
    EXPECT_LT(window.last, 8);
    EXPECT_EQ(Tables().MadeRows(), static_cast<std::size_t>(window.last + 1));
}

TEST_F(TableLists, AJoinIsCheckedAndWaitsForTheTableLeft) {
    SignIn();
    const int costly = AddTable({{"entranceFee", 9000}});
    const int high = AddTable({{"minLevelEntry", 9}});
    const int wanted = AddTable();
    OpenScreen();
    RunUntil([] { return !Tables().IsLoading(); });
    const auto tapJoin = [&](int number) { Tap(Tables().RowShowing(std::to_string(number))->Find("join")); };

    tapJoin(costly);
    WaitFor("notEnoughDialog");
    PressBack();
    RunFor(1s);
    tapJoin(high);
    WaitFor("alarmDialog");
    EXPECT_TRUE(ShowsText("This table needs level 9 or above."));
    PressBack();
    RunFor(1s);

    // Seated at a table of one's own, where the list shows no join button, the player leaves it first.
    const int own = AddTable({}, id);
    Server().GetRooms().Join(own - kNumberOffset, id);
    Push("SendNewAddRoom", {{"realtime_room_id", own - kNumberOffset}});
    WaitFor("tablePanel");
    Tap("joinTab");
    RunUntil([&] { return Tables().RowShowing(std::to_string(own)) != nullptr; });
    EXPECT_FALSE(Tables().RowShowing(std::to_string(own))->Find("join")->IsActive());
    tapJoin(wanted);
    WaitFor("alreadyJoinDialog");
    EXPECT_TRUE(ShowsText(fmt::format("You are seated at table {}.", own - kNumberOffset)));
    EXPECT_NE(LastCommand(), "joinRoom");
    Tap("alreadyJoinDialog/leave");
    RunUntil([&] { return LastCommand() == "joinRoom"; });
    EXPECT_FALSE(Statics->FriendRoom);
    EXPECT_EQ(asked.back().GetInt("roomId"), wanted);
}

TEST_F(TableLists, TheWatchListIsSortedByWatchersAndKnowsItsRoomsByTheirIds) {
    SignIn();
    // Game ids of 10x are the stand-in's own.
    const auto addWatchable = [this](int gameId, int watchers, int number) {
        standin::Room room{.name = fmt::format("Watch-{}", gameId), .groupId = "spectator_room", .maxUsers = 5};
        room.variables = {{"GameLogID", gameId},
                          {"spectatorsCount", watchers},
                          {"room_id", number},
                          {"tableInfo", DataObject{{"room_id", number}, {"reward", 4000}}}};
        return Server().GetRooms().Create(std::move(room)).id;
    };
    // Two tables that give the same number.
    ASSERT_EQ(addWatchable(95, 3, 7), 2);
    const int quiet = addWatchable(120, 0, 7);
    addWatchable(130, 3, 8);
    OpenScreen();
    RunUntil([] { return !Watched().IsLoading(); });
    Tap("spectatorTab");
    RunFor(1s);
    EXPECT_THAT(GameIds(), ElementsAre("130", "95", "120"));
    // Sorted while the tab was hidden, the rows show that order too.
    const auto rowOf = [](int room) { return Watched().RowShowing(std::to_string(room))->node().WorldPosition().y; };
    EXPECT_GT(rowOf(4), rowOf(2));
    EXPECT_GT(rowOf(2), rowOf(quiet));

    Server().GetRooms().SetVariables(quiet, {{"spectatorsCount", 4}});
    RunFor(0.5s);
    EXPECT_THAT(GameIds(), ElementsAre("120", "130", "95"));
    Server().GetRooms().Remove(quiet);
    RunFor(1s);
    EXPECT_THAT(GameIds(), ElementsAre("130", "95"));
    const int late = addWatchable(140, 0, 9);
    RunFor(0.5s);
    EXPECT_THAT(GameIds(), ElementsAre("130", "95", "140"));

    // Seated at a friend table, the player leaves it first; a table that filled up meanwhile is refused with the
    // toast, and the screen stays free.
    const int own = AddTable({}, id);
    Server().GetRooms().Join(own - kNumberOffset, id);
    WaitFor("tablePanel");
    Tap("spectatorTab");
    RunFor(0.5s);
    Tap(Watched().RowShowing(std::to_string(late))->Find("join"));
    WaitFor("alreadyJoinDialog");
    Server().GetRooms().SetVariables(late, {{"spectatorsCount", 5}});
    RunFor(0.5s);
    EXPECT_EQ(Text(Watched().RowShowing(std::to_string(late))->Find("join")).GetText(), "Full");
    Tap("alreadyJoinDialog/leave");
    RunUntil([] { return !Statics->FriendRoom; });
    RunFor(2s);
    EXPECT_TRUE(ShowsText("This table has no room for more spectators."));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_TRUE(CanTouch("joinTab"));
}

// A lost connection takes both groups away; after a new login the lists subscribe again and are read anew.
TEST_F(TableLists, AfterALostConnectionBothListsAreReadAnew) {
    SignIn();
    OpenScreen();
    RunUntil([] { return Watched().IsSpectatorGroupSubscribed() && !Tables().IsLoading(); });
    // Longer than the server keeps a broken session.
    Network().Cut(45s);
    const int opened = AddTable();
    standin::Room watchable{.name = "Watch-97", .groupId = "spectator_room", .maxUsers = 5};
    watchable.variables = {{"GameLogID", 97}, {"tableInfo", DataObject{{"reward", 4000}}}};
    Server().GetRooms().Create(std::move(watchable));
    RunFor(45.1s);
    Tap("connectAgain");
    RunUntil([] { return Watched().IsSpectatorGroupSubscribed() && !Watched().IsLoading(); });
    RunUntil([] { return !Tables().IsLoading() && !Tables().Items().empty(); });
    EXPECT_THAT(TableIds(), ElementsAre(std::to_string(opened)));
    EXPECT_THAT(GameIds(), Contains("97"));
}

// Only a start closes the invitations that wait for an answer, and each start does.
TEST_F(TableLists, EachStartingMatchClosesPendingInvitations) {
    SignIn();
    int closed = 0;
    Object listener;
    BuddyListAPI::Instance()->resetCommandHasExecuted.Add(listener, [&] { ++closed; });
    const auto send = [](const char* command) {
        NetworkManager::Instance()->SendFriendMatchRequest({{"command", command}, {"roomId", 1}});
    };
    send("kickUser");
    EXPECT_EQ(closed, 0);
    send("startGame");
    send("startGame");
    EXPECT_EQ(closed, 2);
    send("joinRoom");
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(NetworkManager::Instance()->IsGameStarting());
}

// Tables come, change, start and go at random over a slow network that breaks now and then: the list never holds a
// table twice, and in the end holds just the open ones.
class TableChurn : public TableLists, public WithParamInterface<std::uint32_t> {
protected:
    TableChurn() : TableLists(GetParam()) {}

    void ExpectEachOnce() {
        const auto ids = TableIds();
        const std::set<std::string> distinct(ids.begin(), ids.end());
        ASSERT_EQ(distinct.size(), ids.size()) << ::testing::PrintToString(ids);
    }
};

TEST_P(TableChurn, TheListHoldsEachOpenTableOnce) {
    SignIn();
    OpenScreen();
    std::mt19937 random(GetParam());
    const auto chance = [&](int percent) { return std::uniform_int_distribution(1, 100)(random) <= percent; };
    Network().SetDelay(20ms, 400ms);
    std::map<int, bool> tables;  // by room id: whether it is open
    for (int step = 0; step < 120; ++step) {
        std::vector<int> rooms;
        for (const auto& [room, open] : tables) rooms.push_back(room);
        const int room =
            rooms.empty() ? 0 : rooms[std::uniform_int_distribution<std::size_t>(0, rooms.size() - 1)(random)];
        const int action = std::uniform_int_distribution(0, 9)(random);
        if (action <= 3 || rooms.empty()) {
            const int number = AddTable();
            tables[number - kNumberOffset] = true;
            for (int push = chance(30) ? 2 : 1; push > 0; --push) {
                Push("SendNewAddRoom", {{"realtime_room_id", number - kNumberOffset}});
            }
        } else if (action <= 5) {
            Server().GetRooms().SetVariables(
                room, {{"joined_players", fmt::format(R"({{"Player1": {}, "Player2": {}}})", Seat(999, "Nima"),
                                                      Seat(700 + step, "Guest"))}});
        } else if (action == 6 && tables[room]) {
            tables[room] = false;
            Server().GetRooms().SetVariables(room, {{"gameStarted", true}});
            Push("FriendGameStarted", {{"room_id", room + kNumberOffset}});
        } else if (action == 7) {
            tables.erase(room);
            Server().GetRooms().Remove(room);
        } else if (action == 8) {
            Push("ReloadAllFriendsMatches", {});
        } else if (chance(20)) {
            Network().Cut();
        }
        for (int frame = std::uniform_int_distribution(1, 40)(random); frame > 0; --frame) {
            Step();
            ExpectEachOnce();
        }
    }
    Network().SetDelay(0s, 0s);
    RunUntil([] { return !Tables().IsLoading(); });
    Push("ReloadAllFriendsMatches", {});
    RunFor(1s);
    RunUntil([] { return !Tables().IsLoading(); });
    std::vector<std::string> open;
    for (const auto& [room, isOpen] : tables) {
        if (isOpen) open.push_back(std::to_string(room + kNumberOffset));
    }
    EXPECT_THAT(TableIds(), UnorderedElementsAreArray(open));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TableChurn, Values(3u, 17u, 42u));

}  // namespace
}  // namespace korvel
