/*
 * Checks how a join response becomes the player's profile and saved stores, and how later replies
 * change a profile. Join wraps its JSON as playerData and passes it to JoinZoneResponseHandler;
 * the results are read from the static profile of PlayerProfileManager and from the files that
 * PlayerDataManager loads. The wallet, VIP and invite code tests use a local PlayerProfile
 * instead.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "core/data/join_zone_response_handler.h"
#include "core/data/player_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "platform/files.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

using realtime::DataObject;

class PlayerProfileTest : public testing::Test {
protected:
    // Follows the static pointer on every call, so a test sees the current profile even after the
    // engine has been replaced.
    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }
    static void SpawnHolder() { Scenes().SpawnKept()->Attach<PlayerProfileManager>(); }
    static void Join(std::string_view playerData) {
        JoinZoneResponseHandler::SetResponseData({{"playerData", DataObject::FromJson(playerData)}});
    }

    // Declared before the engine, so the folder is destroyed after it and is still there while the
    // engine shuts down.
    TempFolder folder;
    std::optional<BareEngine> engine{std::in_place, folder.Path()};
};

TEST_F(PlayerProfileTest, OutlivesARestartAndIgnoresASecondHolder) {
    SpawnHolder();
    Join(R"({"id":7,"name":"نگار","coin":250,"blockTime":12.5})");
    SpawnHolder();
    engine->Step();
    EXPECT_EQ(Profile().coin, 250);
    // No profile file exists yet, so what the next engine's holder restores has to be written
    // while this one is torn down.
    EXPECT_FALSE(platform::FileExists(kPlayerStore.PathOf(PlayerDataFileName::Profile)));

    const std::string before = platform::ToJson(Profile());
    // emplace destroys the old engine before it builds the new one on the same folder, which makes
    // it a restart. The coins stay 0 until a holder is spawned to load them.
    engine.emplace(folder.Path());
    EXPECT_EQ(Profile().coin, 0);
    SpawnHolder();
    EXPECT_EQ(platform::ToJson(Profile()), before);
}

TEST_F(PlayerProfileTest, JoiningReplacesAllButTheRanksAndUnsentMessagePacks) {
    using Store = PlayerDataManager;
    namespace File = PlayerDataFileName;
    Profile().totalRank = 4;
    Join(R"({"coin":9,"isVip":1,"isInvited":2,"dailyRewardStartTime":3.5,"playerAvatars":[{"avatarId":3}],)"
         R"("playerCardPacks":[{"cardPackId":1}],"playerEmojiePacks":[{"emojiPackId":2,"endOfTime":8.5}],)"
         R"("playerMessagePacks":[{"messagePackId":6}]})");
    // A response without playerData changes nothing: the checks below still find what the previous
    // join brought.
    JoinZoneResponseHandler::SetResponseData({});
    EXPECT_TRUE(Profile().isVip);
    // Of the numbers sent for a flag, 1 means true and 2 does not.
    EXPECT_FALSE(Profile().isInvited);
    EXPECT_EQ(Profile().timeNextDaily, 3.5);
    EXPECT_TRUE(Store::LoadFromBinaryFile<PlayerAvatars>(File::Avatars).Exist(AvatarType{3}));
    EXPECT_TRUE(Store::LoadFromBinaryFile<PlayerCardPacks>(File::CardPacks).Contains(CardPackType::pack2));
    EXPECT_EQ(Store::LoadFromBinaryFile<PlayerEmojiPacks>(File::EmojiPacks).Item(2).emojiPackEndOfTime, 8.5);

    // Empty playerData is not the same as none: it resets the coins and empties the emoji packs.
    // The rank set by hand survives, and the message packs go only when a list is sent, even an
    // empty one.
    Join("{}");
    EXPECT_EQ(Profile().coin, 0);
    EXPECT_EQ(Profile().totalRank, 4);
    EXPECT_FALSE(Store::LoadFromBinaryFile<PlayerEmojiPacks>(File::EmojiPacks).Contains(2));
    EXPECT_TRUE(Store::LoadFromBinaryFile<PlayerMessagePacks>(File::MessagePacks).Contains(6));
    Join(R"({"playerMessagePacks":[]})");
    EXPECT_FALSE(Store::LoadFromBinaryFile<PlayerMessagePacks>(File::MessagePacks).Contains(6));
}

TEST_F(PlayerProfileTest, AVeteranIsSparedTheTutorialsOnce) {
    Join(R"({"matchCount":2})");
    EXPECT_FALSE(Prefs().HasKey("TutorialsCompleted"));
    Join(R"({"matchCount":3})");
    EXPECT_EQ(Prefs().GetInt("ShowTutorials"), 3);
    // Were the join with four matches to apply the rule again, this 0 would turn back into 3.
    Prefs().SetInt("ShowTutorials", 0);
    Join(R"({"matchCount":4})");
    EXPECT_EQ(Prefs().GetInt("ShowTutorials"), 0);
}

TEST_F(PlayerProfileTest, RepliesChangeOnlyWhatTheyHold) {
    PlayerProfile profile{.coin = 5, .cardPackCode = 2};
    profile.UpdatePlayerWallet({{"ticket", 3}});
    profile.ChangePlayerCardPack({});
    EXPECT_EQ(platform::ToJson(profile), platform::ToJson(PlayerProfile{.coin = 5, .ticket = 3, .cardPackCode = 2}));

    // The same profile is used throughout, so the 2 has to clear the flag that the 1 has set, and
    // not merely fail to set it.
    for (const auto& [sent, isVip] :
         std::vector<std::pair<realtime::Value, bool>>{{1, true}, {2, false}, {true, true}}) {
        profile.UpdatePlayerWallet({{"isVip", sent}});
        EXPECT_EQ(profile.isVip, isVip) << sent.ToJson();
    }
}

// Whoever hears the wallet sees it before and after the reply, and whether it answers the wallet request.
TEST_F(PlayerProfileTest, TheWalletsEventCarriesItBeforeAndAfter) {
    PlayerProfile profile{.coin = 5, .ticket = 2};
    Object hearer;
    std::vector<std::tuple<int, int, int, bool>> heard;  // Coins before, after, the gain, and whether asked.
    PlayerProfile::WalletChanged->Add(hearer, [&](const WalletChange& change) {
        heard.emplace_back(change.before.coin, change.after.coin, change.CoinGain(), change.Asked());
    });
    profile.UpdatePlayerWallet({{"coin", 9}}, PlayerProfile::WalletNews::Asked);
    // A reply without coins still raises the event, with 9 before and after and a gain of 0.
    // Without the second argument it does not count as asked for.
    profile.UpdatePlayerWallet({{"ticket", 1}});
    // The gain may be negative: from 9 to 4 it is -5.
    profile.UpdatePlayerWallet({{"coin", 4}});
    EXPECT_EQ(heard,
              (std::vector<std::tuple<int, int, int, bool>>{{5, 9, 4, true}, {9, 9, 0, false}, {9, 4, -5, false}}));
}

TEST_F(PlayerProfileTest, VipIsJudgedAtTheTimeOfTheLogin) {
    // The subscription ends at 2000 seconds while the server time is in milliseconds, so the limit
    // is 2,000,000. One millisecond earlier the player is VIP; at the limit itself no longer,
    // although isVip is still true.
    const PlayerProfile profile{.isVip = true, .endOfSubscription = 2000};
    Statics->ServerTimeMilliSec = 1'999'999;
    // An hour passes without changing the answer, because the stored server time is compared, not
    // the running clock.
    engine->Suspend(1h);
    EXPECT_TRUE(profile.CheckPlayerIsVip());
    Statics->ServerTimeMilliSec = 2'000'000;
    EXPECT_FALSE(profile.CheckPlayerIsVip());
}

TEST_F(PlayerProfileTest, APrefixOutsideTheAlphabetGivesNoInviteCode) {
    // Prefix 0 is A and 25 is Z, followed by the player's id. Outside that range the whole code is
    // empty, not just its letter.
    for (const auto& [prefix, code] : std::map<int, std::string>{{-1, ""}, {0, "A42"}, {25, "Z42"}, {26, ""}}) {
        // The extra parentheses keep the macro from splitting the braces at their comma.
        EXPECT_EQ((PlayerProfile{.playerId = 42, .invitePrefix = prefix}.InviteCode()), code);
    }
}

}  // namespace
}  // namespace korvel
