// The tutorial carousel, the two helps, the support page, the competition and the solitaire.
#include <QCoreApplication>
#include <chrono>

#include <fmt/format.h>

#include "core/data/competition_profile.h"
#include "core/data/others_data_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/quick/stage.h"
#include "engine/scenes.h"
#include "lobby/support/simple_web_view.h"
#include "screens/tour.h"
#include "standin/http_listener.h"
#include "standin/tournaments.h"
#include "support/web_engine.h"

namespace korvel {
namespace {

TEST_F(Tour, Helps) {
    ArriveAsRegular([](standin::Account& account) { account.matchCount = 1; });
    Picture(SceneNames::MainMenu, "new-player");
    Tap("howToPlayGlow");
    Picture("tutorialDialog");
    Tap("tutorialDialog/next");
    Picture("tutorialDialog", "second-page");
    Tap("tutorialDialog/close");
    Tap("settings");
    Tap("settingsDialog/rulesHelp");
    Picture("rulesHelpDialog");
    Tap("rulesHelpDialog/close");
    Tap("settingsDialog/scoringHelp");
    Picture("scoringHelpDialog");
}

// The page is the stand-in's, drawn by the real web engine on real time. Without a display it cannot draw, and the
// scene shows what it shows before the page arrives.
TEST_F(Tour, Support) {
    standin::HttpListener listener(0, [this](std::string_view method, std::string_view path, std::string_view body) {
        return Server().Http(path, method, body);
    });
    const bool drawsPages = qEnvironmentVariableIsSet("KORVEL_TEST_DISPLAY");
    Options().window = drawsPages;
    ArriveAsRegular();
    if (drawsPages) Stage::Get().Window().show();
    if (drawsPages) ExpectWebEngineWarnings(*this);
    if (drawsPages) Platform().webViews = platform::DesktopWebViews();
    Statics->webViewServerAddress = fmt::format("http://127.0.0.1:{}/support/page", listener.Port());
    Tap("support");
    WaitForScene(SceneNames::CustomerSupport);
    using Clock = std::chrono::steady_clock;
    const auto runs = [this](Clock::time_point until, const std::function<bool()>& done) {
        while (!done() && Clock::now() < until) {
            Step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    };
    if (drawsPages) {
        runs(Clock::now() + std::chrono::seconds(30), [] { return SimpleWebView::Instance()->IsLoaded(); });
        // It draws in processes of its own, a little after it loads.
        runs(Clock::now() + std::chrono::seconds(2), [] { return false; });
    }
    Picture(SceneNames::CustomerSupport);
}

// The record is written here, as nothing in the client writes it.
TEST_F(Tour, Competition) {
    ArriveAsRegular();
    standin::Tournaments& tournaments = Server().GetTournaments();
    tournaments.StartAt(Server().UnixMilliseconds() - 3'600'000);
    const standin::Tournament tournament = tournaments.Current();
    CompetitionProfile record;
    record.competitionId = tournament.id;
    record.competitionName = InLanguage(tournament.nameFa, tournament.nameEn);
    record.rewards = platform::Int32Array(tournament.rewards);
    record.startTime = tournament.startTime;
    record.endTime = tournament.endTime;
    record.picRulesUrl = InLanguage(tournament.rulesFa, tournament.rulesEn);
    record.ruleVersion = tournament.rulesVersion;
    record.updateInterval = 10;
    OthersDataManager::SaveAsBinaryFormat(record, OthersDataFileName::Competition);
    for (const auto& [name, score] : {std::pair{"Nima", 60}, {"Sara", 45}, {"Reza", 30}, {"Mina", 25}, {"Ali", 20}}) {
        standin::Account& player = Server().GetAccounts().Create();
        player.name = name;
        player.avatarCode = score % 7 + 1;
        player.level = score / 5;
        tournaments.ScoreOf(player);
        player.score += score;
    }
    tournaments.ScoreOf(OwnAccount());
    OwnAccount().score += 35;
    CustomSceneManager::OpenScene(SceneNames::Competition);
    Picture(SceneNames::Competition);
    Tap("toggle");
    Picture(SceneNames::Competition, "rules");
}

// Nothing in the client opens it: the tour does.
TEST_F(Tour, Solitaire) {
    ArriveAsRegular();
    Scenes().Load(SceneNames::SpiderSolitaireMode);
    WaitForScene(SceneNames::SpiderSolitaireMode);
    RunFor(0.5s);
    Picture(SceneNames::SpiderSolitaireMode);
    Tap("close");
    Picture("closeDialog");
    Tap("closeDialog/cancel");
    Scenes().ActiveRoot()->On("quickWin")();
    Picture("wonPanel");
}

}  // namespace
}  // namespace korvel
