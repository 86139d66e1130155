/*
 * Checks when the ping monitor shows itself and how it grades an answer. Its settings arrive with
 * the login data, so SitDownWith puts them in the catalogue before the game logs in, and then goes
 * on to the table. The fake pinger or web supplies the answers.
 */
#include "core/match/match_config.h"
#include "core/statics.h"
#include "net/connected_game.h"
#include "net/ping/ping_monitor.h"

namespace korvel {
namespace {

struct Ping : testing::Test {
    void SitDownWith(PingMode mode) {
        const PingMonitorSettings settings{
            .isActive = true, .url = "ping.test", .repeatInterval = 3, .maxTimeout = 2, .pingMode = mode};
        game.Server().GetCatalogue().loginData.Put("pingMonitorSettingsJson", platform::ToJson(settings));
        game.Reach();
        EXPECT_FALSE(game.IsShown("pingMonitor"));
        game.Reach(SceneNames::GamePlay);
    }

    // An echo already under way keeps its old round trip, so the record is emptied and a fresh
    // echo awaited.
    void WaitForAnEchoToLeave() {
        game.Fakes().pinger.hosts.clear();
        game.RunUntil([&] { return !game.Fakes().pinger.hosts.empty(); });
    }

    std::string Colour(const char* name) { return game.Find("pingMonitor")->Get<std::string>(name); }
    bool ShowsATime() { return game.TextOf("pingTime").find("ms") != std::string::npos; }

    ConnectedGame game;
};

TEST_F(Ping, GradesTheEcho) {
    SitDownWith(PingMode::ICMP);
    // With equal colours the grades below would prove nothing.
    ASSERT_NE(Colour("green"), Colour("red"));
    const std::pair<std::chrono::milliseconds, std::string> cases[] = {
        {299ms, "green"}, {300ms, "yellow"}, {600ms, "yellow"}, {601ms, "red"}, {2100ms, "red"}};
    for (const auto& [time, grade] : cases) {
        game.Fakes().pinger.roundTrip = time;
        WaitForAnEchoToLeave();
        // Longer than the 2 s time-out and shorter than the 3 s interval, so the result belongs to
        // this echo. At 2100ms it is red without a time.
        game.RunFor(2.5s);
        EXPECT_EQ(Colour("tint"), Colour(grade.c_str())) << time.count();
        EXPECT_EQ(ShowsATime(), time < 2s) << time.count();
    }
}

TEST_F(Ping, ForceUpdateEndsOnlyTheRunningPing) {
    SitDownWith(PingMode::ICMP);
    game.Fakes().pinger.roundTrip = 200ms;
    WaitForAnEchoToLeave();
    // The echo would be back after 200 ms; ended here, it must show no time.
    PingMonitor::ForceUpdate();
    game.RunFor(1s);
    EXPECT_FALSE(ShowsATime());

    // With no ping running, the call must not spoil the next one.
    PingMonitor::ForceUpdate();
    WaitForAnEchoToLeave();
    game.RunFor(1s);
    EXPECT_TRUE(ShowsATime());
}

TEST_F(Ping, AsksABareHostOverHttpsAndTakesAnErrorAsAFailure) {
    SitDownWith(PingMode::WebRequest);
    for (const int status : {200, 503}) {
        game.Fakes().http.responder = [status](const auto&) { return platform::HttpResponse{status}; };
        game.RunFor(4s);
        EXPECT_EQ(ShowsATime(), status == 200);
    }
    EXPECT_EQ(game.Fakes().http.requests.back().url, "https://ping.test/");
}

TEST_F(Ping, StaysAwayFromAPracticeTable) {
    // Set before sitting down, so the monitor finds the practice league on arrival.
    Statics->LastLoadedMatchConfig = std::make_shared<MatchConfig>(
        MatchConfig{.league = std::make_shared<LeagueItem>(LeagueItem{.ID = LeagueItem::PRACTICAL})});
    SitDownWith(PingMode::ICMP);
    game.RunFor(4s);
    EXPECT_FALSE(game.IsShown("pingMonitor"));
    EXPECT_TRUE(game.Fakes().pinger.hosts.empty());
}

}  // namespace
}  // namespace korvel
