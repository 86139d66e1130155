/*
 * Imitates four ad SDKs with callbacks but no real ads. Each SDK object keeps a Network, which
 * carries its name and leads back to the one TestAdNetworks for behaviour, executor and presenter.
 * A load reads the behaviour at once and reports a fill or "No fill" through the executor after
 * the fill delay. Showing a video hands a TestAdShow to the presenter, whose outcome comes back
 * through `finish` and the executor to the SDK's own callbacks. One mutex in TestAdNetworks guards
 * the settings, and it is released before a handed-in function is called.
 */
#include "platform/ad_networks.h"

#include <condition_variable>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace korvel::platform {

using namespace std::chrono_literals;

// What one imitated network knows of its owner. As a friend it reaches the owner's private
// methods, and it adds its own name, so the SDK classes never pass a name themselves.
struct TestAdNetworks::Network {
    TestAdNetworks& owner;
    std::string name;

    // Looked up anew at each call, so a changed behaviour counts from the next load or show.
    TestAdBehaviour Behaviour() const { return owner.BehaviourOf(name); }
    void Later(std::chrono::milliseconds delay, std::function<void()> callback) const {
        owner._executor(delay, std::move(callback));
    }
    void Present(std::string unitId, std::function<void(TestAdOutcome)> finish, std::string leaveTitle = {},
                 std::string leaveText = {}) const {
        owner.Present({name, std::move(unitId), std::move(leaveTitle), std::move(leaveText), std::move(finish)});
    }
    NativeAdContent BannerContent() const { return owner.BannerContent(); }
    void ClickBanner(const std::string& unitId) const { owner.ClickBanner(unitId); }
};

namespace {

// Runs each callback when its delay is over, one after the other, as a network's own thread would. It ends with the
// last copy of its executor, after the callback that is running, and drops those still waiting.
class CallbackThread {
public:
    // The notification matters even when callbacks are already waiting: the new one may be due
    // before the one that Serve sleeps for.
    void Add(std::chrono::milliseconds delay, std::function<void()> callback) {
        const std::scoped_lock lock(_lock);
        _due.emplace(Clock::now() + delay, std::move(callback));
        _changed.notify_one();
    }

private:
    using Clock = std::chrono::steady_clock;

    // Holds the lock except while it waits or runs a callback. The stop request is checked before
    // each callback, which is why those still waiting are dropped at the end.
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(_lock);
        while (!stop.stop_requested()) {
            if (_due.empty()) {
                _changed.wait(lock, stop, [this] { return !_due.empty(); });
                continue;
            }
            const Clock::time_point next = _due.begin()->first;
            if (next > Clock::now()) {
                // Wakes early only for a stop or an earlier callback. If the first is due in 500
                // ms and another is added for 100 ms, the condition turns true and the loop starts
                // over with the new first one. Reading begin() is valid here because only this
                // thread removes entries.
                _changed.wait_until(lock, stop, next, [&] { return _due.begin()->first < next; });
                continue;
            }
            // Taken out of the map before the lock is released, since an Add during the call may
            // change which entry comes first.
            std::function<void()> callback = std::move(_due.begin()->second);
            _due.erase(_due.begin());
            lock.unlock();
            // Runs unlocked, so the callback may itself add another one; with the lock held, that
            // Add would wait for its own thread.
            callback();
            // Destroys what the callback captured while the lock is still free, as those
            // destructors may run code that calls Add.
            callback = nullptr;
            lock.lock();
        }
    }

    std::mutex _lock;
    std::condition_variable_any _changed;
    std::multimap<Clock::time_point, std::function<void()>> _due;  // in the order of their times, and of adding
    // Must stay the last member: the thread starts when the mutex, the condition and the map
    // exist, and it is stopped and joined before they are destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

// An ad for a single showing. Its callbacks hold a shared pointer to it, so it lives until they
// have run even if the game lets go of it.
class TestAdmobAd final : public AdmobRewardedAd, public std::enable_shared_from_this<TestAdmobAd> {
public:
    TestAdmobAd(const TestAdNetworks::Network& network, std::string unitId)
        : _network(network), _unitId(std::move(unitId)) {}

    bool CanShowAd() const override { return !_shown; }

    void Show(std::function<void()> onUserEarnedReward) override {
        // Set before the behaviour is read, so a showing that fails uses up the ad as well.
        _shown = true;
        auto self = shared_from_this();
        if (_network.Behaviour() == TestAdBehaviour::FailToShow) {
            return _network.Later(0ms, [self] { self->OnAdFullScreenContentFailed("The ad could not be shown"); });
        }
        _network.Present(_unitId, [self, reward = std::move(onUserEarnedReward)](TestAdOutcome outcome) {
            // `finish` arrives on the main thread, and this hop moves the events to the executor.
            // They are all told after the presenter is done, in the order opened, impression,
            // reward, closed; an ad skipped or left early gets the same events without the reward.
            self->_network.Later(0ms, [self, reward, watched = outcome == TestAdOutcome::Watched] {
                self->OnAdFullScreenContentOpened();
                self->OnAdImpressionRecorded();
                if (watched) reward();
                self->OnAdFullScreenContentClosed();
            });
        });
    }

private:
    // Borrowed from the TestAdmob that made the ad, so the ad must not be used after the
    // TestAdNetworks is gone.
    const TestAdNetworks::Network& _network;
    std::string _unitId;
    bool _shown = false;
};

class TestAdmob final : public AdmobSdk {
public:
    explicit TestAdmob(TestAdNetworks::Network network) : _network(std::move(network)) {}

    void SetIOSAppPauseOnBackground(bool) override {}
    void SetRequestConfiguration(AdmobRequestConfiguration) override {}
    void Initialize(std::function<void()> onInitialized) override { _network.Later(0ms, std::move(onInitialized)); }
    void LoadRewardedAd(const std::string& unitId, LoadCallback onLoaded) override {
        // Fixed when the load is asked for; a behaviour changed during the fill delay does not
        // alter this load. An ad set to fail to show still loads, and fails only in Show.
        const bool fills = _network.Behaviour() != TestAdBehaviour::FailToLoad;
        auto ad = std::make_shared<TestAdmobAd>(_network, unitId);
        _network.Later(_network.owner.FillDelay(), [=] { fills ? onLoaded(ad, "") : onLoaded(nullptr, "No fill"); });
    }
    void SetMediationConsentNonBehavioral() override {}

private:
    TestAdNetworks::Network _network;
};

// Unlike the other SDKs, it tracks loaded ads by placement and tells every event to all its
// listeners, so its state needs a lock of its own.
class TestAdivery final : public AdiverySdk {
public:
    explicit TestAdivery(TestAdNetworks::Network network) : _network(std::move(network)) {}

    // A new start of the application: nothing is loaded yet.
    void Configure(const std::string&) override {
        const std::scoped_lock lock(_lock);
        _loaded.clear();
    }
    void PrepareRewardedAd(const std::string& placementId) override {
        const bool fills = _network.Behaviour() != TestAdBehaviour::FailToLoad;
        _network.Later(_network.owner.FillDelay(), [this, placementId, fills] {
            {
                const std::scoped_lock lock(_lock);
                if (fills) {
                    _loaded.insert(placementId);
                } else {
                    // A failed load also forgets an earlier fill of the same placement, so
                    // IsLoaded agrees with the latest result.
                    _loaded.erase(placementId);
                }
            }
            // Told after the inner block has released the lock, because Tell takes the same lock
            // and a listener may call IsLoaded.
            if (!fills) return Tell([](const AdiveryListener& listener) { listener.onError("No fill"); });
            Tell([&](const AdiveryListener& listener) { listener.onRewardedAdLoaded(placementId); });
        });
    }
    bool IsLoaded(const std::string& placementId) const override {
        const std::scoped_lock lock(_lock);
        return _loaded.contains(placementId);
    }
    void Show(const std::string& placementId) override {
        {
            const std::scoped_lock lock(_lock);
            // An ad is used up by showing it, whether or not the showing succeeds; IsLoaded stays
            // false until the placement is prepared again.
            _loaded.erase(placementId);
        }
        if (_network.Behaviour() == TestAdBehaviour::FailToShow) {
            return _network.Later(0ms, [this] {
                Tell([](const AdiveryListener& listener) { listener.onError("The ad could not be shown"); });
            });
        }
        _network.Present(placementId, [this, placementId](TestAdOutcome outcome) {
            _network.Later(0ms, [this, placementId, rewarded = outcome == TestAdOutcome::Watched] {
                Tell([&](const AdiveryListener& listener) { listener.onRewardedAdClosed(placementId, rewarded); });
            });
        });
    }
    void AddListener(std::shared_ptr<AdiveryListener> listener) override {
        const std::scoped_lock lock(_lock);
        _listeners.push_back(std::move(listener));
    }
    void RemoveListener(const std::shared_ptr<AdiveryListener>& listener) override {
        const std::scoped_lock lock(_lock);
        // Compares pointers, so it removes every entry of this very listener and leaves others
        // alone. An unknown listener changes nothing.
        std::erase(_listeners, listener);
    }

private:
    // Calls a copy of the list without the lock, so a listener may add or remove listeners while
    // it is being told. One that is removed meanwhile stays alive through the copy and may still
    // hear this event.
    void Tell(const std::function<void(const AdiveryListener&)>& call) const {
        std::vector<std::shared_ptr<AdiveryListener>> listeners;
        {
            const std::scoped_lock lock(_lock);
            listeners = _listeners;
        }
        for (const auto& listener : listeners) call(*listener);
    }

    TestAdNetworks::Network _network;
    mutable std::mutex _lock;
    std::set<std::string> _loaded;
    std::vector<std::shared_ptr<AdiveryListener>> _listeners;
};

class TestDeemaVideo final : public DeemaVideo, public std::enable_shared_from_this<TestDeemaVideo> {
public:
    TestDeemaVideo(const TestAdNetworks::Network& network, DeemaVideoSettings settings)
        : _network(network), _settings(std::move(settings)) {}

    // Kept apart from the constructor because shared_from_this works only once a shared pointer
    // owns the video.
    void Load() {
        const bool fills = _network.Behaviour() != TestAdBehaviour::FailToLoad;
        _network.Later(_network.owner.FillDelay(), [self = shared_from_this(), fills] {
            fills ? self->_settings.onReady() : self->_settings.onError("No fill");
        });
    }

    void Play() override {
        auto self = shared_from_this();
        if (_network.Behaviour() == TestAdBehaviour::FailToShow) {
            // A failed showing reports just the dismissal: neither onComplete nor onError is
            // called.
            return _network.Later(0ms, [self] { self->_settings.onDismiss(); });
        }
        _network.Present(
            _settings.placementId,
            [self](TestAdOutcome outcome) {
                self->_network.Later(0ms, [self, watched = outcome == TestAdOutcome::Watched] {
                    // onComplete comes first with the result. Then a watched video ends in
                    // onDismiss, and one skipped or left early in onPlayRequestCancelled.
                    self->_settings.onComplete(watched);
                    watched ? self->_settings.onDismiss() : self->_settings.onPlayRequestCancelled();
                });
            },
            _settings.leaveDialogTitle, _settings.leaveDialogDescription);
    }

private:
    const TestAdNetworks::Network& _network;
    DeemaVideoSettings _settings;
};

class TestDeema final : public DeemaSdk {
public:
    explicit TestDeema(TestAdNetworks::Network network) : _network(std::move(network)) {}

    std::shared_ptr<DeemaVideo> Build(DeemaVideoSettings settings) override {
        // Read before the settings are moved into the video.
        const bool preload = !settings.preloadDisabled;
        auto video = std::make_shared<TestDeemaVideo>(_network, std::move(settings));
        if (preload) video->Load();
        return video;
    }

private:
    TestAdNetworks::Network _network;
};

class TestNativeAd final : public NativeAd, public std::enable_shared_from_this<TestNativeAd> {
public:
    TestNativeAd(const TestAdNetworks::Network& network, std::string unitId)
        : _network(network), _unitId(std::move(unitId)) {}

    // The parts are fetched during this call, on the caller's thread, and only their delivery goes
    // through the executor. Under FailToShow the callback gets an empty optional.
    void Prepare(std::function<void(std::optional<NativeAdContent>)> onPrepared) override {
        const bool shows = _network.Behaviour() != TestAdBehaviour::FailToShow;
        std::optional<NativeAdContent> content;
        if (shows) content = _network.BannerContent();
        _network.Later(0ms,
                       [onPrepared = std::move(onPrepared), content = std::move(content)] { onPrepared(content); });
    }
    void PerformClick() override { _network.ClickBanner(_unitId); }

private:
    const TestAdNetworks::Network& _network;
    std::string _unitId;
};

class TestNativeAds final : public NativeAdSdk {
public:
    explicit TestNativeAds(TestAdNetworks::Network network) : _network(std::move(network)) {}

    void LoadNativeAd(const std::string& unitId, LoadCallback onLoaded) override {
        const bool fills = _network.Behaviour() != TestAdBehaviour::FailToLoad;
        auto ad = std::make_shared<TestNativeAd>(_network, unitId);
        _network.Later(_network.owner.FillDelay(), [=] { fills ? onLoaded(ad, "") : onLoaded(nullptr, "No fill"); });
    }

private:
    TestAdNetworks::Network _network;
};

}  // namespace

// The names given here are the keys that SetBehaviour and Configure must use. Each Network refers
// back to this object, which therefore has to outlive all the SDK objects and the ads they made.
TestAdNetworks::TestAdNetworks(AdCallbackExecutor executor, std::chrono::milliseconds fillDelay)
    : _executor(std::move(executor)),
      _fillDelay(fillDelay),
      _admob(std::make_unique<TestAdmob>(Network{*this, "admob"})),
      _adivery(std::make_unique<TestAdivery>(Network{*this, "adivery"})),
      _deema(std::make_unique<TestDeema>(Network{*this, "deema"})),
      _nativeAds(std::make_unique<TestNativeAds>(Network{*this, "banner"})) {}

// The callbacks call into the networks, so they end first.
TestAdNetworks::~TestAdNetworks() {
    // Members are destroyed in reverse order, so the SDK objects would go before the executor.
    // Releasing it here first, when this is the last copy, lets ThreadExecutor's thread finish its
    // running callback and join while they still exist.
    _executor = nullptr;
}

AdCallbackExecutor TestAdNetworks::ThreadExecutor() {
    // std::function needs something it can copy and a CallbackThread cannot be copied, so the
    // copies of the executor share one thread through the pointer.
    return
        [calls = std::make_shared<CallbackThread>()](std::chrono::milliseconds delay, std::function<void()> callback) {
            calls->Add(delay, std::move(callback));
        };
}

void TestAdNetworks::Configure(const std::string& behaviours) {
    std::istringstream list(behaviours);
    for (std::string item; std::getline(list, item, ',');) {
        const auto equals = item.find('=');
        // An item without "=" is passed over. "admob=fail-load" splits at index 5 into "admob" and
        // "fail-load"; any value other than the two failures means Fill. Networks not listed keep
        // what was set before.
        if (equals == std::string::npos) continue;
        const std::string value = item.substr(equals + 1);
        SetBehaviour(item.substr(0, equals), value == "fail-load"   ? TestAdBehaviour::FailToLoad
                                             : value == "fail-show" ? TestAdBehaviour::FailToShow
                                                                    : TestAdBehaviour::Fill);
    }
}

void TestAdNetworks::SetBehaviour(const std::string& network, TestAdBehaviour behaviour) {
    // The setters lock because the values may be read on another thread than the one that sets
    // them.
    const std::scoped_lock lock(_lock);
    _behaviours[network] = behaviour;
}

void TestAdNetworks::SetPresenter(Presenter presenter) {
    const std::scoped_lock lock(_lock);
    _presenter = std::move(presenter);
}

void TestAdNetworks::SetBannerContent(std::function<NativeAdContent()> content) {
    const std::scoped_lock lock(_lock);
    _bannerContent = std::move(content);
}

void TestAdNetworks::SetBannerClick(std::function<void(const std::string& unitId)> click) {
    const std::scoped_lock lock(_lock);
    _bannerClick = std::move(click);
}

// Says what it is, in whatever language the game is in when nobody gives it better words.
NativeAdContent TestAdNetworks::BannerContent() const {
    std::function<NativeAdContent()> content;
    {
        const std::scoped_lock lock(_lock);
        content = _bannerContent;
    }
    // Called after the lock is released, so the function may use this object's setters.
    if (content) return content();
    return {"Test banner", "A native ad of the desktop's test network", "Open", "", "", ""};
}

void TestAdNetworks::ClickBanner(const std::string& unitId) const {
    std::function<void(const std::string&)> click;
    {
        const std::scoped_lock lock(_lock);
        click = _bannerClick;
    }
    // Without a handler, the tap does nothing.
    if (click) click(unitId);
}

TestAdBehaviour TestAdNetworks::BehaviourOf(const std::string& network) const {
    const std::scoped_lock lock(_lock);
    const auto found = _behaviours.find(network);
    // A network that was never set counts as filling.
    return found == _behaviours.end() ? TestAdBehaviour::Fill : found->second;
}

// Nobody to watch it: the ad is skipped.
void TestAdNetworks::Present(TestAdShow show) const {
    Presenter presenter;
    {
        const std::scoped_lock lock(_lock);
        presenter = _presenter;
    }
    // `finish` is called even here, within the call itself, so whoever asked for the ad still gets
    // its closing callbacks.
    if (!presenter) return show.finish(TestAdOutcome::Skipped);
    presenter(std::move(show));
}

AdmobSdk& TestAdNetworks::Admob() {
    return *_admob;
}
AdiverySdk& TestAdNetworks::Adivery() {
    return *_adivery;
}
DeemaSdk& TestAdNetworks::Deema() {
    return *_deema;
}
NativeAdSdk& TestAdNetworks::NativeAds() {
    return *_nativeAds;
}

}  // namespace korvel::platform
