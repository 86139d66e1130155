// The rules by which a profile reads what the server and the caller say of a player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "social/profile/profile_data.h"

namespace korvel::profile_rules {
namespace {

using testing::ElementsAre;

// Another player is recognised only when the id differs from kOwn, the level is above 0 and the
// name is not empty. The first case meets all three; the last two each spoil one of them, and the
// empty description lacks them all.
TEST(ProfileRules, AnotherPlayerNeedsAnIdALevelAndAName) {
    constexpr int kOwn = 1000;
    EXPECT_FALSE(IsPlayerLocal({.id = 1001, .name = "Nima", .level = 3}, kOwn));
    EXPECT_TRUE(IsPlayerLocal({}, kOwn));
    EXPECT_TRUE(IsPlayerLocal({.id = kOwn, .name = "Sara", .level = 3}, kOwn)) << "the player's own message";
    EXPECT_TRUE(IsPlayerLocal({.id = 1001, .name = "Nima", .level = 0}, kOwn));
    EXPECT_TRUE(IsPlayerLocal({.id = 1001, .name = "", .level = 3}, kOwn));
}

TEST(ProfileRules, AReplyReplacesTheDescriptionOnlyWhenWhole) {
    const UserProfileGeneralData caller{.id = 1001, .name = "Nima", .level = 3, .avatar = 5, .vip = true};
    UserProfileGeneralData shown = caller;
    // Avatar 0 marks the reply as not whole, so only its coin 70 and ticket 2 are taken over.
    TakeIn(shown, {.id = 1001, .name = "Nima B", .level = 4, .avatar = 0, .coin = 70, .ticket = 2});
    EXPECT_EQ(shown, (UserProfileGeneralData{
                         .id = 1001, .name = "Nima", .level = 3, .avatar = 5, .coin = 70, .ticket = 2, .vip = true}))
        << "avatar 0 keeps the caller's name, level, avatar and mark";

    shown = caller;
    TakeIn(shown, {});
    EXPECT_EQ(shown.id, 1001) << "a reply without its player never makes the profile the own";

    // Avatar 9 makes this reply whole. Even the caller's vip mark goes, because the reply leaves
    // it false.
    shown = caller;
    TakeIn(shown, {.id = 1001, .name = "Nima B", .level = 4, .avatar = 9, .coin = 1});
    EXPECT_EQ(shown, (UserProfileGeneralData{.id = 1001, .name = "Nima B", .level = 4, .avatar = 9, .coin = 1}));
}

TEST(ProfileRules, LeagueRowsFollowTheOrderAndSkipWhatCannotShow) {
    const std::map<int, GameStatisticData> leagues = {
        {1, {1, 1, 0}}, {2, {2, 1, 1}}, {3, {3, 0, 3}}, {4, {4, 2, 2}}, {9, {9, 9, 0}}};
    // Leagues 3 and 4 share place 2, and league 9 has none. Without league 3 the sequence is 2, 4,
    // 1, and the last field of the rows counts 0, 1, 0 over the rows that are left.
    const std::map<int, int> order = {{1, 3}, {2, 1}, {3, 2}, {4, 2}};
    const auto orderOf = [&](int id) -> std::optional<int> {
        return order.contains(id) ? std::optional(order.at(id)) : std::nullopt;
    };
    const auto rows = LeagueRows(leagues, orderOf, [](int id) { return id != 3; });
    EXPECT_THAT(rows, ElementsAre(LeagueRow{2, {2, 1, 1}, 0}, LeagueRow{4, {4, 2, 2}, 1}, LeagueRow{1, {1, 1, 0}, 0}))
        << "league 9 is unknown, league 3 has no icon and takes no background";
}

}  // namespace
}  // namespace korvel::profile_rules
