#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/virtual_list.h"
#include "social/profile/profile_manager.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;
using testing::ElementsAre;

class Leaderboard : public testing::Test {
protected:
    Leaderboard() {
        // Set before the sign-up, so that no request escapes the record. Replies carry the same
        // command name, as Send shows, and the direction check keeps them out of the count.
        game.Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer && message.command == "getTopPlayers") {
                asked.push_back(message.params.GetInt("whichTab"));
            }
        };
        SignUpAsRegular(game);
    }

    // Dereferences the global pointer unchecked, so it needs the constructor's sign-up to have
    // run.
    static PlayerProfile& Profile() { return *PlayerProfileManager::playerProfile; }

    // Must start from the main menu. Waiting for the panel to go lets the server's own answer
    // arrive first; otherwise it could land after a reply that a test sends and replace it.
    void Open() {
        game.Tap("leaderboard");
        game.WaitForScene(SceneNames::LeaderBoard);
        game.RunUntil([] { return !WaitingPanel::IsDisplayed(); }, 5s);
        game.RunFor(0.3s);
    }

    // A list of `count` players, the player's own at `own` (1-based, 0 for none).
    DataObject Reply(int tab, int count, int own = 0, std::int64_t rank = 0, int score = 0) {
        // Indexed by tab: 0 daily, 1 weekly, 2 total, 3 VIP. The index is not checked, so `tab`
        // must stay within 0 to 3.
        static const char* kKeys[] = {"dailyScore", "weeklyScore", "score", "vipScore"};
        DataArray players;
        for (int i = 1; i <= count; ++i) {
            const int id = i == own ? Profile().playerId : 100 + i;
            players.push_back(DataObject{{"id", id},
                                         {"name", "P" + std::to_string(i)},
                                         {"level", 10},
                                         {"avatarCode", 3},
                                         {"isVip", i % 2},
                                         {kKeys[tab], 1000 - i}});
        }
        // `rank` and `score` are the player's own and independent of the rows: Reply(1, 4, 0, 17,
        // 250) lists four others while the player stands 17th.
        return {{"whichTab", tab}, {"topPlayers", std::move(players)}, {"rank", rank}, {"score", score}};
    }

    void Send(const DataObject& reply) {
        game.Server().Send(Profile().playerId, "getTopPlayers", reply);
        game.RunFor(0.3s);
    }

    VirtualList List(std::string_view name) { return VirtualList(game.Find(name)); }

    // Declared before `game` and therefore destroyed after it, since the observer writes here
    // while the game lives.
    std::vector<int> asked;
    Game game;
};

TEST_F(Leaderboard, EachTabIsFetchedOncePerOpening) {
    Open();
    game.Tap("weeklyTab");
    game.RunFor(0.5s);
    game.Tap("dailyTab");
    game.Tap("vipTab");
    game.RunFor(0.5s);
    game.Tap("weeklyTab");
    game.RunFor(0.5s);
    // Opening asks for tab 0, the first taps on weekly and VIP for 1 and 3; going back to daily
    // and weekly adds nothing.
    EXPECT_THAT(asked, ElementsAre(0, 1, 3));

    game.PressBack();
    game.WaitForScene(SceneNames::MainMenu);
    Open();
    // Leaving the scene drops what it had fetched, so the daily tab is asked for again.
    EXPECT_THAT(asked, ElementsAre(0, 1, 3, 0));
}

// The bar follows the reply, even of a tab that is no longer shown; the server's truth reaches the screen.
TEST_F(Leaderboard, TheBarShowsTheRepliesTab) {
    // Changed in the server's account alone, so the 3000 expected in the profile below has to
    // travel with a reply.
    game.Server().GetAccounts().At(Profile().playerId).score = 3000;  // above every bot and resident
    Open();
    game.Tap("totalTab");
    game.RunFor(0.5s);
    EXPECT_EQ(Profile().totalRank, 1);
    EXPECT_EQ(Profile().score, 3000);
    EXPECT_EQ(game.TextOf("playerBar/rank"),
              GetLocalizedString("own_rank", LocalizeTableName::leaderboard, {Profile().totalRank}));

    // The total tab is still shown here, yet the bar moves from rank 1 to the weekly 17.
    Send(Reply(1, 4, 0, 17, 250));
    EXPECT_EQ(Profile().weeklyRank, 17);
    EXPECT_EQ(Profile().weeklyScore, 250);
    EXPECT_EQ(game.TextOf("playerBar/rank"), GetLocalizedString("own_rank", LocalizeTableName::leaderboard, {17}));
}

// A later, shorter reply draws its own count of rows; one without a list empties the tab.
TEST_F(Leaderboard, TheRowCountFollowsEachReply) {
    Open();
    Send(Reply(0, 6));
    EXPECT_EQ(List("dailyList").RowCount(), 6);
    Send(Reply(0, 2));
    EXPECT_EQ(List("dailyList").RowCount(), 2);
    // Rows count from 0, so this is the third row, which must not linger from the reply of six.
    EXPECT_FALSE(List("dailyList").BoundRow(2));
    Send({{"whichTab", 0}, {"rank", std::int64_t{3}}, {"score", 10}});
    EXPECT_EQ(List("dailyList").RowCount(), 0);
}

// The player's row in a list writes its rank into that list's ranking, not into the tab that happens to be shown.
TEST_F(Leaderboard, TheOwnRowWritesIntoItsListsRanking) {
    Open();
    Send(Reply(0, 5, 0, 40, 5));
    game.Tap("weeklyTab");
    game.RunFor(0.5s);
    Send(Reply(1, 5, 4, 4, 996));
    EXPECT_EQ(Profile().weeklyRank, 4);
    game.Tap("dailyTab");
    game.RunFor(0.3s);
    // The daily tab is shown while a weekly reply puts the player second. A row that wrote into
    // the shown tab would turn the daily 40 into 2.
    Send(Reply(1, 5, 2, 2, 998));
    EXPECT_EQ(Profile().dailyRank, 40);
    EXPECT_EQ(Profile().weeklyRank, 2);
}

TEST_F(Leaderboard, RowsShowMedalsAlternateAndTheVipTabItsRewards) {
    Open();
    game.Tap("vipTab");
    game.RunFor(0.5s);
    Send(Reply(3, 5));
    const VirtualList list = List("vipList");
    for (int index = 0; index < 5; ++index) {
        const Ref<Node> row = list.BoundRow(index);
        ASSERT_TRUE(row) << index;
        const bool medalled = index < 3;
        EXPECT_EQ(row->Find("medal")->IsActive(), medalled) << index;
        EXPECT_EQ(row->Find("rank")->IsActive(), !medalled) << index;
        // The flag counts rows from 1, so it is set at indexes 0, 2 and 4.
        EXPECT_EQ(row->Get<bool>("odd"), index % 2 == 0) << index;
        // The reward table may be shorter than the list; this bound also guards the indexing
        // below.
        const bool rewarded = index < std::ssize(Statics->VipLeaderBoardReward);
        EXPECT_EQ(row->Find("reward")->IsActive(), rewarded) << index;
        if (rewarded) {
            EXPECT_EQ(Text(row->Find("reward")).GetText(), GetLocalizedString("amount", LocalizeTableName::main_menu,
                                                                              {Statics->VipLeaderBoardReward[index]}));
        }
    }
    EXPECT_EQ(Text(list.BoundRow(0)->Find("medal/number")).GetText(), "1");
    EXPECT_EQ(Text(list.BoundRow(3)->Find("rank")).GetText(),
              GetLocalizedString("amount", LocalizeTableName::main_menu, {4}));
}

// Players without VIP are invited to it on the VIP tab alone; those with it are not.
TEST_F(Leaderboard, TheVipTabInvitesPlayersWithoutVip) {
    const auto invitedOn = [this](const char* tab) {
        game.Tap(tab);
        game.RunFor(0.3s);
        return game.IsShown("vipPanel");
    };
    Open();
    EXPECT_FALSE(game.IsShown("vipPanel"));
    ASSERT_TRUE(invitedOn("vipTab"));
    game.Tap("vipPanel/open");
    game.WaitFor("vipDialog");
    game.PressBack();
    EXPECT_FALSE(invitedOn("weeklyTab"));

    Profile().isVip = true;
    // The term is in seconds, the server's clock in milliseconds; 86,400 puts the end one day
    // ahead.
    Profile().endOfSubscription = static_cast<int>(Statics->ServerTimeMilliSec / 1000) + 86'400;
    EXPECT_FALSE(invitedOn("vipTab"));
}

// The profile shows the player's header at once, and the wallet as unknown until the server tells.
TEST_F(Leaderboard, PressingARowOpensThatPlayersProfile) {
    Open();
    Send(Reply(0, 3));
    // Index 1 is the second player of the reply: id 100 + 2, name "P2", and no VIP because 2 % 2
    // is 0.
    game.Tap(List("dailyList").BoundRow(1));
    game.RunUntil([] { return Scenes().IsLoaded(SceneNames::Profile); }, 5s);
    const UserProfileGeneralData& shown = ProfileManager::Target();
    EXPECT_EQ(shown.id, 102);
    EXPECT_EQ(shown.name, "P2");
    EXPECT_EQ(shown.coin, -1);
    EXPECT_EQ(shown.ticket, -1);
    EXPECT_FALSE(shown.vip);
}

TEST_F(Leaderboard, TheTotalHasNoCountdownAndAPassedResetHidesIt) {
    // The 3.5 seconds must outlast Open and both tab changes, which run for at least 1.1 seconds
    // together, and end within the 4 second run below.
    Statics->NextWeeklyLeaderBoard = Statics->CountdownUnixTimeMilliSeconds() + 3500;
    Open();
    EXPECT_TRUE(game.IsShown("timePanel"));
    game.Tap("totalTab");
    game.RunFor(0.3s);
    EXPECT_FALSE(game.IsShown("timePanel"));

    game.Tap("weeklyTab");
    game.RunFor(0.5s);
    EXPECT_TRUE(game.IsShown("timePanel"));
    game.RunFor(4s);
    EXPECT_FALSE(game.IsShown("timePanel"));

    // Here the reset has passed before the tab is opened, whereas the weekly one ran out while on
    // show.
    Statics->NextDailyLeaderBoard = Statics->CountdownUnixTimeMilliSeconds() - 1000;
    game.Tap("dailyTab");
    game.RunFor(0.3s);
    EXPECT_FALSE(game.IsShown("timePanel"));
}

}  // namespace
}  // namespace korvel
