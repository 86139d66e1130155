// What the fuzzing of replies has found: numbers at the ends of their range, and waits with no way out.
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "standin/match/matches.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;

constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();

class SpoiltReplies : public testing::Test, protected Game {
protected:
    void Spoil(std::string command, DataObject changes) {
        Wire().tamper = [=](DataObject& frame) {
            if (frame.GetString("cmd") != command) return true;
            frame.Put("params", DataObject(frame.GetObject("params")).Merge(changes));
            return true;
        };
    }

    void Push(std::string_view command, DataObject params) {
        Server().Send(id, command, std::move(params));
        RunFor(0.2s);
    }

    void Search() {
        RunUntil([&] { return CanTouch("league1"); });
        Tap("league1");
        WaitFor("findMatchPanel");
    }

    const int id = SignUpAsRegular(*this);
};

TEST_F(SpoiltReplies, SumsStopAtTheEndsOfTheRange) {
    // The stand-in writes its own clock into the login data, so the time is changed on its way.
    Wire().tamper = [](DataObject& frame) {
        if (frame.GetString("t") == "login" && frame.GetObject("data").Contains("serverTimeMilSec")) {
            frame.Put(
                "data",
                DataObject(frame.GetObject("data")).Put("serverTimeMilSec", std::numeric_limits<std::int64_t>::max()));
        }
        return true;
    };
    Server().GetAccounts().At(id).level = kMost;
    Restart();
    FinishLoading(*this);
    ASSERT_EQ(Statics->ServerTimeMilliSec, std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(Statics->CurrentUnixTimeSeconds(), 0);

    Push("notEnoughCoin", {{"coin", kLeast}});
    EXPECT_EQ(TextOf("coinBar/loss"), std::to_string(-kMost));
    Tap("notEnoughDialog/ok");
    Tap("announcementDialog/close");

    Server().GetMatches().script.seat = 0;
    SitDownToPractise(*this);
    WaitFor("tarvoBox");
    Push("UpdateTarvoBoxScores", {{"hakemTeamTrickScore", kMost}, {"otherSideTeamTrickScore", 15}});
    Push("endGame", {{"playerId", 0}, {"winScore", kMost}, {"isDoubleScore", true}});
    RunUntil([&] { return IsShown("endDialog") && ShowsText(std::to_string(kMost)); }, 10s);
}

TEST_F(SpoiltReplies, AnUnreadableSeatingIsARefusal) {
    ExpectError("Unknown league");
    Spoil("findMatch", {{"match_config", DataObject{{"leagueId", -1}}}});
    Tap("practice");
    RunUntil([&] { return CanTouch("playOnline"); }, 1s);

    Tap("playOnline");
    Search();
    WaitUntilGone("findMatchPanel", 10s);
    EXPECT_TRUE(CanTouch("league1"));
}

TEST_F(SpoiltReplies, ASilentLoginThatLandsAtTheCoordinatorGivesUp) {
    Wire().Forge({{"t", "login"}, {"zone", standin::kCoordinatorZone}});
    RunFor(1s);
    Server().Kick(id);
    RunUntil([&] { return CanTouch("exitGame"); }, 30s);
}

// The game zone's data, pushed while the client is still at the coordinator after an unreadable "$getServer", must
// not take it online where no game request is answered: the attempt that waits gives up, and the next one gets in.
TEST_F(SpoiltReplies, TheZonesDataAtTheCoordinatorTakesTheClientNowhere) {
    DataObject zoneData;
    bool isServerSpoilt = false;
    Wire().tamper = [&](DataObject& frame) {
        const std::string command = frame.GetString("cmd");
        if (command == "JoinZoneReceiveData" && zoneData.empty()) zoneData = frame;
        if (command == "$getServer" && !isServerSpoilt && !zoneData.empty()) {
            frame.Put("params", DataObject(frame.GetObject("params")).Put("statusMsg", DataArray{}));
            isServerSpoilt = true;
        }
        return true;
    };
    Restart();
    FinishLoading(*this);
    ASSERT_FALSE(zoneData.empty());

    ExpectError("$getServer");
    Restart();
    RunUntil([&] { return isServerSpoilt; }, 10s);
    Wire().Forge(zoneData);
    // The attempt that lost its answer gives up, and the player tries again.
    WaitFor("tryAgain", 90s);
    Tap("tryAgain");
    FinishLoading(*this);
    Tap("leaderboard");
    WaitForScene(SceneNames::LeaderBoard);
    RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 10s);
}

// A card back past the last one, owned at the largest number: the preload finds nothing to load and goes on.
TEST_F(SpoiltReplies, AnOwnedCardBackOfAnyNumberLoadsOn) {
    Server().GetAccounts().At(id).cardPacks = {0, kMost};
    Prefs().SetInt("IsRemoteAssetsDownloaded", 0);
    Restart();
    FinishLoading(*this);
    EXPECT_TRUE(CanTouch("playOnline"));
}

TEST_F(SpoiltReplies, AFirstNameThatIsNeverAcceptedCanBePutOff) {
    ExpectError("nameAndAvatarChanged");
    Spoil("nameAndAvatarChanged", {{"name", 1}});
    Prefs().SetInt("shouldChangeName", 1);
    Scenes().Load(SceneNames::MainMenu);
    WaitFor("firstNameDialog");
    for (const bool isClosed : {false, true}) {
        PressBack();
        RunFor(1s);
        EXPECT_EQ(CanTouch("playOnline"), isClosed);
    }
}

TEST_F(SpoiltReplies, APushAheadOfItsLoginDoesNotStrandTheRetryNotice) {
    Server().Kick(id);
    RunUntil([&] { return !CanTouch("playOnline"); }, 1s);
    Wire().Forge({{"t", "ext"}, {"cmd", "JoinZoneReceiveData"}});
    RunUntil([&] { return CanTouch("playOnline"); }, 5s);
}

TEST_F(SpoiltReplies, AnUnreadableWayBackToTheTableIsATableGone) {
    ExpectError("Unhandled error in backToGame");
    Spoil("backToGame", {{"joined", DataObject{}}});
    SitDownToPractise(*this);
    RunFor(3s);
    Server().Kick(id);
    RunUntil([&] { return CanTouch("connectAgain"); }, 5s);
    Tap("connectAgain");
    RunUntil([&] { return CanTouch("notFoundToMenu"); }, 15s);
    Tap("notFoundToMenu");
    WaitForScene(SceneNames::MainMenu);
}

// A login refused in the menu (2: a wrong name or password) starts over at the loading screen.
TEST_F(SpoiltReplies, TheVipDialogIsNotLeftOverTheLoadingScreen) {
    Tap("vipButton");
    WaitFor("vipDialog");
    Wire().Forge({{"t", "loginError"}, {"code", 2}, {"text", ""}});
    WaitForScene(SceneNames::Loading, 5s);
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("vipDialog"));
    FinishLoading(*this);
}

TEST_F(SpoiltReplies, ALongSilenceLeavesAWayBack) {
    Server().GetScript().faults = {
        {.command = "joinFindMatch", .direction = standin::Direction::ToServer, .copies = 0},
        {.command = "joinFindMatch", .direction = standin::Direction::ToServer, .delay = 70s}};
    Tap("practice");
    RunFor(50s);
    EXPECT_FALSE(CanTouch("playOnline"));
    RunUntil([&] { return CanTouch("playOnline"); }, 11s);

    Tap("playOnline");
    Search();
    for (const bool isOverdue : {false, true}) {
        RunFor(31s);
        PressBack();
        EXPECT_EQ(CanTouch("league1"), isOverdue);
    }
    WaitFor("findMatchPanel/countdown", 20s);
    WaitForScene(SceneNames::GamePlay);
}

// A reward without its total leaves the wallet as it was; a gift at the end of the range stops there.
TEST_F(SpoiltReplies, TheLobbysRewardsKeepTheWalletWhole) {
    const int coins = PlayerProfileManager::playerProfile->coin;
    Push("PlayerRateUsReward", {});
    RunFor(3s);
    EXPECT_EQ(PlayerProfileManager::playerProfile->coin, coins);

    Tap("settings");
    Tap("giftCode");
    Push("giftCodeReward", {{"gold", kMost}, {"endOfSubscription", kMost}});
    RunFor(3s);
    EXPECT_EQ(PlayerProfileManager::playerProfile->coin, kMost);
    EXPECT_TRUE(CanTouch("settings"));
    Push("getTopPlayers", {{"whichTab", 2}, {"rank", std::numeric_limits<std::int64_t>::max()}});
    EXPECT_TRUE(CanTouch("settings"));
}

// A "$getServer" answer forged while the game zone's login is under way, with the answer to the logout that it would
// bring lost: heeded, it logs the session out, and the zone's data then takes the client online in a session that the
// server has ended, where every request waits out its minute.
TEST_F(SpoiltReplies, AServerChoiceNotAskedForLogsNoSessionOut) {
    DataObject serverChoice, zoneData;
    bool isHolding = false;
    Wire().tamper = [&](DataObject& frame) {
        const std::string command = frame.GetString("cmd");
        if (command == "$getServer") serverChoice = frame;
        if (!isHolding) return true;
        if (command == "JoinZoneReceiveData") {
            zoneData = frame;
            return false;
        }
        return zoneData.empty() || frame.GetString("t") != "logout";
    };
    Restart();
    FinishLoading(*this);
    ASSERT_FALSE(serverChoice.empty());

    isHolding = true;
    Restart();
    RunUntil([&] { return !zoneData.empty(); }, 10s);
    Wire().Forge(serverChoice);
    RunFor(0.5s);
    Wire().Forge(zoneData);
    RunFor(0.5s);
    isHolding = false;
    FinishLoading(*this);
    Tap("leaderboard");
    WaitForScene(SceneNames::LeaderBoard, 10s);
    RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 10s);
}

// The loading scene goes on to the menu a little after the zone's data. Lost in between, the session is sought
// again from the coordinator, and the menu that opens meanwhile must not take that half-made login for a game zone's.
TEST_F(SpoiltReplies, AMenuOpenedDuringANewLoginStartsItOver) {
    bool isZoneDataIn = false, isHolding = false;
    std::optional<DataObject> serverChoice;
    Wire().tamper = [&](DataObject& frame) {
        const std::string command = frame.GetString("cmd");
        if (command == "JoinZoneReceiveData") isZoneDataIn = true;
        if (!isHolding || command != "$getServer") return true;
        serverChoice = frame;
        isHolding = false;
        return false;
    };
    Restart();
    RunUntil([&] { return isZoneDataIn; }, 10s);
    Server().Kick(id);
    RunUntil([&] { return CanTouch("connectAgain"); }, 5s);
    ASSERT_EQ(Scenes().ActiveName(), SceneNames::Loading);
    isHolding = true;
    Tap("connectAgain");
    RunUntil([&] { return serverChoice.has_value(); }, 10s);
    RunFor(5s);
    Wire().Forge(*serverChoice);

    FinishLoading(*this);
    Tap("leaderboard");
    WaitForScene(SceneNames::LeaderBoard, 10s);
    RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 10s);
}

}  // namespace
}  // namespace korvel
