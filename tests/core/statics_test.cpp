/*
 * Checks the shared settings and server clock in Statics, the configs read from JSON, and the
 * rules for when a competition's player list is out of date. The server's time is a stamp taken at
 * login plus the real time since, so the clock test sets both by hand. The competition tests first
 * set the time of the last fetch or the stored preferences, which lie outside the competition
 * object, and then ask it.
 */
#include "core/statics.h"

#include <gtest/gtest.h>

#include "core/data/competition_profile.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

class StaticsTest : public testing::Test {
protected:
    BareEngine engine;
};

TEST_F(StaticsTest, TheServersClockRunsOnFromTheLogin) {
    Statics->ServerTimeMilliSec = 1'700'000'000'400;
    // The extra half millisecond keeps the elapsed time clear of the edge at 2750 when it is cut
    // to whole milliseconds: 400 + 2750 gives 3150.
    Statics->StartTime = Time::Real() - 2.7505s;
    EXPECT_EQ(Statics->CurrentUnixTimeMilliSeconds(), 1'700'000'003'150);
    EXPECT_EQ(Statics->CurrentUnixTimeSeconds(), 1'700'000'003);
    // The countdown advances by whole seconds: 2.75 counts as 2, so 400 becomes 2400.
    EXPECT_EQ(Statics->CountdownUnixTimeMilliSeconds(), 1'700'000'002'400);
}

TEST_F(StaticsTest, EveryAvatarCodeHasAPicture) {
    for (int code = 0; code < kAvatarCount; ++code) {
        EXPECT_TRUE(Statics->GetAvatar(code).Exists());
        EXPECT_EQ(Statics->GetAvatar(code).ShortName(), std::to_string(code));
    }
    // Valid codes end at kAvatarCount - 1, so these are the nearest ones outside the range on
    // either side; both fall back to picture 0.
    for (int unknown : {-1, kAvatarCount}) EXPECT_EQ(Statics->GetAvatar(unknown), Statics->GetAvatar(0));
}

TEST_F(StaticsTest, SharedLinksFollowPlatformAndRegion) {
    Statics->marketLink = MarketLink(R"({"Myket":"m","GooglePlay":"g"})");
    // The mark of the second line stays even when there is no link to put after it.
    EXPECT_EQ(Statics->GetGameSharingMarketURL(), "🔗 m\n🔗 ");
    Platform().device.platform = platform::Os::IOS;
    EXPECT_EQ(Statics->GetGameSharingMarketURL(), "🔗 m\n🔗 g");
    Statics->SetUserRegion(Region::NonNative);
    EXPECT_EQ(Statics->GetGameSharingMarketURL(), "🔗 m");
}

TEST_F(StaticsTest, MalformedStoreLinksGiveTheBuiltInOnes) {
    EXPECT_EQ(MarketLink("").GetLink(Market::Myket), "");
    // Makes sure the built-in link is not empty, or the comparison below could pass on two empty
    // strings. An empty text gives no link, while a value of the wrong type gives the built-in
    // one.
    EXPECT_NE(MarketLink().GetLink(Market::Myket), "");
    EXPECT_EQ(MarketLink(R"({"Myket":[]})").GetLink(Market::Myket), MarketLink().GetLink(Market::Myket));
}

TEST_F(StaticsTest, FeatureConfigsAreKeyedByModeNames) {
    FriendsGameConfig::Load(R"({"IsGameModeActive":true,"FeatureConfigs":{"Joker":{"Korvel":{"MaxEntrance":9}}}})");
    EXPECT_EQ(FriendsGameConfig::CONFIG->GetFeatureBasedConfig(GameCoreMode::Joker, ShuffleMode::Korvel).MaxEntrance,
              9);
    // A text that cannot be parsed replaces the config loaded above, so the mode that was active
    // is now off.
    FriendsGameConfig::Load("{");
    EXPECT_FALSE(FriendsGameConfig::CONFIG->IsGameModeActive);

    const auto chats = platform::FromJson<ChatSettings>(R"({"channels":{"Global":false,"SpectatorChat":true}})");
    EXPECT_TRUE(chats.IsChatEnabled(ChatType::SpectatorChat));
    // A channel that the JSON doesn't mention counts as switched off, like one set to false.
    EXPECT_FALSE(chats.IsChatEnabled(ChatType::Global) || chats.IsChatEnabled(ChatType::FriendGameChat));
}

using CompetitionList = StaticsTest;

TEST_F(CompetitionList, GoesStaleWithAgeAndNearTheEnd) {
    constexpr std::int64_t kNow = 1'700'000'000'000, kMinute = 60'000;
    Statics->ServerTimeMilliSec = kNow;
    const struct {
        int minutesLeft, age, interval, lastMinutes;
        bool stale;
    } cases[] = {
        {65, 3, 15, 10, false}, {11, 14, 15, 10, false}, {10, 3, 15, 10, true},  {-5, 3, 15, 10, true},
        {65, 15, 15, 10, true}, {65, 62, 90, 10, true},  {65, 3, 15, 90, false}, {65, 0, 15, 0, true},
    };
    for (const auto& c : cases) {
        CompetitionProfile::SetLastTime(kNow - c.age * kMinute);
        const CompetitionProfile competition{
            .endTime = kNow + c.minutesLeft * kMinute, .updateInterval = c.interval, .tillEndUpdate = c.lastMinutes};
        // The row number comes from the address of c, which works only because c is a reference
        // into the array.
        EXPECT_EQ(competition.CheckForUpdatePlayers(), c.stale) << "case " << &c - cases;
    }
}

TEST_F(CompetitionList, IsFetchedOnceMoreAfterTheEnd) {
    CompetitionProfile competition{.competitionId = 7};
    competition.SetIsEnded(true);
    CompetitionProfile::SetUpdatePlayers(true);
    Prefs().SetInt("CompetitionEnd", 1);
    Prefs().SetInt("PlayersDataCompetitionID", 6);
    EXPECT_TRUE(competition.CheckForUpdatePlayers());
    // Once the competition has ended, the stored id decides: data of competition 6 is out of date
    // for 7, and data of 7 itself is final.
    Prefs().SetInt("PlayersDataCompetitionID", 7);
    EXPECT_FALSE(competition.CheckForUpdatePlayers());
}

}  // namespace
}  // namespace korvel
