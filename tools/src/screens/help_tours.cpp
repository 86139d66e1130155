// The tutorial carousel, the two helps and the support page.
#include <QCoreApplication>
#include <chrono>

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/quick/stage.h"
#include "lobby/support/simple_web_view.h"
#include "screens/tour.h"
#include "standin/http_listener.h"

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
    standin::HttpListener listener(0, [this](std::string_view path) { return Server().Http(path); });
    const bool drawsPages = qEnvironmentVariableIsSet("KORVEL_TEST_DISPLAY");
    Options().window = drawsPages;
    ArriveAsRegular();
    if (drawsPages) Stage::Get().Window().show();
    // Qt 6.4's web engine registers three of its value types so that its own QML warns about them.
    if (drawsPages) ExpectError("is neither a QObject, nor default- and copy-constructible");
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

}  // namespace
}  // namespace korvel
