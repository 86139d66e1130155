/*
 * Checks the leaderboards: who is listed and in what order, when points lapse, and how a bot's row
 * agrees with its profile. Results are booked straight into the server, and the boards are then
 * read back as a client sees them. A test starts its server at a chosen time with StartAt, since
 * the resets depend on the calendar. Calling it again on the same folder plays a restart, after
 * which earlier peers are gone.
 */
#include "standin/rankings.h"

#include <QTemporaryDir>

#include "standin/match/setup.h"
#include "standin/peer.h"

namespace korvel::standin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// One hour before a midnight at which the daily and the weekly boards both reset; the next
// constant lies half an hour after it.
constexpr std::int64_t kFridayNight = 1798239600;      // 2026-12-25 23:00 UTC
constexpr std::int64_t kSaturdayMorning = 1798245000;  // 2026-12-26 00:30 UTC
constexpr std::int64_t kSaturday = 1798243200;         // 2026-12-26 00:00 UTC

class RankingsTest : public ServerFixture {
protected:
    // The peers go first, as they are connected to the server being replaced. References to them
    // end here, so whatever a test needs later must be copied out before. The folder stays the
    // same, so a second call finds what the first server stored there.
    void StartAt(std::int64_t time) {
        peers.clear();
        server.reset();
        server.emplace(network,
                       Options{.dataFolder = folder.path().toStdString(), .passwordRounds = 1, .startTime = time});
    }

    // Books wins in league 1 without playing: the match handed over is a new one with no card
    // played. Several matches in one call are booked at the same moment, as time runs only after
    // the loop.
    void Win(PlayerId player, int matches = 1) {
        const League& league = *server->GetCatalogue().FindLeague(1);
        const Match match({}, 1);
        for (int i = 0; i < matches; ++i) BookResult(*server, league, {.player = player}, true, match, 0);
        Run(1s);  // so that the next points are reached later
    }

    // Keeps the order of the board, which the tests on ranking compare.
    std::vector<int> Ids(const DataObject& reply) {
        std::vector<int> ids;
        for (const auto& row : reply.GetArray("topPlayers")) ids.push_back(row.AsObject().GetInt("id"));
        return ids;
    }

    DataObject Top(Peer& peer, Board board) {
        return peer.Ask("getTopPlayers", {{"whichTab", static_cast<int>(board)}});
    }

    QTemporaryDir folder;
};

// Ties go to who reached the points first; a board lists only those with points, and the asker's own place.
TEST_F(RankingsTest, PointsThenWhoReachedThemFirst) {
    StartAt(kFridayNight);
    Peer& first = NewPlayer();
    Peer& second = NewPlayer();
    Peer& idle = NewPlayer();
    // Both end with two wins. The second player scores first, but the first player gets to two
    // wins earlier and so must stand ahead.
    Win(second.id);
    Win(first.id);
    Win(first.id);
    Win(second.id);

    const DataObject daily = Top(idle, Board::Daily);
    EXPECT_EQ(daily.GetInt("whichTab"), 0);
    EXPECT_THAT(Ids(daily), ElementsAre(first.id, second.id));
    // Rank 0 means no place on the board, as ranks count from 1. The second player's rank 2 below
    // is therefore row 1 of the list.
    EXPECT_EQ(daily.GetLong("rank"), 0);
    const DataObject own = Top(second, Board::Weekly);
    EXPECT_EQ(own.GetLong("rank"), 2);
    EXPECT_EQ(own.GetInt("score"), own.GetArray("topPlayers")[1].AsObject().GetInt("weeklyScore"));
    EXPECT_GT(own.GetInt("score"), 0);

    // The bots stand on the total board from their roster's scores, which tell the order.
    const DataObject total = Top(idle, Board::Total);
    const auto& rows = total.GetArray("topPlayers");
    ASSERT_GE(rows.size(), 16u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Equal neighbours are allowed, as ties are settled by something other than the score.
        EXPECT_GE(rows[i - 1].AsObject().GetInt("score"), rows[i].AsObject().GetInt("score"));
    }
}

// A bot's or a resident's profile is the one that its board's row shows, with the record of a player of its points;
// a bot's matches here are added to it.
TEST_F(RankingsTest, ABotsProfileAgreesWithItsRowAndGrowsWithItsMatches) {
    StartAt(kFridayNight);
    Peer& peer = NewPlayer();
    const auto profileOf = [&](int id) {
        return peer.Ask("Profile.RequestUserProfileData", {{"playerId", id}, {"clientVersion", 1}});
    };
    // The bots and the residents, none of whom has played here yet.
    const DataObject total = Top(peer, Board::Total);
    // More rows than bots means that residents are listed too, so the loop covers both kinds. The
    // peer itself has no points and is not among them.
    ASSERT_GT(total.GetArray("topPlayers").size(), server->GetRankings().Roster().size());
    for (const auto& element : total.GetArray("topPlayers")) {
        const DataObject& row = element.AsObject();
        SCOPED_TRACE(row.GetString("name"));
        const DataObject profile = profileOf(row.GetInt("id"));
        ASSERT_TRUE(profile.GetBool("isValidData"));
        const DataObject& general = profile.GetObject("userGeneralData");
        EXPECT_EQ(general.GetString("name"), row.GetString("name"));
        EXPECT_EQ(general.GetInt("level"), row.GetInt("level"));
        EXPECT_EQ(general.GetInt("avatar"), row.GetInt("avatarCode"));
        EXPECT_EQ(general.GetBool("vip"), row.GetInt("isVip") == 1);
        EXPECT_GT(general.GetInt("coin"), 0);
        // The record must explain the score in the row: 10 wins and 4 losses, for example, go with
        // 20 * 10 - 5 * 4 = 180 points.
        const DataObject& games = profile.GetObject("gameTotalStatisticData");
        EXPECT_EQ(games.GetInt("totalCount"), games.GetInt("winCount") + games.GetInt("lossCount"));
        // The points that a beginner's league gives for its wins and takes for its losses.
        EXPECT_EQ(20 * games.GetInt("winCount") - 5 * games.GetInt("lossCount"), row.GetInt("score"));
    }

    const Bot& bot = server->GetRankings().Roster().front();
    const int before = profileOf(bot.id).GetObject("gameTotalStatisticData").GetInt("totalCount");
    // Books one lost match. The roster's own score stays as it was and the 5 points are taken off
    // in TotalOf, so the last check can use bot.score as its base.
    server->GetRankings().BookBot(bot.id, -5, false);
    const DataObject after = profileOf(bot.id).GetObject("gameTotalStatisticData");
    EXPECT_EQ(after.GetInt("totalCount"), before + 1);
    EXPECT_EQ(server->GetRankings().TotalOf(bot), bot.score - 5);
}

// Daily at midnight UTC, weekly and VIP at Saturday's, the total never; across a restart on the same folder.
TEST_F(RankingsTest, ResetsFollowTheirPeriodsAcrossARestart) {
    StartAt(kFridayNight);
    Peer& player = NewPlayer();
    const PlayerId id = player.id;
    // Thirty days reach well past the restart, so the player is still VIP then and can drop off
    // that board only through the reset. The sum, 1800831600, still fits an int.
    server->GetAccounts().At(id).endOfSubscription = static_cast<int>(kFridayNight + 86400 * 30);
    Win(id, 3);
    const int bot = server->GetRankings().Roster().front().id;
    server->GetRankings().BookBot(bot, 40, true);
    for (const Board board : {Board::Daily, Board::Weekly, Board::Vip}) {
        EXPECT_THAT(Ids(Top(player, board)), testing::Contains(id)) << static_cast<int>(board);
    }
    const int totalBefore = Top(player, Board::Total).GetInt("score");
    // The client is given milliseconds, while the constants are in seconds. Both resets fall on
    // the same midnight here.
    EXPECT_EQ(player.loginData.GetLong("nextDailyLeaderBoardUpdate"), kSaturday * 1000);
    EXPECT_EQ(player.loginData.GetLong("nextWeeklyLeaderBoardUpdate"), kSaturday * 1000);

    // A copy, because StartAt destroys the peer that holds the account.
    const DataObject stored = player.account;
    StartAt(kSaturdayMorning);
    const PlayerId again = server->GetAccounts().At(id).id;
    // The account already exists, so the peer logs in with the stored id and password instead of
    // signing up. This works only if the new server has read the accounts from the folder.
    Peer& back = Connect();
    back.LogIn(stored);
    const DataObject login = back.Await(EventType::Login).data;
    // Half an hour into Saturday the two times part: the daily reset is one day after that
    // midnight, the weekly one seven.
    EXPECT_EQ(login.GetLong("nextDailyLeaderBoardUpdate"), (kSaturday + 86400) * 1000);
    EXPECT_EQ(login.GetLong("nextWeeklyLeaderBoardUpdate"), (kSaturday + 7 * 86400) * 1000);
    for (const Board board : {Board::Daily, Board::Weekly, Board::Vip}) {
        const DataObject reply = Top(back, board);
        EXPECT_THAT(Ids(reply), testing::Not(testing::Contains(again))) << static_cast<int>(board);
        EXPECT_THAT(Ids(reply), testing::Not(testing::Contains(bot))) << static_cast<int>(board);
    }
    EXPECT_EQ(Top(back, Board::Total).GetInt("score"), totalBefore);
    const DataObject total = Top(back, Board::Total);
    const auto& rows = total.GetArray("topPlayers");
    // The bot is looked up by id, as its place on the board may have changed with the points
    // booked.
    const auto booked = std::ranges::find_if(rows, [&](const auto& row) { return row.AsObject().GetInt("id") == bot; });
    ASSERT_NE(booked, rows.end());
    // The roster starts again from its own scores, so the 40 points can only have come from the
    // folder.
    EXPECT_EQ(booked->AsObject().GetInt("score"), server->GetRankings().Roster().front().score + 40);
}

// Only points won while VIP count there, and only VIP players are listed.
TEST_F(RankingsTest, TheVipBoardCountsPointsWonWhileVip) {
    StartAt(kFridayNight);
    Peer& plain = NewPlayer();
    Peer& vip = NewPlayer();
    // Takes away any subscription that a new account starts with, so that the first wins are made
    // without VIP.
    for (Peer* peer : {&plain, &vip}) server->GetAccounts().At(peer->id).endOfSubscription = 0;
    Win(plain.id);
    Win(vip.id);
    server->GetAccounts().At(vip.id).endOfSubscription = static_cast<int>(kFridayNight + 86400);
    Win(vip.id);
    const DataObject reply = Top(plain, Board::Vip);
    EXPECT_THAT(Ids(reply), testing::Contains(vip.id));
    EXPECT_THAT(Ids(reply), testing::Not(testing::Contains(plain.id)));
    for (const auto& row : reply.GetArray("topPlayers")) EXPECT_EQ(row.AsObject().GetInt("isVip"), 1);
    const DataObject own = Top(vip, Board::Vip);
    const DataObject weekly = Top(vip, Board::Weekly);
    // One of two equal wins was made while VIP. At 20 points a win, that is 20 on the VIP board
    // against 40 on the weekly one.
    EXPECT_EQ(own.GetInt("score") * 2, weekly.GetInt("score"));
}

TEST(RankingsResets, NextResetTimes) {
    EXPECT_EQ(Rankings::NextDailyReset(kFridayNight * 1000), kSaturday * 1000);
    EXPECT_EQ(Rankings::NextWeeklyReset(kFridayNight * 1000), kSaturday * 1000);
    // At the very moment of a reset the next one is a full week away, while one millisecond
    // earlier it is still that same midnight.
    EXPECT_EQ(Rankings::NextWeeklyReset(kSaturday * 1000), (kSaturday + 7 * 86400) * 1000);
    EXPECT_EQ(Rankings::NextWeeklyReset(kSaturday * 1000 - 1), kSaturday * 1000);
}

}  // namespace
}  // namespace korvel::standin
