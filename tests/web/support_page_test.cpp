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
#include "support/temp_folder.h"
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
    // Qt 6.4's web engine registers three of its value types so that its own QML warns about them, once a process.
    void ExpectEngineWarnings() {
        static bool warned = false;
        if (!std::exchange(warned, true)) ExpectWebEngineWarnings(*this);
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
    ExpectEngineWarnings();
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

// A document of another origin, which tells whatever bridge it can reach who it is.
constexpr char kStranger[] = R"(<!doctype html><script>
  var text = '{"key":"CustomerSupport","data":"stranger"}';
  if (window.korvel) window.korvel.post(text);
  if (window.parent !== window) window.parent.postMessage({ korvel: text }, '*');
  if (window.qt && qt.webChannelTransport) qt.webChannelTransport.send(text);
</script>)";

TEST_F(SupportPageInTheEngine, NoDocumentOfAnotherOriginGetsTheBridge) {
    ExpectEngineWarnings();
    standin::HttpListener stranger(0, [](std::string_view, std::string_view, std::string_view) {
        return standin::HttpResponse{.status = 200, .contentType = "text/html", .body = kStranger};
    });
    const std::string elsewhere = fmt::format("http://127.0.0.1:{}/", stranger.Port());
    standin::HttpListener home(0, [&](std::string_view method, std::string_view path, std::string_view body) {
        if (path == "/moved") return standin::HttpResponse{.status = 302, .location = elsewhere};
        if (path == "/framed" || path == "/leaving" || path == "/linked") {
            const std::string script =
                path == "/framed" ? fmt::format("<iframe src='{}'></iframe>", elsewhere)
                : path == "/leaving"
                    ? fmt::format("<script>location.href = '{}';</script>", elsewhere)
                    : fmt::format("<a id='out' href='{}'>out</a><script>out.click();</script>", elsewhere);
            return standin::HttpResponse{
                .status = 200,
                .contentType = "text/html",
                .body = "<script>window.korvel.post('home " + std::string(path) + "');</script>" + script};
        }
        return Server().Http(path, method, body);
    });
    const TempFolder folder;
    const std::string file = folder.Path() + "/page.html";
    platform::WriteFile(file, kStranger);

    SignUpAsRegular(*this);
    Platform().webViews = platform::DesktopWebViews();
    const std::string address = fmt::format("http://127.0.0.1:{}", home.Port());
    struct Case {
        std::string address, shows;  // what the log shows once the view has done with it
        bool toBrowser = false;
    };
    const std::vector<Case> cases = {
        {address + "/moved", "refused to leave"},
        {address + "/framed", "CallFromJS[home /framed]"},
        {address + "/leaving", "CallFromJS[home /leaving]"},
        {address + "/linked", "CallFromJS[home /linked]", true},
        {"file://" + file, "CallOnError[not a web address"},
        {std::string("data:text/html,") + kStranger, "CallOnError[not a web address"},
    };
    for (const Case& test : cases) {
        ForgetLog();
        Statics->webViewServerAddress = test.address;
        Tap("support");
        WaitForScene(SceneNames::CustomerSupport);
        const auto logged = [&](std::string_view text) {
            return std::ranges::any_of(LogLines(),
                                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(Within(60s, [&] { return logged(test.shows); })) << test.address << "\n" << PageLog();
        // The stranger has had its time to speak.
        Within(3s, [] { return false; });
        EXPECT_FALSE(PagePosted(R"({"key":"CustomerSupport","data":"stranger"})")) << test.address << "\n" << PageLog();
        // Only a link that the page follows opens the browser, at the address that it names.
        EXPECT_EQ(std::ranges::count(Fakes().links.opened, elsewhere), test.toBrowser ? 1 : 0) << test.address;
        Fakes().links.opened.clear();
        PressBack();
        WaitForScene(SceneNames::MainMenu);
    }
}

}  // namespace
}  // namespace korvel
