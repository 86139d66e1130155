#include <QTimer>
#include <csignal>

#include <gmock/gmock.h>

#include "engine/quick/stage.h"
#include "platform/files.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

// Each ends the run through Quit, and so the engine's teardown saves what a quit from the menu saves. A closed window
// reached Quit before the signals did; its row guards that way, while the two signals' rows fail without their handler.
TEST(Quit, AClosedWindowCtrlCAndTerminationEachEndTheRun) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close", [] { Stage::Get().Window().close(); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        BareEngine engine;
        QTimer ending, patience;
        ending.callOnTimeout(end);
        patience.callOnTimeout([] {
            ADD_FAILURE() << "the run goes on";
            Quit();
        });
        ending.start(50);
        patience.start(5000);
        engine.GetEngine().RunInWindow();
        EXPECT_TRUE(engine.GetEngine().HasQuit());
    }
}

// The save waits only for changes, so each of two changes a while apart must reach the file on its own, with no quit.
TEST(Quit, AChangedPreferenceIsWrittenWithinASecondOrSoWhileTheGameRuns) {
    const TempFolder folder;
    BareEngine engine(folder.Path());
    const auto stored = [&] { return platform::ReadFile(platform::JoinPath(folder.Path(), "preferences.json")); };
    std::vector<std::string> seen;
    QTimer first, second, end;
    first.callOnTimeout([] { Prefs().SetInt("volume", 3); });
    second.callOnTimeout([&] {
        seen.push_back(stored());
        Prefs().SetInt("volume", 4);
    });
    end.callOnTimeout([&] {
        seen.push_back(stored());
        Quit();
    });
    for (QTimer* timer : {&first, &second, &end}) timer->setSingleShot(true);
    first.start(50);
    second.start(1800);
    end.start(3600);
    engine.GetEngine().RunInWindow();
    EXPECT_THAT(seen, testing::ElementsAre(testing::ContainsRegex(R"("volume": ?3)"),
                                           testing::ContainsRegex(R"("volume": ?4)")));
}

}  // namespace
}  // namespace korvel
