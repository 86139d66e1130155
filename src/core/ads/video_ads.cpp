/*
 * Schedules video ads for each placement and shows the first one that is ready. Initialize builds
 * the adapters and subscribes to them, then the preload policy asks either all networks at once or
 * one network, with the next following when it fails. The loading strategy runs the requests as
 * retry loops, and the adapters answer with events that the system logs and mostly passes on with
 * platform and placement. The start of the SDKs is counted separately, by AdInitializationSystem.
 * The tables of platforms, placements and log types are kept here too.
 */
#include "core/ads/video_ads.h"

#include <fmt/format.h>

#include "core/util/retry_system.h"
#include "core/util/text_utility.h"
#include "platform/log.h"

namespace korvel {

const VideoAdPlatform VideoAdPlatform::Tapsell{{1, "tapsell"}}, VideoAdPlatform::Deema{{2, "deema"}},
    VideoAdPlatform::Admob{{3, "admob"}}, VideoAdPlatform::Adivery{{4, "adivery"}},
    VideoAdPlatform::TapsellPlus{{5, "tapsell-plus"}}, VideoAdPlatform::Dummy{{-1, "dummy"}},
    VideoAdPlatform::AdmobeIOS{{6, "admobios"}};

// PlatformName searches this list, so a new platform must be added here as well, or it is reported
// as unknown.
std::vector<VideoAdPlatform> VideoAdPlatform::GetAll() {
    return {Tapsell, Deema, Admob, Adivery, TapsellPlus, Dummy, AdmobeIOS};
}

const TarvoAdUnitType TarvoAdUnitType::FreeCoin{{0, "free coin"}},
    TarvoAdUnitType::SpecialGameplay{{1, "special gameplay"}}, TarvoAdUnitType::DailyReward{{3, "daily reward"}},
    TarvoAdUnitType::GamePlayFreeCoin{{4, "gameplay free coin"}};

// PreLoadBasedVideoAdSystem takes its placements from this list, and one that is left out is not
// preloaded. The numbers are the keys of the adapters' unit ids and have a gap: there is no 2.
std::vector<TarvoAdUnitType> TarvoAdUnitType::GetAll() {
    return {FreeCoin, SpecialGameplay, DailyReward, GamePlayFreeCoin};
}

const AdLogType AdLogType::Info{{0, "INFO"}, "43ee8b"}, AdLogType::Error{{1, "ERROR"}, "ee2266"};

std::vector<AdLogType> AdLogType::GetAll() {
    return {Info, Error};
}

std::string AdLog::Format(const AdLogType& logType, std::string_view title, std::string_view message) {
    constexpr auto kCategoryColor = "00b4d8", kTitleColor = "ffb703";
    return fmt::format("{} {} {} {}",
                       TextUtility::GetColorRichText(TextUtility::GetBoldRichText("[AD]"), kCategoryColor),
                       TextUtility::GetColorRichText(fmt::format("[{}]", logType.Name), logType.Color),
                       TextUtility::GetColorRichText(fmt::format("<<{}>>", title), kTitleColor), message);
}

void AdLog::Log(const AdLogType& logType, std::string_view title, std::string_view message) const {
    // The text is passed as an argument and not as the format, because a network's error message
    // may contain braces.
    Log::Info("{}", Format(logType, title, message));
}

std::string PlatformName(int platformType) {
    // Falls back to a text with the number instead of throwing, since callers use it to word
    // warnings about platforms they do not know.
    for (const VideoAdPlatform& platform : VideoAdPlatform::GetAll()) {
        if (platform.Value == platformType) return platform.ToString();
    }
    return fmt::format("unknown platform {}", platformType);
}

void AdInitializer::RaiseInitializedEvent() {
    _isInitialized = true;
    Initialized(*this);
}

void AdInitializationSystem::Initialize(const std::vector<AppIdData>& appIds) {
    // Reports of an earlier round, from a network that was slow to start, count for that round alone.
    const int round = ++_round;
    _cnt = 0;
    // The full count is set before any network starts, because some report inside Initialize.
    // Counting them as they are made would let the first of three look like the last. With three
    // ids the event comes when _cnt reaches 3; with no ids no report comes, and so no event.
    _adInitializerCount = static_cast<int>(appIds.size());
    _initializers.clear();
    for (const AppIdData& appId : appIds) {
        auto initializer = _adInitializerFactory.Create(appId.Type);
        _initializers.push_back(initializer);
        // A network that tells twice of its start counts once.
        initializer->Initialized.Add(*this, [this, round, reported = false](AdInitializer&) mutable {
            if (round != _round || std::exchange(reported, true)) return;
            if (++_cnt != _adInitializerCount || _isInitialized) return;
            // Not reset by a later round, so Initialized is raised at most once by this system.
            _isInitialized = true;
            Initialized();
        });
        // Called after the handler is added, since Adivery's and Deema's initializers raise their
        // event within this call.
        initializer->Initialize(appId.AppId);
    }
}

bool VideoAdvertisement::TryShow(AdUnitType adUnitType) {
    if (!IsLoaded(adUnitType)) return false;
    Show(adUnitType);
    return true;
}

std::string VideoAdvertisement::PlatformNameOrEmpty() const {
    const auto platform = Platform();
    return platform ? platform->ToString() : std::string();
}

const std::string& VideoAdvertisement::UnitId(AdUnitType adUnitType) const {
    const auto found = AdUnitIds.find(adUnitType.Value);
    // A placement without a unit is an exception here and not an empty id, so that no SDK is asked
    // for a nameless unit. The returned reference points into AdUnitIds and lasts as long as its
    // entry.
    if (found == AdUnitIds.end()) {
        throw std::out_of_range(fmt::format("{} has no unit for {}", PlatformNameOrEmpty(), adUnitType.Name));
    }
    return found->second;
}

VideoAdRetryLoadingStrategy::~VideoAdRetryLoadingStrategy() {
    // Loops still waiting share this token source, and cancelling it keeps them from going on
    // after the strategy is gone.
    _cts.Cancel();
}

namespace {

// A coroutine of its own, so that what it needs lives in its frame rather than in a lambda that may be gone.
Task<> LoadOnce(Ref<VideoAdvertisement> target, AdUnitType adUnitType) {
    // A failed request is logged and swallowed, so that the attempt ends normally and the
    // exception does not leave through the task into the retry loop.
    try {
        Log::Info("Retry loading video ad: {}, {}", target->PlatformNameOrEmpty(), adUnitType.Name);
        target->RequestToLoadAd(adUnitType);
    } catch (const std::exception& error) {
        Log::Warning("Loading a video ad failed: {}", error.what());
    }
    // Makes this a coroutine although it awaits nothing. The task is done once the request is
    // made; whether an ad came is seen later through IsLoaded.
    co_return;
}

}  // namespace

// The server's delay reads as a wait of that length would: -1 waits until loading is cancelled, so it never asks, and
// any other negative one cannot be waited and ends the loop before its first request.
void VideoAdRetryLoadingStrategy::Load(VideoAdvertisement& adapter, AdUnitType adUnitType,
                                       const AdPlatformSetting& setting) {
    if (setting.InitialDelay < 0) {
        if (setting.InitialDelay != -1) {
            Log::Warning("Video ads are not loaded with a delay of {} ms", setting.InitialDelay);
        }
        return;
    }
    RetrySystem::Schedule schedule{.initialDelayInMilliSeconds = std::chrono::milliseconds(setting.InitialDelay),
                                   .isEndless = setting.IsEndless};
    for (int interval : setting.Intervals) schedule.intervalInMilliSeconds.emplace_back(interval);
    // The loop may outlast the adapter, so it holds a Ref. The condition below is true while the
    // adapter exists and has no ad for the placement, and turns false once either changes.
    Ref<VideoAdvertisement> target(&adapter);
    Run(RetrySystem::Retry(
        [target, adUnitType] [[clang::coro_wrapper]] () -> Task<> { return LoadOnce(target, adUnitType); },
        [target, adUnitType] { return target && !target->IsLoaded(adUnitType); }, std::move(schedule), _cts));
}

void VideoAdRetryLoadingStrategy::Cancel() {
    // The old source stops the running loops, and a new one takes its place so that later calls of
    // Load are not cancelled from the start.
    CancellationTokenGenerator::CancelAndCreateNew(_cts);
}

namespace {
IVideoAdSystem* videoAdSystem = nullptr;
}

IVideoAdSystem* IVideoAdSystem::Instance() {
    return videoAdSystem;
}
void IVideoAdSystem::SetInstance(IVideoAdSystem* system) {
    videoAdSystem = system;
}

PreLoadBasedVideoAdSystem::PreLoadBasedVideoAdSystem(IVideoAdFactory& adFactory,
                                                     IVideoAdLoadingStrategy& loadingStrategy)
    : _adFactory(adFactory), _videoAdLoadingStrategy(loadingStrategy), _adUnitTypes(TarvoAdUnitType::GetAll()) {}

void PreLoadBasedVideoAdSystem::Initialize(const std::vector<VideoAdUnitData>& units, AdPlatformSetting setting,
                                           AdPlatformInitializationType type) {
    _adPlatformSetting = std::move(setting);
    _adPlatformInitializationType = type;
    _isInitialized = true;
    try {
        // Built in a local list, so that a factory that throws on one row leaves the earlier
        // adapters in place. The settings and _isInitialized have been set by then and stay so.
        std::vector<std::unique_ptr<VideoAdvertisement>> advertisements;
        for (const VideoAdUnitData& entry : units) advertisements.push_back(_adFactory.Create(entry));
        _advertisements = std::move(advertisements);
        // Handlers come before the first requests, because a request can fail on the spot, as
        // Deema's does when its video cannot be built, and that failure may have to open the next
        // network.
        for (const auto& adapter : _advertisements) Subscribe(*adapter);
        ApplyPreloadPolicy();
        _logType.LogInfo("Initialize", "PreLoadBasedVideoAdSystem is initialized");
    } catch (const std::exception& error) {
        Log::Warning("Exception when initializing VideoAdSystem: {}", error.what());
    }
}

std::string PreLoadBasedVideoAdSystem::Describe(const VideoAdvertisement& adapter, AdUnitType adUnitType) const {
    return fmt::format("{}, {}", adapter.PlatformNameOrEmpty(), adUnitType.Name);
}

// An adapter without a platform raises nothing, so each handler may name the one it hears.
void PreLoadBasedVideoAdSystem::Subscribe(VideoAdvertisement& adapter) {
    adapter.Loaded.Add(
        *this, [this](VideoAdvertisement& ad, AdUnitType unit) { _logType.LogInfo("OnLoaded", Describe(ad, unit)); });
    adapter.PlayerEarnedReward.Add(*this, [this](VideoAdvertisement& ad, AdUnitType unit) {
        _logType.LogInfo("OnPlayerEarnedReward", Describe(ad, unit));
        // A watched ad is used up, so the placement's next load is scheduled first and the reward
        // is passed on after that.
        _videoAdLoadingStrategy.Load(ad, unit, _adPlatformSetting);
        PlayerEarnedReward(*ad.Platform(), unit);
    });
    adapter.Showing.Add(*this, [this](VideoAdvertisement& ad, AdUnitType unit) {
        _logType.LogInfo("OnShowing", Describe(ad, unit));
        Showing(*ad.Platform(), unit);
    });
    adapter.Closed.Add(*this, [this](VideoAdvertisement& ad, AdUnitType unit) {
        _logType.LogInfo("OnClosed", Describe(ad, unit));
        Closed(*ad.Platform(), unit);
    });
    adapter.FailedToShow.Add(*this, [this](VideoAdvertisement& ad, const AdErrorEventArgs& args) {
        _logType.Log(AdLogType::Error, "OnFailedToShow",
                     fmt::format("{}, {}", Describe(ad, args.AdUnitType), args.Message));
        if (_adPlatformInitializationType == AdPlatformInitializationType::Lazy) LoadNextVideoAdPlatform(ad);
        FailedToShow(*ad.Platform(), args);
    });
    adapter.FailedToLoad.Add(*this, [this](VideoAdvertisement& ad, const AdErrorEventArgs& args) {
        _logType.Log(AdLogType::Error, "OnFailedToLoad",
                     fmt::format("{}, {}", Describe(ad, args.AdUnitType), args.Message));
        // A failed load is not passed on to the system's listeners. They hear FailedToLoad from
        // Show, when no network has an ad for the player.
        if (_adPlatformInitializationType == AdPlatformInitializationType::Lazy) LoadNextVideoAdPlatform(ad);
    });
}

void PreLoadBasedVideoAdSystem::ApplyPreloadPolicy() {
    if (!_isInitialized) return;
    if (_adPlatformInitializationType == AdPlatformInitializationType::Eager) {
        // All networks count as opened, so LoadNextVideoAdPlatform finds none left to open.
        _lastInitializedAdPlatformIdx = static_cast<int>(_advertisements.size()) - 1;
        for (std::size_t i = 0; i < _advertisements.size(); ++i) LoadAllPlacements(i);
        return;
    }
    // A network without a platform never loads nor fails, so it would hold back every network behind it.
    _lastInitializedAdPlatformIdx = 0;
    // Moves to the first network that has a platform but stops at the last entry: with null,
    // Admob, Deema it starts at index 1, and with two nulls it also ends at 1. An empty list
    // leaves the index at 0, which LoadAllPlacements turns away.
    while (_lastInitializedAdPlatformIdx + 1 < static_cast<int>(_advertisements.size()) &&
           !_advertisements[_lastInitializedAdPlatformIdx]->Platform()) {
        ++_lastInitializedAdPlatformIdx;
    }
    LoadAllPlacements(_lastInitializedAdPlatformIdx);
}

void PreLoadBasedVideoAdSystem::LoadAllPlacements(std::size_t platformIndex) {
    if (platformIndex >= _advertisements.size()) return;
    for (AdUnitType unit : _adUnitTypes) {
        _videoAdLoadingStrategy.Load(*_advertisements[platformIndex], unit, _adPlatformSetting);
    }
}

void PreLoadBasedVideoAdSystem::LoadNextVideoAdPlatform(const VideoAdvertisement& failing) {
    int index = -1;
    for (std::size_t i = 0; i < _advertisements.size(); ++i) {
        if (_advertisements[i]->Platform() && _advertisements[i]->Platform() == failing.Platform()) {
            index = static_cast<int>(i);
            break;
        }
    }
    const int last = static_cast<int>(_advertisements.size()) - 1;
    // Only the newest opened network may open another. With Deema, Admob, Adivery and index 0
    // opened, a failure of Deema opens Admob at 1. When Deema fails again, 1 >= 0 + 1 returns, so
    // its other placements and retries do not open the rest. A failure of Admob then opens Adivery
    // at 2.
    if (_lastInitializedAdPlatformIdx >= last || _lastInitializedAdPlatformIdx >= index + 1) return;
    ++_lastInitializedAdPlatformIdx;
    // Adapters without a platform are skipped, as in ApplyPreloadPolicy, because they raise no
    // failure that would move the chain on.
    while (_lastInitializedAdPlatformIdx < last && !_advertisements[_lastInitializedAdPlatformIdx]->Platform()) {
        ++_lastInitializedAdPlatformIdx;
    }
    LoadAllPlacements(_lastInitializedAdPlatformIdx);
}

bool PreLoadBasedVideoAdSystem::IsReadyToShow(AdUnitType adUnitType) {
    if (!_isInitialized) return false;
    for (const auto& adapter : _advertisements) {
        if (adapter->IsLoaded(adUnitType)) return true;
    }
    return false;
}

void PreLoadBasedVideoAdSystem::Show(AdUnitType adUnitType) {
    if (!_isInitialized) return;
    // The order of the server's units is the order of preference: the first adapter with a loaded
    // ad shows it, and the others keep theirs.
    for (const auto& adapter : _advertisements) {
        if (adapter->TryShow(adUnitType)) {
            return _logType.LogInfo("Show", fmt::format("Show Video Ad - Platform: {}, AdUnitType: {}",
                                                        adapter->PlatformNameOrEmpty(), adUnitType.Name));
        }
    }
    FailedToLoad(AdErrorEventArgs{"", adUnitType});
    _logType.LogInfo("Show", fmt::format("Failed to Load,  AdUnitType: {}", adUnitType.Name));
}

void PreLoadBasedVideoAdSystem::Cancel() {
    // Stops the waiting requests only. Ads that are already loaded can still be shown.
    _videoAdLoadingStrategy.Cancel();
}

void VideoAdLoadingHandler::Start() {
    // Loading rests while this handler's object exists, and OnDestroy starts it again.
    if (auto* system = IVideoAdSystem::Instance()) system->Cancel();
}

void VideoAdLoadingHandler::OnDestroy() {
    // Applies the whole policy again, so lazy loading starts over from the first network with a
    // platform. Nothing is started while the game is quitting.
    if (auto* system = IVideoAdSystem::Instance(); system && !_quitting) system->ApplyPreloadPolicy();
}

}  // namespace korvel
