/*
 * Shows the support page in a web view and carries messages between it, the game server and the
 * game's own data. The page posts JSON, which OnMessage reads and either handles on the spot or
 * passes on through Send. The server's reply comes by SupportReplyRoutes to GetResponse, which
 * turns it into a script and runs it in the page. Both directions share lastRequest: Send sets it,
 * and a known reply or the page's OnLoad message clears it, so that a second request waits its
 * turn.
 */
#include "lobby/support/simple_web_view.h"

#include <charconv>

#include "core/data/player_profile_manager.h"
#include "core/data/static_data_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "platform/json.h"
#include "platform/log.h"

namespace korvel {
namespace {

constexpr char kRequest[] = "customerSupport";

// Gives nothing for text that is not JSON or has no string under "key". A "data" that is not a
// string counts as empty, so {"key":"Packages","data":1} gets no answer, while "data":"1" names
// the first catalogue.
std::optional<WebviewRequest> ReadRequest(const std::string& message) {
    try {
        const auto json = platform::Json::Parse(message);
        const auto* key = json.Find("key");
        if (!key || !key->IsString()) return std::nullopt;
        const auto* data = json.Find("data");
        return WebviewRequest{key->AsString(), data && data->IsString() ? data->AsString() : std::string()};
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}

// The member pointer picks the rows and also fixes the catalogue type to load, so callers name no
// type. A catalogue without rows gives an empty JSON array.
template <class Catalogue, class Rows>
std::string PackageRows(std::string_view file, Rows Catalogue::* rows) {
    platform::Json::Array packages;
    for (const auto& row : StaticDataManager::LoadOrEmpty<Catalogue>(file).*rows) {
        packages.push_back(platform::Json::Object{{"shopItem", std::string(row.shopItem)}, {"cost", row.cost}});
    }
    return platform::Json(std::move(packages)).Dump();
}

// The page picks a catalogue by these numbers, so existing ones must keep their meaning. Any other
// number gives nothing, and SendPackages then stays silent.
std::optional<std::string> Packages(int catalogue) {
    namespace File = StaticDataFileName;
    switch (catalogue) {
        case 1:
            return PackageRows(File::CoinShop, &CoinShopData::coinShopItems);
        case 2:
            return PackageRows(File::SubscriptionShopItem, &SubscriptionShopData::subscriptionShopItems);
        case 3:
            return PackageRows(File::XpPack, &XpPackData::xpShopItems);
        case 4:
            return PackageRows(File::TicketShop, &TicketShopData::ticketShopItems);
        default:
            return std::nullopt;
    }
}

// The whole text must be one int: from_chars alone would read "2x" as 2, hence the test of end.
// Empty text, a leading space or plus sign, and a number too big for int give nothing; "-3"
// passes, but Packages has no such catalogue.
std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

void LogIfAny(std::string_view label, const std::string& message) {
    if (!message.empty()) Log::Info("{}[{}]", label, message);
}

std::string Call(std::string_view function, std::string_view argument) {
    return fmt::format("{}({});", function, ScriptString(argument));
}

}  // namespace

// Going byte by byte suits UTF-8, as no byte of a longer character equals a quote, backslash or
// line break. Backslashes are doubled, or one at the end of the text would swallow the closing
// quote.
std::string ScriptString(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        switch (c) {
            case '\'':
                quoted += "\\'";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            default:
                quoted += c;
        }
    }
    // A script string cannot hold the two line separators of Unicode either, before ES2019.
    for (const std::string_view separator : {"\u2028", "\u2029"}) {
        // Runs after the loop above, which would otherwise double the backslash put in here. The
        // replacement holds no separator, so searching again from the same place moves on to the
        // next one.
        for (auto at = quoted.find(separator); at != std::string::npos; at = quoted.find(separator, at)) {
            quoted.replace(at, separator.size(), separator == "\u2028" ? "\\u2028" : "\\u2029");
        }
    }
    return quoted + "'";
}

// The first key found decides, in the order addResult, selectResponse, otherData. An addResult of
// 1 with type 2 gives ResponseHandler(1,2); while texts are quoted through Call.
std::string ResponseScript(const DataObject& reply) {
    if (reply.Contains("addResult")) {
        return fmt::format("ResponseHandler({},{});", reply.GetInt("addResult"), reply.GetInt("type"));
    }
    if (reply.Contains("selectResponse")) {
        return "document.getElementById('selectResult').click();" +
               Call("ShowTableContent", reply.GetString("selectResponse"));
    }
    if (reply.Contains("otherData")) return Call("HandleData", reply.GetString("otherData"));
    return {};
}

void SimpleWebView::Start() {
    lastRequest = false;
    URL = Statics->webViewServerAddress;
    webViewObject = Platform().webViews->Create(
        Find("page")->Item(), {.transparent = true, .zoomable = true, .userAgent = {}, .cornerRadius = 0},
        {.message = [this](const std::string& message) { OnMessage(message); },
         .error = [](const std::string& message) { LogIfAny("CallOnError", message); },
         .httpError = [](const std::string& message) { LogIfAny("CallOnHttpError", message); },
         .loaded = [this](const std::string& message) { OnLoaded(message); },
         .started = [](const std::string& message) { LogIfAny("CallOnStarted", message); },
         .hooked = [](const std::string& message) { LogIfAny("CallOnHooked", message); },
         .outside = [](const std::string& url) { Platform().links->Open(url); }});
    webViewObject->SetScrollbarsVisible(false);
    webViewObject->SetMargins(0, 0, 0, 0);
    webViewObject->SetTextZoom(100);
    webViewObject->SetVisible(true);
    std::string url = URL;
    // The search resumes at the replacement, which holds no space, so the loop ends. Characters
    // other than spaces stay as they are.
    for (auto at = url.find(' '); at != std::string::npos; at = url.find(' ', at)) url.replace(at, 1, "%20");
    webViewObject->Load(url);
}

// The page decides what its back action does once it can say so.
void SimpleWebView::Update() {
    if (!BackKeyPressed()) return;
    // The page answers with a GoBack message, and OnMessage then goes back. Before its OnLoad
    // message the page is not counted on to answer, so the key goes back directly.
    if (isLoaded) return Evaluate("GoBack();");
    CustomSceneManager::Back();
    BaseSoundManager::PlaySimpleBackSound();
}

void SimpleWebView::OnLoaded(const std::string& message) {
    LogIfAny("CallOnLoaded", message);
    // This text is not JSON, so OnMessage logs it and goes no further.
    Evaluate("window.korvel.post('ua=' + navigator.userAgent);");
    const std::string id = std::to_string(PlayerProfileManager::playerProfile->playerId);
    Evaluate(
        fmt::format("window.addEventListener('load', () => {{ document.getElementById('useridText').innerHTML += "
                    "ConvertToPersian('{0} ');}}); document.getElementById('KorvelUserId').value = "
                    "'{0}';document.getElementById('KorvelData').value = "
                    "'0';document.getElementById('Korvel').submit();",
                    id));
    const std::string& locale = Strings().Locale();
    if (locale == kPersian) Evaluate(fmt::format("ReplaceLanguage('fa', ConvertToPersian('{}'));", id));
    if (locale == kEnglish) Evaluate(fmt::format("ReplaceLanguage('en', {});", id));
}

void SimpleWebView::OnMessage(const std::string& message) {
    Log::Info("CallFromJS[{}]", message);
    if (message.empty()) return;
    const auto request = ReadRequest(message);
    if (!request) return;
    Log::Info("Key:{}", request->key);
    const std::string& key = request->key;
    const std::string& data = request->data;

    if (key == "OnLoad") {
        // A freshly loaded page has asked for nothing yet, so an answer still due to the one
        // before must not block it.
        isLoaded = true;
        lastRequest = false;
    } else if (key == "GoBack") {
        CustomSceneManager::Back();
        BaseSoundManager::PlaySimpleBackSound();
    } else if (key == "Packages") {
        SendPackages(data);
    } else if (key == "CustomerSupport") {
        Log::Info("waiting: {}", lastRequest ? "True" : "False");
        if (lastRequest) return;
        Log::Info("data in json:{}", data);
        Send({{"supportRequest", data}});
    } else if (lastRequest) {
        // The keys below are dropped while a request is open, links included. Those above are
        // handled regardless, apart from CustomerSupport, which makes its own check, so the place
        // of a new key in this chain matters.
        return;
    } else if (key == "OtherData") {
        Send({{"otherData", data}});
    } else if (key == "GetLastRequests") {
        Send({{"getLastRequests", true}, {"data", data}});
    } else if (key == "Telegram") {
        // Telegram also leaves the support page, while Browser stays on it.
        CustomSceneManager::Back();
        Platform().links->Open(data);
    } else if (key == "Browser") {
        Platform().links->Open(data);
    }
}

void SimpleWebView::Send(const DataObject& request) {
    if (const auto network = NetworkManager::Instance()) network->SendRequest(kRequest, request);
    lastRequest = true;
}

// Answered from the game's static data without the server, so lastRequest is neither tested nor
// set.
void SimpleWebView::SendPackages(const std::string& data) {
    const auto catalogue = WholeNumber(data);
    if (!catalogue) return;
    if (const auto packages = Packages(*catalogue)) Evaluate(Call("getPackages", *packages));
}

// A reply without a known key runs nothing and leaves the wait as it was.
void SimpleWebView::GetResponse(const DataObject& reply) {
    const std::string script = ResponseScript(reply);
    if (script.empty()) return;
    Evaluate(script);
    lastRequest = false;
}

void SimpleWebView::Evaluate(const std::string& script) {
    if (webViewObject) webViewObject->EvaluateJS(script);
}

// The page is looked up when the reply arrives, so a reply that finds no page is dropped.
ReplyRoutes SupportReplyRoutes() {
    return {{"customerSupportResponse", [](const DataObject& reply) {
                 if (const auto page = SimpleWebView::Instance()) page->GetResponse(reply);
             }}};
}

}  // namespace korvel
