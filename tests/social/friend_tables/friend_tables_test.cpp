/*
 * Checks how a friend table is read from a data object or from a room's variables, how a single
 * player is fetched over the network, and the rules for fees, speed modes, mode pairs and seats.
 * Tests on Records have a bare engine and a known set of speed modes in the global Statics;
 * reading a table also depends on the switches in the global FriendsGameConfig::CONFIG. The
 * network tests start a coroutine on the engine's root, hand it replies through
 * FakeNetwork::Answer and run the engine before they look at the result.
 */
#include <climits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/statics.h"
#include "social/friend_tables/friend_match_dto.h"
#include "social/friend_tables/friend_table_rules.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::DataObject;

std::shared_ptr<const SpeedSettings> Mode(std::string name, int sortId, int icon, bool active = true,
                                          bool isDefault = false) {
    return std::make_shared<const SpeedSettings>(SpeedSettings{
        .SpeedMode = std::move(name), .IsActive = active, .SortId = sortId, .IsDefault = isDefault, .Icon = icon});
}

struct Records : Test {
    BareEngine engine;  // for the run's state and its tasks

    Records() {
        // Stored out of sort order, and with Icon one below SortId in each mode, so that a rule
        // which skips the sorting or takes the wrong number gives a different answer.
        Statics->GamePlaySpeedModes = {Mode("Fast", 3, 2), Mode("Normal", 2, 1, true, true), Mode("Off", 1, 0, false)};
    }
};

TEST_F(Records, ReadFromAnObjectWithTheDefaultsAndTheSwitches) {
    // With two switches off and one on, the second table below shows both outcomes: its silence
    // and its Joker mode are dropped, while its shuffle mode is kept.
    FriendsGameConfig::CONFIG->IsSilentModeActive = false;
    FriendsGameConfig::CONFIG->IsGameModeActive = false;
    FriendsGameConfig::CONFIG->IsShuffleModeActive = true;
    const auto empty = FriendMatchDTO::FromDataObject({});
    EXPECT_EQ(empty.TableID, INT_MIN);
    EXPECT_EQ(empty.Entrance, 500);
    EXPECT_EQ(empty.Prize, 1000);
    EXPECT_EQ(empty.TargetScore, 330);
    EXPECT_EQ(empty.SpeedMode->SpeedMode, "Normal");

    // A speed name that Statics doesn't know gives no mode at all, unlike the missing name above,
    // which gives the default. Seats may be keyed by name or by a number counted from zero, so "2"
    // is Player3. Player4 has id 0 and isn't counted, which leaves a capacity of 2.
    const auto table = FriendMatchDTO::FromDataObject({
        {"room_id", 41},
        {"isTableSilent", true},
        {"game_mode", "Joker"},
        {"shuffleMode", "Korvel"},
        {"speedMode", "Unheard"},
        {"joined_players",
         R"({"Player2": {"i": 7, "n": "<b>Sara</b>", "l": 4}, "2": {"I": 9, "N": "Nima"}, "Player4": {"i": 0}})"},
    });
    EXPECT_EQ(table.TableID, 41);
    EXPECT_FALSE(table.IsSilent);
    EXPECT_EQ(table.GameMode, GameCoreMode::Standard);
    EXPECT_EQ(table.ShuffleMode, ShuffleMode::Korvel);
    EXPECT_EQ(table.SpeedMode, nullptr);
    EXPECT_EQ(table.TableCapacity, 2);
    EXPECT_EQ(table.PlayerAt(PlayerType::Player2).Name, "<b>Sara</b>");
    EXPECT_EQ(table.PlayerAt(PlayerType::Player3).ID, 9);  // by number, members in any case
    // Nobody sits where the seats say nothing, and nobody is the host of a table without Player1.
    EXPECT_FALSE(table.PlayerAt(PlayerType::Player1).IsRealPlayer());
    // An empty seat must not match an id of 0 and so make its asker the host.
    EXPECT_FALSE(table.IsHost(0));

    // An unknown shuffle name is an error, where an unknown speed name was let through as null.
    EXPECT_THROW(FriendMatchDTO::FromDataObject({{"shuffleMode", "Sideways"}}), realtime::DataError);
}

// Ignores the command name when listeners come and go: one event serves them all, so each reply
// reaches every fetch that is waiting.
struct FakeNetwork : INetworkManager {
    void AddListener(const std::string&, Object& owner, std::function<void(const ResponseData&)> action) override {
        listeners.Add(owner, std::move(action));
    }
    void RemoveListener(const std::string&, const Object& owner) override { listeners.Remove(owner); }
    void SendRequest(std::string_view command, DataObject parameters) override {
        sent.push_back(std::string(command) + " " + parameters.GetString("PlayerID"));
    }
    void Answer(int id, std::string name) {
        // The player is a JSON string inside the JSON reply, hence the escaped quotes; the doubled
        // braces are fmt's way to write single ones. For 9 and Nima the inner text is {"i": 9,
        // "n": "Nima"}. The name goes in unescaped, so it must hold no quotes or backslashes.
        listeners({"RequestPlayerDTO", fmt::format(R"({{"playerDTO": "{{\"i\": {}, \"n\": \"{}\"}}"}})", id, name)});
    }
    Event<const ResponseData&> listeners;
    std::vector<std::string> sent;
};

// The id is taken by value because the coroutine's frame must own it across the wait. The network
// and the name are only referred to, so both must outlive the task. The try block spans the whole
// body and turns a timeout into a text the test can compare.
Task<> FetchInto(FakeNetwork& network, std::string id, std::string& name) try {
    name = (co_await FetchPlayerDTO(network, std::move(id))).Name;
} catch (const TimeoutError&) {
    name = "timed out";
}

TEST_F(Records, OverlappingFetchesEachTakeTheirOwnPlayer) {
    FakeNetwork network;
    std::string first, second;
    engine.Root()->Run(FetchInto(network, "7", first));
    engine.Root()->Run(FetchInto(network, "9", second));
    // Answered in the opposite order to the requests, and heard by both fetches, so a fetch that
    // took the first reply to come would end up with the wrong name.
    network.Answer(9, "Nima");
    network.Answer(7, "Sara");
    engine.RunFor(0.1s);
    EXPECT_EQ(first, "Sara");
    EXPECT_EQ(second, "Nima");

    std::string late;
    engine.Root()->Run(FetchInto(network, "5", late));
    // A reply for another id must neither satisfy the fetch nor keep it from timing out within the
    // 3.1 seconds.
    network.Answer(6, "Reza");
    engine.RunFor(3.1s);
    EXPECT_EQ(late, "timed out");
    // Fetches that were answered and the one that timed out have all removed their listeners.
    EXPECT_FALSE(network.listeners.HasListeners());
}

Task<> ReadRoom(realtime::RoomPtr room, FakeNetwork& network, std::optional<FriendMatchDTO>& table) {
    // The lambda only passes on the task of FetchPlayerDTO and has no co_await of its own, which
    // is what the attribute tells clang. The optional stays empty until the whole room is read.
    table = co_await FriendMatchDTO::FromRoom(
        room, [&network] [[clang::coro_wrapper]] (std::string id) { return FetchPlayerDTO(network, std::move(id)); });
}

TEST_F(Records, SeatVariablesTakeKnownUsersAndFetchTheOthersInTurn) {
    auto room = std::make_shared<realtime::Room>();
    room->id = 12;
    // One seat of each kind: 7 is a user in the room, 0 stands for a bot, and 9 and 5 must be
    // asked for. The user's own id is 1; the 7 is in its name and its "id" variable.
    room->variables = {{"player1", 7}, {"player2", 0}, {"player3", 9}, {"player4", 5}};
    room->users.push_back(std::make_shared<realtime::User>(
        realtime::User{.id = 1, .name = "7", .variables = {{"name", "Sara"}, {"id", 7}}}));
    FakeNetwork network;
    std::optional<FriendMatchDTO> table;
    engine.Root()->Run(ReadRoom(room, network, table));
    engine.RunFor(0.1s);
    EXPECT_THAT(network.sent, ElementsAre("RequestPlayerDTO 9"));  // one at a time
    network.Answer(9, "Nima");
    engine.RunFor(0.1s);
    network.Answer(5, "Reza");
    engine.RunFor(0.1s);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->TableID, 12);  // the room's own id without "room_id"
    // Sara, Nima and Reza count; the bot in the second seat doesn't.
    EXPECT_EQ(table->TableCapacity, 3);
    EXPECT_EQ(table->PlayerAt(PlayerType::Player1).Name, "Sara");
    EXPECT_EQ(table->PlayerAt(PlayerType::Player2).Name, PlayerDTO::BOT.Name);
    EXPECT_EQ(table->PlayerAt(PlayerType::Player4).Name, "Reza");
}

TEST(FriendTableRules, TypedAndSteppedFees) {
    const FriendsGameFeatureConfig range{.MinEntrance = 50, .MaxEntrance = 500};
    struct Case {
        std::string typed;
        int fee;
    };
    // Fees go to the nearest multiple of 50, and an exact half goes down: 125 gives 100, 126 gives
    // 150. Separators are skipped, so "1,26" reads as 126. Text without a number gives the
    // minimum, and so does a number too long for an int, while one that fits but exceeds the range
    // gives the maximum.
    for (const auto& [typed, fee] : std::vector<Case>{{"124", 100},
                                                      {"125", 100},
                                                      {"126", 150},
                                                      {"letters", 50},
                                                      {"  ", 50},
                                                      {"9999", 500},
                                                      {"2147483647", 500},
                                                      {"1,26", 150},
                                                      {"-80", 50},
                                                      {"99999999999999999999", 50}}) {
        EXPECT_EQ(friend_rules::ReadTypedFee(typed, range, 50), fee) << typed;
    }
    // A step of zero can't be rounded to, so the minimum is the answer.
    EXPECT_EQ(friend_rules::ReadTypedFee("200", range, 0), 50);
    EXPECT_EQ(friend_rules::RoundEntranceCoin(1250, 500), 1000);
    EXPECT_EQ(friend_rules::RoundEntranceCoin(1251, 500), 1500);
    // The remainder of 147 rounds down. Adding half a step before dividing would overflow the int
    // here.
    EXPECT_EQ(friend_rules::RoundEntranceCoin(2147483647, 500), 2147483500);
    // 480 + 50 is held at the maximum of 500, and 70 - 50 at the minimum of 50. With a step of
    // INT_MAX the plain sum would overflow, yet the result must still be the maximum.
    EXPECT_EQ(friend_rules::StepFee(480, 50, range, true), 500);
    EXPECT_EQ(friend_rules::StepFee(70, 50, range, false), 50);
    EXPECT_EQ(friend_rules::StepFee(490, INT_MAX, range, true), 500);
}

TEST_F(Records, SpeedModesOfferedSentAndPictured) {
    // Off has the lowest sort id and would lead the list if it were kept.
    const auto offered = friend_rules::OfferedSpeedModes();
    ASSERT_THAT(offered, SizeIs(2));  // not the inactive one, and by sort id
    EXPECT_EQ(offered.at(0)->SpeedMode, "Normal");
    EXPECT_EQ(friend_rules::FirstSpeedChoice(offered)->SpeedMode, "Normal");
    EXPECT_EQ(friend_rules::SpeedNameToSend(nullptr), "Normal");
    // Fast has icon 2, the last of three pictures; its sort id of 3 would already be out of range.
    EXPECT_EQ(friend_rules::SpeedIconIndex(offered.at(1).get(), 3), 2);  // by Icon, not SortId
    EXPECT_EQ(friend_rules::SpeedIconIndex(nullptr, 3), std::nullopt);
    EXPECT_EQ(friend_rules::SpeedIconIndex(Mode("Odd", 0, -1).get(), 3), std::nullopt);
    EXPECT_EQ(friend_rules::SpeedIconIndex(Mode("Odd", 0, 3).get(), 3), std::nullopt);
    // A listed table's row shows a number past the pictures as the last one, and still nothing without a mode.
    EXPECT_EQ(friend_rules::RowSpeedIconIndex(Mode("Odd", 0, 7).get(), 3), 2);
    EXPECT_EQ(friend_rules::RowSpeedIconIndex(offered.at(1).get(), 3), 2);
    EXPECT_EQ(friend_rules::RowSpeedIconIndex(Mode("Odd", 0, -1).get(), 3), std::nullopt);
    EXPECT_EQ(friend_rules::RowSpeedIconIndex(nullptr, 3), std::nullopt);
}

TEST(FriendTableRules, PairsOnlyWhereTheConfigurationHoldsThem) {
    FriendsGameConfig config;
    config.IsGameModeActive = config.IsShuffleModeActive = true;
    config.FeatureConfigs[GameCoreMode::Joker][ShuffleMode::Normal] = {};
    // A Joker pair alone doesn't allow a table to be created, even with both switches on.
    EXPECT_FALSE(friend_rules::CanCreate(config));
    config.FeatureConfigs[GameCoreMode::Standard][ShuffleMode::Normal] = {};
    // Standard comes first although Joker was put in first.
    EXPECT_THAT(friend_rules::OfferedPairs(config),
                ElementsAre(friend_rules::ModePair{GameCoreMode::Standard, ShuffleMode::Normal},
                            friend_rules::ModePair{GameCoreMode::Joker, ShuffleMode::Normal}));
    // Without the game mode switch the Joker pair drops out, though the configuration still holds
    // it.
    config.IsGameModeActive = false;
    EXPECT_THAT(friend_rules::OfferedPairs(config), SizeIs(1));
}

TEST(FriendTableRules, SeatsShakeWhenTheirOccupantChanges) {
    const PlayerDTO sara{.ID = 7}, nima{.ID = 9};
    EXPECT_TRUE(friend_rules::ShouldShake(std::nullopt, PlayerDTO::BOT));
    EXPECT_TRUE(friend_rules::ShouldShake(PlayerDTO::BOT, sara));
    EXPECT_TRUE(friend_rules::ShouldShake(sara, nima));
    EXPECT_FALSE(friend_rules::ShouldShake(sara, sara));
    // A bot and an empty player count as the same occupant, since neither is a real player.
    EXPECT_FALSE(friend_rules::ShouldShake(PlayerDTO::BOT, PlayerDTO{}));

    FriendMatchDTO table;
    table.Players = {{PlayerType::Player1, sara}};
    // The capacity is a field of its own, so the test sets it by hand along with the seats.
    table.TableCapacity = 1;
    EXPECT_FALSE(friend_rules::IsSwapAllowed(table, 7));
    table.Players[PlayerType::Player2] = nima;
    table.TableCapacity = 2;
    // Sara sits in Player1 and is the host: she may swap once a second player is there, and Nima
    // may not.
    EXPECT_TRUE(friend_rules::IsSwapAllowed(table, 7));
    EXPECT_FALSE(friend_rules::IsSwapAllowed(table, 9));
}

}  // namespace
}  // namespace korvel
