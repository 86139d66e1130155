#include <gmock/gmock.h>

#include "core/data/others_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "engine/virtual_list.h"
#include "lobby/competition/competition_manager.h"
#include "platform/files.h"
#include "standin/tournaments.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;

class CompetitionScreen : public Test, protected Game {
protected:
    CompetitionScreen() {
        Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer && message.command == "getTopPlayers") ++asked;
        };
    }

    // The record that nothing in the client writes: the test takes it from the stand-in's schedule.
    void WriteRecord(const std::function<void(CompetitionProfile&)>& edit = {}) {
        // Copies the schedule as it is now, so Schedule has to be called first. A later change of
        // the schedule does not reach a record already written.
        const standin::Tournament tournament = Server().GetTournaments().Current();
        CompetitionProfile record;
        record.competitionId = tournament.id;
        record.competitionName = tournament.nameFa;
        record.rewards = platform::Int32Array(tournament.rewards);
        record.startTime = tournament.startTime;
        record.endTime = tournament.endTime;
        record.picRulesUrl = tournament.rulesFa;
        record.ruleVersion = tournament.rulesVersion;
        record.updateInterval = tournament.updateInterval;
        record.tillEndUpdate = tournament.tillEndUpdate;
        // Runs after all fields are filled, so a test can replace just those it cares about.
        if (edit) edit(record);
        OthersDataManager::SaveAsBinaryFormat(record, OthersDataFileName::Competition);
    }
    // The stand-in's clock runs with the client's: a window opens `in` from now and lasts as the file says.
    void Schedule(Seconds in) {
        // A negative value opens the window in the past: -1h gives a competition that has been
        // running for an hour, 5s one that starts 5000 milliseconds from now.
        const auto start =
            Server().UnixMilliseconds() + std::chrono::duration_cast<std::chrono::milliseconds>(in).count();
        Server().GetTournaments().StartAt(start);
    }
    void Open() {
        CustomSceneManager::OpenScene(SceneNames::Competition);
        WaitForScene(SceneNames::Competition);
        RunFor(2s);
    }
    void Leave() {
        Tap("back");
        WaitForScene(SceneNames::MainMenu);
    }
    static VirtualList List() { return Scenes().ActiveRoot()->Find("list"); }
    static int Rows() { return List().RowCount(); }

    int asked = 0;
};

TEST_F(CompetitionScreen, WithoutARecordItIsEmptyAndSavesNothing) {
    SignUpAsRegular(*this);
    Open();
    EXPECT_TRUE(IsShown("noCompetition"));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_FALSE(IsShown("timePanel"));
    Leave();
    // Opening and leaving must not leave an empty record behind, which a later start would find.
    EXPECT_FALSE(platform::FileExists(kOtherStore.PathOf("Competition.dat")));
    EXPECT_EQ(asked, 0);
}

TEST_F(CompetitionScreen, CountsDownToTheStartThenShowsTheStandings) {
    const int id = SignUpAsRegular(*this);
    Schedule(5s);
    WriteRecord();
    Open();
    EXPECT_EQ(TextOf("timeTitle"), "زمان تا شروع:");
    EXPECT_THAT(TextOf("remainingTime"), HasSubstr("ثانیه"));
    // Before the start there are no standings, so the screen neither asks for them nor waits.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());

    // Two of the five seconds passed while the screen opened, so the start falls within this run,
    // and the screen asks by itself without being opened again.
    RunFor(5s);
    EXPECT_EQ(TextOf("timeTitle"), "زمان باقیمانده:");
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(TextOf("remainingTime"), HasSubstr("روز"));
    EXPECT_EQ(Rows(), 0);

    // Points won in the window count; those from before do not.
    Server().GetAccounts().At(id).score += 40;
    standin::Account& rival = Server().GetAccounts().Create();
    rival.name = "Rival";
    rival.score = 90;
    // Called between the two scores, so that the 90 count as points from before and the 120 as won
    // in the window. The player's 40 then make second place.
    Server().GetTournaments().ScoreOf(rival);
    rival.score += 120;
    // Makes the next opening ask for the list again. Without it the reopened screen could keep the
    // empty list that it already has.
    CompetitionProfile::SetUpdatePlayers(true);
    Leave();
    Open();
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(TextOf("playerBar/rank"), "2");
    EXPECT_EQ(TextOf("playerBar/score"), "40");
    EXPECT_EQ(PlayerProfileManager::playerProfile->competitionRank, 2);
}

TEST_F(CompetitionScreen, AfterTheEndTheFinalListIsFetchedOnceAndKept) {
    SignUpAsRegular(*this);
    Schedule(-1h);
    WriteRecord();
    Open();
    Leave();
    Open();
    // Opened twice during the competition, the screen has asked once.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(IsShown("finishedPanel"));
    Leave();

    const std::int64_t now = Server().UnixMilliseconds();
    // Moves the end to a minute ago in the client's record alone; the server's schedule still
    // runs.
    WriteRecord([now](CompetitionProfile& record) {
        record.startTime = now - 3'600'000;
        record.endTime = now - 60'000;
    });
    Open();
    EXPECT_TRUE(IsShown("finishedPanel"));
    EXPECT_FALSE(IsShown("remainingTime"));
    // The end brings one more ask for the final list, and opening the screen again below brings
    // none.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    Leave();
    Open();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(IsShown("finishedPanel"));
}

TEST_F(CompetitionScreen, RowsFollowEachListAndRewardsStopWithTheirList) {
    const int id = SignUpAsRegular(*this);
    Schedule(-1h);
    WriteRecord();
    Open();
    const auto row = [](int player, int score) {
        return DataObject{{"id", player},        {"name", "P" + std::to_string(player)},
                          {"level", 3},          {"avatarCode", 1},
                          {"isVip", player % 2}, {"tournamentScore", score}};
    };
    DataArray twelve;
    // Scores fall from 500 to 489, so the rows are already in the order of their ranks.
    for (int i = 0; i < 12; ++i) twelve.emplace_back(row(5000 + i, 500 - i));
    Server().Send(id, "getTopPlayers", {{"whichTab", 4}, {"topPlayers", twelve}, {"score", 0}, {"rank", 0L}});
    RunFor(1s);
    EXPECT_EQ(Rows(), 12);
    EXPECT_TRUE(ShowsText("5,000"));
    EXPECT_TRUE(List().BoundRow(0)->Find("reward")->IsActive());
    // Position 0 is the bottom of the list. Rows are bound just around the visible part, so the
    // last two can be looked at only after scrolling there.
    List().SetVerticalNormalizedPosition(0);
    RunFor(0.5s);
    EXPECT_TRUE(ShowsText("P5011"));
    // Ranks 11 and 12 lie beyond the ten rewards.
    for (const int index : {10, 11}) {
        ASSERT_TRUE(List().BoundRow(index)) << index << " of " << List().Window().first << ".." << List().Window().last;
        EXPECT_FALSE(List().BoundRow(index)->Find("reward")->IsActive());
    }

    // Another player's name cannot reorder the row, nor show as nothing.
    const DataArray named{row(6000, 9).Put("name", "\u202E0001 reyalP"), row(6001, 8).Put("name", "\u202E\u200B")};
    Server().Send(id, "getTopPlayers", {{"whichTab", 4}, {"topPlayers", named}, {"rank", 0L}});
    RunFor(1s);
    ASSERT_EQ(Rows(), 2);
    // The character that turns the text direction is removed, and the rest is enclosed in
    // isolating marks, which keep the name from affecting its surroundings. The second name has
    // nothing visible left, so the placeholder is shown.
    EXPECT_EQ(List().BoundRow(0)->Find("name")->Get<std::string>("text"), "\u20680001 reyalP\u2069");
    EXPECT_EQ(List().BoundRow(1)->Find("name")->Get<std::string>("text"), kNoName);

    // A row that is not an object shows empty, and the rest of the list as it is.
    DataArray spoilt{row(id, 7)};
    // A bare number among the rows still takes up a row, so the list has two.
    spoilt.emplace_back(7);
    Server().Send(id, "getTopPlayers", {{"whichTab", 4}, {"topPlayers", spoilt}, {"rank", 1L}});
    RunFor(1s);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(TextOf("playerBar/rank"), "1");
    EXPECT_EQ(List().BoundRow(1)->Find("name")->Get<std::string>("text"), "");
    // A message without topPlayers empties the list; the old rows must not stay.
    Server().Send(id, "getTopPlayers", {{"whichTab", 4}});
    RunFor(1s);
    EXPECT_EQ(Rows(), 0);
    // Another tab's list is the leaderboards'.
    Server().Send(id, "getTopPlayers", {{"whichTab", 0}, {"topPlayers", twelve}});
    RunFor(1s);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(CompetitionScreen, TheRulesPictureIsFetchedOncePerVersion) {
    SignUpAsRegular(*this);
    Schedule(-1h);
    WriteRecord();
    // Counts requests for the rules picture alone, whatever else goes over http.
    const auto rulesRequests = [this] {
        return std::ranges::count_if(Fakes().http.requests,
                                     [](const auto& request) { return request.url.ends_with("rules_fa.png"); });
    };
    Open();
    EXPECT_EQ(rulesRequests(), 1);
    Tap("toggle");
    EXPECT_TRUE(IsShown("rulesImage"));
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(DataFolder(), "Rules/RulesImage.png")));
    EXPECT_GT(Prefs().GetInt("RulesWidth"), 0);
    Leave();
    Open();
    // The stored picture serves the second opening, as the record's version has not changed.
    EXPECT_EQ(rulesRequests(), 1);

    // A new version is fetched; without a connection it shows nothing, and the screen does not wait for it.
    Prefs().SetString("SavedRuleVersion", "0");
    Fakes().http.responder = [](const platform::HttpRequest&) { return platform::HttpResponse{.error = "offline"}; };
    Leave();
    Open();
    EXPECT_EQ(rulesRequests(), 1);
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
}

TEST(CompetitionTime, ShowsTheLargestThreeUnits) {
    // The units come out in the selected language, so it is chosen before the first text is made.
    korvel::Strings().Select(kPersian);
    // One day, one hour and 61 seconds are four units: a day, an hour, a minute and a second. The
    // second is dropped, while 3600 + 61 below has three units and keeps it.
    EXPECT_EQ(CompetitionTimeText(86'400 + 3600 + 61), "1 روز و 1 ساعت و 1 دقیقه");
    EXPECT_EQ(CompetitionTimeText(3600 + 61), "1 ساعت و 1 دقیقه و 1 ثانیه");
    EXPECT_EQ(CompetitionTimeText(61), "1 دقیقه و 1 ثانیه");
    EXPECT_EQ(CompetitionTimeText(59), "59 ثانیه");
}

}  // namespace
}  // namespace korvel
