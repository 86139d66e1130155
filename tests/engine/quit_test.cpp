#include <QTimer>
#include <csignal>

#include <gmock/gmock.h>

#include "engine/quick/stage.h"
#include "support/bare_engine.h"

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

}  // namespace
}  // namespace korvel
