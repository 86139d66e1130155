// The support page's bridge, both ways, in the whole client: hostile messages from the page and hostile answers from
// the server. Every script that the game hands the page must run, call only the page's own functions, and give them
// exactly the texts of the answer; every request must carry exactly the text that the page gave.
//
// The input is a list of records split at each record separator. A record's first byte says what it is:
//   'P' the rest as the page's message, whatever it is;  'K' "key", unit separator, "data", written as the page's JSON;
//   'W' the rest, repeated past a megabyte, as the data of a support request;
//   'S', 'O' the rest as an answer's "selectResponse" or "otherData";  'R' the rest as an answer's JSON object;
//   'B' the back key;
//   'N' a navigation: its kind (a byte), whether in the main frame (a byte, odd for yes), and the address;
//   'X' a message posted from another document: its origin, unit separator, the message.
// Whatever the page is asked to go to, it stays on its origin, and only the player's tap on a link opens the browser;
// a message from another origin never becomes a request.

#include <QGuiApplication>
#include <QJSEngine>
#include <set>

#include <fmt/format.h>

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "platform/json.h"
#include "platform/url.h"
#include "support/game.h"
#include "support/journeys.h"
#include "target.h"

extern "C" const char* __asan_default_options() {
    // The engine keeps caches for the whole run, which a check after each input would take for leaks.
    return "detect_leaks=0";
}

namespace korvel::fuzz {
namespace {

using platform::Json;

// The page's functions and elements, as stand-ins that write down how they are called.
constexpr const char* kPage = R"js(
var calls = [];
function record(name) {
    return function () { calls.push([name].concat(Array.prototype.slice.call(arguments))); return arguments[0]; };
}
var GoBack = record('GoBack'), ResponseHandler = record('ResponseHandler'), ShowTableContent = record('ShowTableContent'),
    HandleData = record('HandleData'), getPackages = record('getPackages'), ReplaceLanguage = record('ReplaceLanguage'),
    ConvertToPersian = record('ConvertToPersian');
var element = { value: '', innerHTML: '', click: record('click'), submit: record('submit') };
var document = { getElementById: function (id) { calls.push(['getElementById', id]); return element; } };
var window = { korvel: { post: record('post') }, addEventListener: record('addEventListener') };
var navigator = { userAgent: 'fuzz' };
)js";

class Bridge {
public:
    Bridge() {
        _game.TolerateErrors();
        // The stand-in's own answers count as the server's too.
        _game.Server().GetScript().observer = [this](const standin::Message& message) {
            const bool isAnswer = message.command == "customerSupportResponse";
            if (message.direction == standin::Direction::ToClient && isAnswer) {
                for (const char* key : {"selectResponse", "otherData"}) {
                    if (message.params.Contains(key))
                        _answered.insert(QString::fromStdString(message.params.GetString(key)));
                }
            }
            if (message.direction != standin::Direction::ToServer || message.command != "customerSupport") return;
            for (const char* key : {"supportRequest", "otherData", "data"}) {
                if (message.params.Contains(key)) _requested.push_back(message.params.GetString(key));
            }
        };
        _id = SignUpAsRegular(_game);
        Require(!_page.evaluate(kPage).isError(), "the page's stand-ins run");
        Open();
    }

    void Feed(std::string_view input) {
        _given.clear();
        _answered.clear();
        _requested.clear();
        _seen = Page().scripts.size();
        while (!input.empty()) {
            const auto end = std::min(input.find('\x1e'), input.size());
            Play(input.substr(0, end));
            input.remove_prefix(std::min(end + 1, input.size()));
            _game.RunFor(0.2s);
            if (!IsOpen()) Open();
        }
        _game.RunFor(1s);
        if (IsOpen()) CheckScripts();
        for (const std::string& text : _requested) Require(_given.contains(text), "a request carries the page's text");
        // What is kept for a test's end would grow for ever here.
        _game.ForgetLog();
        if (IsOpen()) {
            Page().scripts.clear();
            _seen = 0;
        }
    }

private:
    platform::RecordingWebView& Page() {
        Require(_game.Fakes().webViews.current != nullptr, "the support scene has its page");
        return *_game.Fakes().webViews.current;
    }
    bool IsOpen() {
        return Scenes().ActiveName() == SceneNames::CustomerSupport && _game.Fakes().webViews.current != nullptr;
    }

    void Open() {
        if (Scenes().ActiveName() != SceneNames::MainMenu) CustomSceneManager::OpenScene(SceneNames::MainMenu);
        _game.WaitForScene(SceneNames::MainMenu, 30s);
        _game.Step();
        _game.Tap("support");
        _game.WaitForScene(SceneNames::CustomerSupport, 30s);
        _game.Step();
        _seen = Page().scripts.size();
        Page().FinishLoading();
        CheckScripts();
    }

    void Play(std::string_view record) {
        if (record.empty()) return;
        const std::string rest(record.substr(1));
        switch (record[0]) {
            case 'P':
                return Post(rest);
            case 'K': {
                const auto split = std::min(rest.find('\x1f'), rest.size());
                const std::string data = rest.substr(std::min(split + 1, rest.size()));
                return Post(Json(Json::Object{{"key", rest.substr(0, split)}, {"data", data}}).Dump());
            }
            case 'W': {
                std::string data = rest.empty() ? "W" : rest;
                while (data.size() < (1 << 20)) data += data;
                return Post(Json(Json::Object{{"key", "CustomerSupport"}, {"data", data}}).Dump());
            }
            case 'S':
                return Answer({{"selectResponse", rest}});
            case 'O':
                return Answer({{"otherData", rest}});
            case 'R':
                try {
                    return Answer(realtime::DataObject::FromJson(rest));
                } catch (const realtime::DataError&) {
                    return;
                }
            case 'B':
                return _game.PressBack();
            case 'N':
                return Navigate(rest);
            case 'X': {
                const auto split = std::min(rest.find('\x1f'), rest.size());
                const std::string origin = rest.substr(0, split);
                if (platform::WebOrigin(origin) == platform::WebOrigin(Page().shown))
                    return Post(rest.substr(std::min(split + 1, rest.size())));
                return Page().Post(rest.substr(std::min(split + 1, rest.size())), origin);
            }
            default:
                return;
        }
    }

    void Navigate(const std::string& record) {
        if (record.size() < 2) return;
        using platform::WebNavigation;
        const auto kind = static_cast<WebNavigation>(record[0] % (static_cast<int>(WebNavigation::NewWindow) + 1));
        const bool mainFrame = record[1] % 2 != 0;
        const std::string url = record.substr(2), home = platform::WebOrigin(Page().shown);
        const std::size_t opened = _game.Fakes().links.opened.size();
        const bool follows = Page().Navigate(url, kind, mainFrame);
        const bool tapped = mainFrame && (kind == WebNavigation::LinkClicked || kind == WebNavigation::NewWindow);
        const bool isHome = platform::WebOrigin(url) == home;
        Require(!follows || (isHome && kind != WebNavigation::NewWindow), "the page keeps to its origin");
        Require(platform::WebOrigin(Page().shown) == home, "the page shown is of its origin");
        const std::size_t toBrowser = _game.Fakes().links.opened.size() - opened;
        Require(toBrowser == 0 || (tapped && !follows), "only a tap out of the page opens the browser");
    }

    // Notes what a request may carry, read as the game reads the page's message.
    void Post(const std::string& message) {
        try {
            const Json json = Json::Parse(message);
            if (const Json* data = json.IsObject() ? json.Find("data") : nullptr; data && data->IsString()) {
                _given.insert(data->AsString());
            }
        } catch (const platform::JsonError&) {
        }
        _given.insert("");
        Page().Post(message);
    }

    void Answer(const realtime::DataObject& reply) { _game.Server().Send(_id, "customerSupportResponse", reply); }

    void CheckScripts() {
        const auto& scripts = Page().scripts;
        for (; _seen < scripts.size(); ++_seen) {
            _page.globalObject().setProperty("calls", _page.newArray());
            const QJSValue result = _page.evaluate(QString::fromStdString(scripts[_seen]));
            if (result.isError()) {
                fmt::print(stderr, "{}\n", result.toString().toStdString());
                Require(false, "a script for the page runs");
            }
            const QVariantList calls = _page.globalObject().property("calls").toVariant().toList();
            for (const QVariant& call : calls) CheckCall(call.toList());
        }
    }

    void CheckCall(const QVariantList& call) {
        const QString name = call.value(0).toString();
        if (name == "ShowTableContent" || name == "HandleData") {
            Require(call.size() == 2 && _answered.contains(call[1].toString()), "the page gets the answer's text");
        } else if (name == "getPackages") {
            Require(call.size() == 2 && Json::Parse(call[1].toString().toStdString()).IsArray(), "packages are a list");
        } else if (name == "ResponseHandler") {
            Require(call.size() == 3 && call[1].canConvert<double>() && call[2].canConvert<double>(),
                    "an answer's result is two numbers");
        }
    }

    Game _game{{.width = 270, .height = 480}};
    QJSEngine _page;
    int _id = 0;
    std::size_t _seen = 0;
    std::set<std::string> _given;
    std::set<QString> _answered;
    std::vector<std::string> _requested;
};

}  // namespace

std::vector<std::string> Seeds() {
    return {
        "K"
        "OnLoad\x1f\x1e"
        "KCustomerSupport\x1f{\"type\":1,\"text\":\"it's \\\\ here\"}\x1e"
        "R{\"addResult\":1,\"type\":2}",
        "KGetLastRequests\x1f"
        "5\x1eS');alert('x\x1eKOtherData\x1f"
        "en\x1eO\\');\n\u2028</script>",
        "KPackages\x1f"
        "2\x1eKPackages\x1f"
        "7\x1eKPackages\x1f-0\x1eKBrowser\x1f"
        "file:///etc/passwd\x1eKTelegram\x1fhttps://t.me/x",
        "P{\"key\":7}\x1eP[]\x1ePua=x\x1eP{\"key\":\"GoBack\"}\x1e"
        "B",
        "WCustomerSupport\x1eR{\"selectResponse\":7,\"otherData\":\"x\"}\x1eR{\"addResult\":\"1);alert(1\"}",
        "N\x06\x01http://evil.test/support/page\x1eXhttp://"
        "evil.test\x1f{\"key\":\"CustomerSupport\",\"data\":\"x\"}\x1e"
        "N\x00\x01https://t.me/x\x1eN\x00\x00http://evil.test/frame\x1eN\x05\x00data:text/html,x\x1e"
        "N\x07\x01file:///etc/passwd\x1eXnull\x1f{\"key\":\"OnLoad\"}\x1eKOnLoad\x1f",
    };
}

void Feed(std::string_view input) {
    static int argc = 1;
    static char name[] = "fuzz-bridge";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = (qputenv("QT_QPA_PLATFORM", "offscreen"), qputenv("QT_QUICK_BACKEND", "software"),
                                   qputenv("ALSOFT_DRIVERS", "null"), true);
    (void)offscreen;
    // Never ended: libFuzzer ends the run with exit(), whose handlers run after Qt's own statics are gone, and the
    // application's pointing devices then crash in their destructor.
    static const auto* application = new QGuiApplication(argc, argv);
    static auto* bridge = new Bridge;
    (void)application;
    bridge->Feed(input);
}

}  // namespace korvel::fuzz
