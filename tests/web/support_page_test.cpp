// The support page in the real web engine, served by the stand-in's HTTP side on a loopback port.
#include <QCoreApplication>
#include <QOpenGLContext>
#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/application.h"
#include "lobby/support/simple_web_view.h"
#include "platform/files.h"
#include "standin/http_listener.h"
#include "support/journeys.h"
#include "support/web_engine.h"

namespace korvel {
namespace {

using namespace testing;

// The engine runs in processes of its own and on real time, so the waits are real and bounded.
class SupportPageInTheEngine : public Test, protected Game {
protected:
    bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    bool PagePosted(std::string_view text) {
        return std::ranges::any_of(LogLines(), [&](const std::string& line) {
            return line.find(fmt::format("CallFromJS[{}", text)) != std::string::npos;
        });
    }
    std::string PageLog() {
        std::string lines;
        for (const std::string& line : LogLines()) {
            if (line.starts_with("page ") || line.starts_with("Call")) lines += line + "\n";
        }
        return lines;
    }
};

TEST_F(SupportPageInTheEngine, APostedRequestIsAnsweredInThePage) {
    ExpectWebEngineWarnings(*this);
    standin::HttpListener listener(0, [this](std::string_view method, std::string_view path, std::string_view body) {
        return Server().Http(path, method, body);
    });
    SignUpAsRegular(*this);
    Platform().webViews = platform::DesktopWebViews();
    Statics->webViewServerAddress = fmt::format("http://127.0.0.1:{}/support/page", listener.Port());
    Tap("support");
    WaitForScene(SceneNames::CustomerSupport);
    const auto page = SimpleWebView::Instance();
    ASSERT_TRUE(Within(60s, [&] { return page->IsLoaded(); })) << PageLog();

    page->Evaluate(R"(document.getElementById('message').value = 'It froze';
                      document.getElementById('send').click();)");
    ASSERT_TRUE(Within(30s, [&] { return PagePosted(R"({"key":"CustomerSupport")"); })) << PageLog();
    const std::string probe = "window.korvel.post('result=' + document.body.dataset.lastResult);";
    ASSERT_TRUE(Within(30s, [&] {
        page->Evaluate(probe);
        return PagePosted("result=1,1");
    })) << PageLog();

    // The window draws in software, and so does the engine: the client never made an OpenGL context for it, nor
    // mapped a driver, on Mesa its software rasteriser and LLVM.
    EXPECT_EQ(QOpenGLContext::globalShareContext(), nullptr);
    EXPECT_THAT(platform::ReadFile("/proc/self/maps"), Not(AnyOf(HasSubstr("_dri.so"), HasSubstr("libLLVM"))));
}

}  // namespace
}  // namespace korvel
