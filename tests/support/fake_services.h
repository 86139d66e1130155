// The phone's services for tests: kept in memory, and answering only when the test advances their clock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/services.h"
#include "platform/test_store.h"
#include "platform/text.h"
#include "platform/url.h"

namespace korvel::platform {

// Answers that fall due on virtual time, each dropped with its handle.
class FakeCalls {
public:
    // An answer that is asked for during a step waits for the next one.
    void Advance(double seconds) {
        _now += seconds;
        const auto firstLater = _calls.upper_bound(_now + 1e-9);
        const Calls due(_calls.begin(), firstLater);
        _calls.erase(_calls.begin(), firstLater);
        for (const auto& [time, call] : due) {
            if (const auto answer = call.lock()) (*answer)();
        }
    }

protected:
    Pending After(double seconds, std::function<void()> answer) {
        auto call = std::make_shared<std::function<void()>>(std::move(answer));
        _calls.emplace(_now + seconds, call);
        return Pending(std::move(call));
    }

private:
    using Calls = std::multimap<double, std::weak_ptr<std::function<void()>>>;
    Calls _calls;
    double _now = 0;
};

struct FakeHttp : Http, FakeCalls {
    std::function<HttpResponse(HttpRequest)> responder;  // without one, no host answers
    double latency = 0.05;                               // seconds; beyond a request's time-out, it times out
    std::vector<HttpRequest> requests;

    Pending Get(HttpRequest request, std::function<void(HttpResponse)> done) override {
        requests.push_back(request);
        if (const double timeOut = request.timeOut.count(); timeOut > 0 && latency > timeOut) {
            return After(timeOut, [done] { done({.error = kHttpTimedOut}); });
        }
        return After(latency, [this, request, done] {
            HttpResponse response = responder ? responder(request) : HttpResponse{.error = "Connection refused"};
            if (response.body.size() > request.maxBytes) response = {.error = kHttpTooLarge};
            if (!response.Ok() && response.error.empty()) response.error = "HTTP " + std::to_string(response.status);
            done(std::move(response));
        });
    }
};

struct FakePinger : Pinger, FakeCalls {
    RoundTrip roundTrip = std::chrono::milliseconds(40);  // none fails after five seconds
    std::vector<std::string> hosts;

    Pending Ping(const std::string& host, std::function<void(RoundTrip)> done) override {
        hosts.push_back(host);
        const std::chrono::duration<double> wait = roundTrip.value_or(std::chrono::seconds(5));
        return After(wait.count(), [done, answer = roundTrip] { done(answer); });
    }
};

struct FakeSocialSignIn : SocialSignIn, FakeCalls {
    std::optional<SignInResult> result = SignInResult::Failed;  // none never answers
    std::string id = "social-user-1";
    SocialState state = SocialState::Online;
    double latency = 0.2;
    bool authenticated = false;
    int attempts = 0;

    SocialUser LocalUser() const override { return authenticated ? SocialUser{id, true, state} : SocialUser{}; }

    Pending Authenticate(std::function<void(SignInResult)> done) override {
        ++attempts;
        if (!result) return {};
        return After(latency, [this, done, answer = *result] {
            authenticated = answer == SignInResult::Succeeded;
            done(answer);
        });
    }
};

struct FakeCredentials : Credentials {
    std::map<std::string, std::string> entries;

    std::string Read(const std::string& name) override { return entries.contains(name) ? entries.at(name) : ""; }
    void Write(const std::string& name, const std::string& secret) override { entries[name] = secret; }
    void Delete(const std::string& name) override { entries.erase(name); }
};

struct FakeLinks : Links {
    std::vector<std::string> opened;
    std::map<std::string, std::string> stores;  // by link, for those that went to a store's app
    bool storeApps = true;                      // false: a desktop's, which opens only the stores' web pages
    bool browser = true;                        // false: nothing on the machine opens a web page

    bool Open(const std::string& url) override {
        const std::optional<std::string> link = OpenableLink(url);
        if (!link || (!browser && IsWebUrl(url))) return false;
        opened.push_back(*link);
        return true;
    }
    bool OpenInStore(const std::string& url, const std::string& storePackage) override {
        if (!storeApps && !IsWebUrl(url)) return false;
        stores[url] = storePackage;
        return Open(url);
    }
};

// Copies nothing to the system: what was copied is kept here, and pictures go to a folder of the test's.
struct FakeShareTargets : ShareTargets {
    std::vector<std::string> copied;
    std::string picturesFolder;  // none refuses to save
    std::vector<std::string> saved;

    void CopyText(const std::string& text) override { copied.push_back(text); }
    std::string SavePicture(const std::string& file) override {
        if (picturesFolder.empty()) return {};
        CreateFolder(picturesFolder);
        const std::string target = JoinPath(picturesFolder, "picture-" + std::to_string(saved.size() + 1) + ".png");
        WriteFile(target, ReadFile(file));
        saved.push_back(target);
        return target;
    }
};

struct FakeAnalytics : Analytics, FakeCalls {
    std::vector<std::string> events;  // fields joined by ':', as in "design:show_scores_btn"
    TrackingConsent consent = TrackingConsent::Authorized;
    int consentRequests = 0;

    Pending RequestTrackingConsent(std::function<void(TrackingConsent)> done) override {
        ++consentRequests;
        return After(0, [this, done] { done(consent); });
    }
    Pending Initialize(std::function<void()> ready) override { return After(0, std::move(ready)); }
    void Record(const std::vector<std::string>& fields) override { events.push_back(Join(fields, ":")); }
};

// The store's own sheet, answered by the test: a choice made in advance, or none to answer by hand with Choose.
struct FakeStoreSheet : StoreSheet, FakeCalls {
    std::optional<SheetChoice> choice = SheetChoice::Buy;
    double latency = 0.5;
    std::vector<std::string> asked;  // product ids
    int toldClosed = 0;
    std::unique_ptr<StoreSheet> inWindow;  // answers in place of the choice when set, as the desktop's dialog

    Pending Ask(const std::string& productId, std::function<void(SheetChoice)> done) override {
        asked.push_back(productId);
        if (inWindow) return inWindow->Ask(productId, std::move(done));
        _done = done;
        if (!choice) return Pending(std::make_shared<int>());
        return After(latency, [done, answer = *choice] { done(answer); });
    }
    void TellClosed() override {
        ++toldClosed;
        if (inWindow) inWindow->TellClosed();
    }
    void Choose(SheetChoice answer) {
        if (const auto done = std::exchange(_done, {})) done(answer);
    }

private:
    std::function<void(SheetChoice)> _done;
};

// Delivers the store's answers on virtual time.
struct FakeStoreCalls : FakeCalls {
    double latency = 0.1;
    Pending Later(std::function<void()> answer) { return After(latency, std::move(answer)); }
};

// Keeps the schedule as the phone's service would, and shows nothing.
struct FakeNotifications : Notifications {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> pending;
    NotificationPermission permission = NotificationPermission::granted;
    int permissionRequests = 0, clears = 0;

    void Initialize(const NotificationChannel& channel) override {
        ClearSchedulingTable();
        channels.push_back(channel);
    }
    void ClearSchedulingTable() override {
        ++clears;
        pending.clear();
    }
    void SendNotification(const LocalNotification& notification) override { pending.push_back(notification); }
    void AskNotificationPermission(std::function<void(NotificationPermission)> answer) override {
        ++permissionRequests;
        answer(permission);
    }
};

// Records what the game asks of its page, and lets the test play the page's and the engine's parts.
struct RecordingWebView : WebView {
    explicit RecordingWebView(WebViewCallbacks callbacks) : WebView(std::move(callbacks)) {}
    std::vector<std::string> loads, scripts;
    std::string shown;  // the main document's address
    bool visible = false, scrollbars = true;
    RecordingWebView** current = nullptr;

    ~RecordingWebView() override {
        if (current && *current == this) *current = nullptr;
    }
    void SetVisible(bool shownNow) override { visible = shownNow; }
    void SetScrollbarsVisible(bool shownNow) override { scrollbars = shownNow; }
    void SetMargins(int, int, int, int) override {}
    void SetTextZoom(int) override {}

    // From a document of `origin`, by default the page's own.
    void Post(const std::string& message, const std::string& origin = {}) {
        Posted(origin.empty() ? WebOrigin(shown) : origin, message);
    }
    void FinishLoading() const {
        if (Callbacks().loaded) Callbacks().loaded(shown);
    }
    // The engine's question; a main document that is followed is then the one shown.
    bool Navigate(const std::string& url, WebNavigation kind, bool mainFrame = true) {
        const bool follows = Navigating(url, kind, mainFrame);
        if (follows && mainFrame) shown = url;
        return follows;
    }

private:
    void Open(const std::string& url) override {
        loads.push_back(url);
        shown = url;
    }
    void Run(const std::string& script) override { scripts.push_back(script); }
    std::string Shown() const override { return shown; }
};

struct FakeWebViews : WebViews {
    RecordingWebView* current = nullptr;  // the view that lives, if one does
    int created = 0;

    std::unique_ptr<WebView> Create(QQuickItem&, const WebViewSettings&, WebViewCallbacks callbacks) override {
        auto view = std::make_unique<RecordingWebView>(std::move(callbacks));
        view->current = &current;
        current = view.get();
        ++created;
        return view;
    }
};

// The test's view of the fakes in a Services, which owns them.
struct FakeServices {
    // Preferences lie in the data folder, so they outlive a restart; without a folder they stay in memory.
    explicit FakeServices(Services& services, const std::string& dataFolder = {})
        : credentials(Install<FakeCredentials>(services.credentials)),
          http(Install<FakeHttp>(services.http)),
          pinger(Install<FakePinger>(services.pinger)),
          links(Install<FakeLinks>(services.links)),
          socialSignIn(Install<FakeSocialSignIn>(services.socialSignIn)),
          analytics(Install<FakeAnalytics>(services.analytics)),
          shareTargets(Install<FakeShareTargets>(services.shareTargets)),
          notifications(Install<FakeNotifications>(services.notifications)),
          webViews(Install<FakeWebViews>(services.webViews)) {
        services.device = {.id = "test-device", .dataFolder = dataFolder};
        services.preferences = dataFolder.empty()
                                   ? std::make_unique<Preferences>()
                                   : std::make_unique<Preferences>(JoinPath(dataFolder, "preferences.json"));
        // The store keeps its purchases in the data folder; without one, the device has no store.
        if (dataFolder.empty()) return;
        auto sheet = std::make_unique<FakeStoreSheet>();
        storeSheet = sheet.get();
        auto testStore = std::make_unique<TestStore>(
            JoinPath(dataFolder, "store-purchases.json"), std::move(sheet),
            [this](std::function<void()> answer) { return storeCalls.Later(std::move(answer)); }, 1);
        store = testStore.get();
        services.billing = std::move(testStore);
    }

    void Advance(double seconds) {
        http.Advance(seconds);
        pinger.Advance(seconds);
        socialSignIn.Advance(seconds);
        analytics.Advance(seconds);
        if (storeSheet) storeSheet->Advance(seconds);
        storeCalls.Advance(seconds);
    }

    FakeCredentials& credentials;
    FakeHttp& http;
    FakePinger& pinger;
    FakeLinks& links;
    FakeSocialSignIn& socialSignIn;
    FakeAnalytics& analytics;
    FakeShareTargets& shareTargets;
    FakeNotifications& notifications;
    FakeWebViews& webViews;
    FakeStoreCalls storeCalls;
    FakeStoreSheet* storeSheet = nullptr;
    TestStore* store = nullptr;

private:
    template <class Fake, class Service>
    static Fake& Install(std::unique_ptr<Service>& slot) {
        slot = std::make_unique<Fake>();
        return static_cast<Fake&>(*slot);
    }
};

}  // namespace korvel::platform
