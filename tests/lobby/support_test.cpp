#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "lobby/support/simple_web_view.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;

class SupportPage : public Test, protected Game {
protected:
    SupportPage() {
        // Only customerSupport commands going to the server are kept, so the size of sent counts
        // the requests the client really let through.
        Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer && message.command == "customerSupport") {
                sent.push_back(message.params);
            }
        };
    }

    // The page as the player finds it: opened from the menu, loaded, and telling the game so.
    platform::RecordingWebView& Open(bool reportLoad = true) {
        // The id is kept because the tests address server messages to it and look for it in the
        // scripts.
        id = SignUpAsRegular(*this);
        Tap("support");
        WaitForScene(SceneNames::CustomerSupport);
        Step();
        auto& view = Page();
        view.FinishLoading();
        // Without this message the view has finished loading but IsLoaded stays false, and back
        // leaves the scene without asking the page.
        if (reportLoad) view.Post(R"({"key":"OnLoad"})");
        return view;
    }
    platform::RecordingWebView& Page() {
        if (!Fakes().webViews.current) Fail("no web view lives");
        return *Fakes().webViews.current;
    }
    // Runs the game for a second first, so that answers still under way can arrive, then returns
    // the scripts from _seen onward and moves _seen to the end. With 3 scripts already read and 5
    // recorded, the last 2 come back.
    std::vector<std::string> NewScripts() {
        RunFor(1s);
        auto& scripts = Page().scripts;
        std::vector<std::string> fresh(scripts.begin() + std::ptrdiff_t(_seen), scripts.end());
        _seen = scripts.size();
        return fresh;
    }
    // The data goes between the quotes as it stands, so a caller passing JSON must have escaped
    // its quotes already.
    static std::string Request(std::string_view key, std::string_view data = "") {
        return fmt::format(R"({{"key":"{}","data":"{}"}})", key, data);
    }

    // Zero copies means the answer is never delivered, while the request still reaches the server
    // and is counted in sent.
    void DropNextAnswer() {
        Server().GetScript().faults.push_back({.command = "customerSupportResponse", .copies = 0});
    }

    std::vector<DataObject> sent;
    int id = 0;

private:
    // An index into the scripts of the current view. It is not reset when the page is opened
    // again, so it suits a new view only while no scripts were read from an earlier one.
    std::size_t _seen = 0;
};

TEST_F(SupportPage, OpensTheServersPageAndTellsItWhoAsks) {
    auto& view = Open();
    EXPECT_THAT(view.loads, ElementsAre(Server().WebAddress() + "/support/page"));
    EXPECT_TRUE(view.visible);
    EXPECT_FALSE(view.scrollbars);
    const std::string playerId = std::to_string(id);
    // ElementsAre fixes the number and the order: user agent, then the identity form filled and
    // submitted, then the language. Persian passes the id through ConvertToPersian as a quoted
    // string; the English call further down passes the bare number.
    EXPECT_THAT(NewScripts(), ElementsAre(HasSubstr("'ua=' + navigator.userAgent"),
                                          AllOf(HasSubstr("getElementById('KorvelUserId').value = '" + playerId + "'"),
                                                HasSubstr("getElementById('Korvel').submit()")),
                                          "ReplaceLanguage('fa', ConvertToPersian('" + playerId + "'));"));
    // Each load of the page hears it again, in the language of the moment.
    korvel::Strings().Select(kEnglish);
    // No OnLoad follows this time, so finishing the load is enough to have the language sent
    // again.
    view.FinishLoading();
    EXPECT_THAT(NewScripts(), Contains("ReplaceLanguage('en', " + playerId + ");"));
}

TEST_F(SupportPage, ARequestWaitsForItsAnswerAndOnLoadFreesIt) {
    auto& view = Open();
    NewScripts();
    // The backslashes belong to the text: this JSON travels inside a JSON string, and one reading
    // of the outer message gives the plain object that the server receives.
    const std::string request = R"({\"type\":2,\"text\":\"It froze\"})";
    view.Post(Request("CustomerSupport", request));
    // The repeated request and the one with another key are both dropped while the first waits,
    // which leaves one command sent and one ResponseHandler call, with 1 for the result and 2 for
    // the type.
    view.Post(Request("CustomerSupport", request));
    view.Post(Request("OtherData", "fa"));
    EXPECT_THAT(NewScripts(), ElementsAre("ResponseHandler(1,2);"));
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].GetString("supportRequest"), R"({"type":2,"text":"It froze"})");

    // The stand-in answers it a little later, and the list shows the answer.
    RunFor(6s);
    view.Post(Request("GetLastRequests", "5"));
    const auto scripts = NewScripts();
    ASSERT_THAT(scripts, SizeIs(1));
    EXPECT_THAT(scripts[0], StartsWith("document.getElementById('selectResult').click();ShowTableContent('[{"));
    EXPECT_THAT(scripts[0], HasSubstr("It froze"));
    EXPECT_EQ(sent.back().GetString("data"), "5");
    EXPECT_TRUE(sent.back().GetBool("getLastRequests"));

    // An answer that never comes blocks the next request until the page starts again.
    DropNextAnswer();
    view.Post(Request("OtherData", "en"));
    RunFor(1s);
    view.Post(Request("OtherData", "en"));
    RunFor(1s);
    // The three are the first support request, the list and the first OtherData; the second
    // OtherData was dropped. OnLoad then ends the wait, and the next one makes four.
    EXPECT_THAT(sent, SizeIs(3));
    view.Post(Request("OnLoad"));
    view.Post(Request("OtherData", "en"));
    RunFor(1s);
    EXPECT_THAT(sent, SizeIs(4));
}

TEST_F(SupportPage, AnswersReachThePageFunctionsUnchanged) {
    auto& view = Open();
    NewScripts();
    struct Case {
        DataObject reply;
        std::string script;
    };
    // The keys of the reply choose the function. The first row carries otherData too, yet
    // addResult decides and gives ResponseHandler with the two numbers. Text is passed as a quoted
    // script string: apostrophe, backslash and line break are escaped, double quotes stay.
    const std::vector<Case> cases = {
        {{{"addResult", 0}, {"type", 3}, {"otherData", "x"}}, "ResponseHandler(0,3);"},
        {{{"selectResponse", "it's \\ \"x\"\nnext"}},
         R"(document.getElementById('selectResult').click();ShowTableContent('it\'s \\ "x"\nnext');)"},
        {{{"otherData", "a'b"}}, R"(HandleData('a\'b');)"},
    };
    for (const Case& test : cases) {
        view.Post(Request("OtherData"));
        Server().Send(id, "customerSupportResponse", test.reply);
        EXPECT_THAT(NewScripts(), Contains(test.script));
    }
    // Without a known key the request still waits.
    DropNextAnswer();
    view.Post(Request("OtherData"));
    RunFor(1s);
    Server().Send(id, "customerSupportResponse", {{"unknown", 1}});
    EXPECT_THAT(NewScripts(), IsEmpty());
    EXPECT_TRUE(Scenes().ActiveRoot()->GetComponent<SimpleWebView>()->IsWaiting());
}

TEST_F(SupportPage, OtherMessagesChangeNothing) {
    auto& view = Open(false);
    NewScripts();
    // The last entries are near misses: a key that is a number, a key nobody handles, and the
    // right key in the wrong case, which shows that keys are compared exactly.
    for (const std::string message : {"", "ua=Mozilla/5.0", "not json", "[1,2]", "{}", R"({"key":7})",
                                      R"({"key":"Unknown","data":"x"})", R"({"key":"onload"})"}) {
        view.Post(message);
    }
    EXPECT_THAT(NewScripts(), IsEmpty());
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_FALSE(Scenes().ActiveRoot()->GetComponent<SimpleWebView>()->IsLoaded());
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::CustomerSupport);
}

TEST_F(SupportPage, PackagesComeFromTheChosenCatalogue) {
    auto& view = Open();
    NewScripts();
    view.Post(Request("CustomerSupport", "{}"));  // waiting, which packages ignore
    view.Post(Request("Packages", "2"));
    view.Post(Request("Packages", "7"));
    view.Post(Request("Packages", "two"));
    const auto scripts = NewScripts();
    ASSERT_THAT(scripts, Contains(StartsWith("getPackages('[{\"shopItem\":")));
    EXPECT_THAT(scripts, Contains(HasSubstr("vip")));
    // ResponseHandler is allowed because the answer to the first request may arrive within the
    // same second. The unusable choices may lead to no other kind of script.
    EXPECT_THAT(scripts, Each(AnyOf(StartsWith("getPackages("), StartsWith("ResponseHandler("))));
}

TEST_F(SupportPage, BackLeavesUntilThePageLoadsAndThenAsksIt) {
    Open(false);
    PressBack();
    WaitForScene(SceneNames::MainMenu);

    // The second visit needs its own view. Here the load is never finished; the OnLoad message
    // alone makes back a matter for the page.
    auto& view = (Tap("support"), WaitForScene(SceneNames::CustomerSupport), Step(), Page());
    view.Post(Request("OnLoad"));
    NewScripts();
    PressBack();
    // Back now only runs GoBack in the page, and the scene stays until the page posts GoBack
    // itself.
    EXPECT_THAT(NewScripts(), ElementsAre("GoBack();"));
    EXPECT_EQ(Scenes().ActiveName(), SceneNames::CustomerSupport);
    view.Post(Request("GoBack"));
    WaitForScene(SceneNames::MainMenu);

    // A late answer finds no page, and nothing breaks.
    Server().Send(id, "customerSupportResponse", {{"addResult", 1}, {"type", 1}});
    RunFor(1s);
    EXPECT_FALSE(SimpleWebView::Instance());
}

TEST_F(SupportPage, KeepsToThePagesOrigin) {
    auto& view = Open();
    NewScripts();
    const std::string home = Server().WebAddress(), page = view.shown;
    // rfind finds the last colon, so the port keeps its colon, as in ":8080". The substr(4) calls
    // below cut off "http" to build the same address with https.
    const std::string port = home.substr(home.rfind(':'));
    struct Case {
        std::string url;
        platform::WebNavigation kind;
        bool mainFrame, follows, toBrowser;
    };
    using enum platform::WebNavigation;
    // An origin is scheme, host and port together, so the https, localhost and port 1 rows each
    // miss by one part and are refused. A link clicked in the main frame, or a new window, goes to
    // the browser instead, but only with a web address: file and javascript links go nowhere, and
    // neither does a link clicked inside a frame.
    const std::vector<Case> cases = {
        {home + "/support/identity?KorvelUserId=1", FormSubmitted, false, true, false},
        {page, Reload, true, true, false},
        {"http://evil.test/support/page", Redirect, true, false, false},
        {"https" + home.substr(4) + "/support/page", Other, true, false, false},
        {"http://localhost" + port + "/support/page", Typed, true, false, false},
        {"http://127.0.0.1:1/support/page", Other, true, false, false},
        {"http://evil.test/frame", Other, false, false, false},
        {"http://evil.test/frame", LinkClicked, false, false, false},
        {"http://evil.test/help", LinkClicked, true, false, true},
        {home + "/support/help", NewWindow, true, false, true},
        {"file:///etc/passwd", LinkClicked, true, false, false},
        {"data:text/html,<script>alert(1)</script>", Other, false, false, false},
        {"javascript:alert(1)", LinkClicked, true, false, false},
    };
    for (const Case& test : cases) {
        const auto opened = Fakes().links.opened.size();
        EXPECT_EQ(view.Navigate(test.url, test.kind, test.mainFrame), test.follows) << test.url;
        EXPECT_EQ(Fakes().links.opened.size(), opened + (test.toBrowser ? 1 : 0)) << test.url;
        if (test.toBrowser) EXPECT_EQ(Fakes().links.opened.back(), test.url);
    }
    EXPECT_EQ(view.shown, page);

    // Only the page's own documents reach the bridge.
    for (const std::string& origin : {std::string("http://evil.test"), std::string("null"), "https" + home.substr(4)}) {
        // "null" is the origin browsers give to documents without one of their own, such as data:
        // pages.
        view.Post(Request("CustomerSupport", "from elsewhere"), origin);
    }
    RunFor(1s);
    EXPECT_THAT(sent, IsEmpty());
    // The same kind of message without a foreign origin gets through, so the silence above was due
    // to the origin alone.
    view.Post(Request("CustomerSupport", "from the page"));
    RunFor(1s);
    EXPECT_THAT(sent, SizeIs(1));
}

TEST_F(SupportPage, AnAddressThatIsNotOnTheWebIsRefused) {
    id = SignUpAsRegular(*this);
    // Besides other schemes, the list has a path without scheme or host and an http address whose
    // host is empty.
    for (const std::string address : {"file:///etc/passwd", "data:text/html,<p>hi</p>", "javascript:alert(1)",
                                      "about:blank", "/support/page", "http:///support"}) {
        Statics->webViewServerAddress = address;
        Tap("support");
        WaitForScene(SceneNames::CustomerSupport);
        Step();
        auto& view = Page();
        EXPECT_THAT(view.loads, IsEmpty()) << address;
        EXPECT_THAT(LogLines(), Contains(HasSubstr("CallOnError[not a web address"))) << address;
        // Whatever the engine reports then, no document gets the player's identity or the bridge.
        view.FinishLoading();
        view.Post(Request("CustomerSupport", "x"), "null");
        view.Post(Request("OnLoad"), "null");
        EXPECT_THAT(NewScripts(), IsEmpty()) << address;
        EXPECT_THAT(sent, IsEmpty()) << address;
        // The page never loaded, so back leaves at once.
        PressBack();
        WaitForScene(SceneNames::MainMenu);
        // Without this, the log line of the previous address would satisfy the check for the next
        // one.
        ForgetLog();
    }
}

TEST(ScriptString, EscapesWhatWouldEndOrBendTheString) {
    EXPECT_EQ(ScriptString("plain"), "'plain'");
    EXPECT_EQ(ScriptString("it's"), R"('it\'s')");
    EXPECT_EQ(ScriptString("a\\b"), R"('a\\b')");
    EXPECT_EQ(ScriptString("one\ntwo\r"), R"('one\ntwo\r')");
    // U+2028 counted as a line end inside string literals in older JavaScript, so it is written as
    // an escape. The raw literal expects the six characters of that escape, not the separator
    // itself.
    EXPECT_EQ(ScriptString("x\u2028y"), R"('x\u2028y')");
    EXPECT_EQ(ScriptString("\"</script>"), "'\"</script>'");
}

}  // namespace
}  // namespace korvel
