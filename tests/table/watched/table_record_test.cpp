/*
 * Builds the watched table's record straight from server-style data, with no screen or connection,
 * and checks how the cards are sorted out of it. Each load goes to the controller's constructor,
 * after which the running trick, the won tricks and the cards on the ground are read. The last
 * test counts a room's watchers.
 */
#include <gmock/gmock.h>

#include "table/watched/spectator_game_play_player_data_controller.h"
#include "table/watched/spectator_ui_manager.h"

namespace korvel {
namespace {

using realtime::DataObject;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Ids = std::vector<int>;
using enum PlayerType;

// The leader is found from the gap: with seats 1 and 2 empty, seat 3 led and seat 0 followed,
// giving 13, 10. Card 0 is a real card and -1 means none. A full trick has no gap and starts at
// seat 0.
TEST(WatchedRecord, TheRunningTrickIsInTheOrderOfPlay) {
    const struct {
        DataObject laid;
        Ids order;
    } cases[] = {
        {{{"player0Card", 10}, {"player3Card", 13}}, {13, 10}},
        {{{"player0Card", 0}, {"player1Card", -1}, {"player2Card", 12}, {"player3Card", 13}}, {12, 13, 0}},
        {{{"player0Card", 10}, {"player1Card", 11}, {"player2Card", 12}, {"player3Card", 13}}, {10, 11, 12, 13}},
        {{}, {}},
    };
    for (const auto& [laid, order] : cases) {
        const SpectatorGamePlayPlayerDataController record({{"GamePlayState", 3}, {"groundCardsInLoad", laid}});
        Ids ids;
        for (const auto& card : record.handInLoad.runningTrick) ids.push_back(card.cardId);
        EXPECT_EQ(ids, order);
    }
}

// Card 3 still lies in the running trick, which leaves 1, 2, 4, 5 and 6. Player1's single win
// takes the first four and 6 alone makes no trick, so Player2's 99 wins bring only the discards.
TEST(WatchedRecord, WholeTricksAndTheDiscardsAreSharedOutByTheTeamsCounts) {
    DataObject load{{"GamePlayState", 3},
                    {"groundCards", Ids{40, 41, 42, 43}},
                    {"player1PlayedCards", Ids{1, 2, 3}},
                    {"player2PlayedCards", Ids{4, 5, 6}},
                    {"groundCardsInLoad", DataObject{{"player0Card", 3}}},
                    {"player1TeamTrickWinCount", 1},
                    {"player2TeamTrickWinCount", 99}};
    const SpectatorGamePlayPlayerDataController playing(load);
    EXPECT_THAT(playing.handInLoad.wonTricks,
                ElementsAre(FieldsAre(Player1, Ids{1, 2, 4, 5}), FieldsAre(Player2, Ids{40, 41, 42, 43})));
    EXPECT_THAT(playing.groundCardIds, IsEmpty());

    EXPECT_EQ(SpectatorGamePlayPlayerDataController(load.Put("GamePlayState", 1)).groundCardIds.size(), 4u);
    EXPECT_THAT(SpectatorGamePlayPlayerDataController(load.Put("groundCards", Ids{40})).groundCardIds, IsEmpty());
}

// Two of the four count, with the line drawn between 999 and 1000; a name that is not a number
// counts as well.
TEST(WatchedRecord, TheServersOwnUsersAreNoWatchers) {
    realtime::Room room;
    for (const char* name : {"12", "999", "1000", "guest"}) {
        room.users.push_back(std::make_shared<realtime::User>(realtime::User{.name = name}));
    }
    EXPECT_EQ(CountWatchers(room), 2);
}

}  // namespace
}  // namespace korvel
