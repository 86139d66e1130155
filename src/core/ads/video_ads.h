// Rewarded videos: the ad networks and placements, the adapters over the networks, and the system that keeps every
// placement preloaded on the server's schedule and shows it on the first network that has it ready.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/cancellation.h"
#include "core/util/enumeration.h"
#include "core/util/job_queue.h"
#include "engine/component.h"
#include "engine/event.h"

namespace korvel {

struct VideoAdPlatform : Enumeration<VideoAdPlatform> {
    static constexpr auto kTypeName = "VideoAdPlatform";
    static const VideoAdPlatform Tapsell, Deema, Admob, Adivery, TapsellPlus, Dummy, AdmobeIOS;
    static std::vector<VideoAdPlatform> GetAll();
};

// The game's placements; the value keys the server's ad units and travels as "adRewardType". There is no 2.
struct TarvoAdUnitType : Enumeration<TarvoAdUnitType> {
    static constexpr auto kTypeName = "TarvoAdUnitType";
    static const TarvoAdUnitType FreeCoin, SpecialGameplay, DailyReward, GamePlayFreeCoin;
    static std::vector<TarvoAdUnitType> GetAll();
};
using AdUnitType = TarvoAdUnitType;

enum class AdPlatformInitializationType { Eager, Lazy };

struct AdPlatformSetting {
    int InitialDelay = 0;  // milliseconds
    std::vector<int> Intervals;
    bool IsEndless = false;
};

using AdUnitIds = std::map<int, std::string>;

struct AdvertisementUnit {
    int Type = 0;
    std::string UnitId;
};

struct VideoAdUnitData {
    int Type = 0;
    std::vector<AdvertisementUnit> UnitIds;
};

struct AppIdData {
    int Type = 0;
    std::string AppId;
};

// A network that cannot start without its application's id.
struct InvalidAppIdException : std::invalid_argument {
    InvalidAppIdException() : std::invalid_argument("App id is invalid (null or empty)") {}
};

struct AdErrorEventArgs {
    std::string Message;
    TarvoAdUnitType AdUnitType;
};

// The rich-text ad log of the video-ad system.
struct AdLogType : Enumeration<AdLogType> {
    static constexpr auto kTypeName = "AdLogType";
    std::string_view Color;
    static const AdLogType Info, Error;
    static std::vector<AdLogType> GetAll();
};

class AdLog {
public:
    static std::string Format(const AdLogType& logType, std::string_view title, std::string_view message);
    void Log(const AdLogType& logType, std::string_view title, std::string_view message) const;
    void LogInfo(std::string_view title, std::string_view message) const { Log(AdLogType::Info, title, message); }
};

// The name of a platform number in log texts; an unknown number is named by itself.
std::string PlatformName(int platformType);

// One ad network's SDK start.
class AdInitializer : public Object {
public:
    Event<AdInitializer&> Initialized;
    bool IsInitialized() const { return _isInitialized; }
    virtual void Initialize(const std::string& appId) = 0;

protected:
    void RaiseInitializedEvent();

private:
    bool _isInitialized = false;
};

class NullAdInitializer final : public AdInitializer {
public:
    void Initialize(const std::string&) override { RaiseInitializedEvent(); }
};

class IAdInitializerFactory {
public:
    virtual ~IAdInitializerFactory() = default;
    virtual std::shared_ptr<AdInitializer> Create(int platformType) = 0;
};

// Tells when every network of the latest list has started.
class AdInitializationSystem : public Object {
public:
    explicit AdInitializationSystem(IAdInitializerFactory& factory) : _adInitializerFactory(factory) {}

    Event<> Initialized;
    bool IsInitialized() const { return _isInitialized; }
    // Counts afresh, each network once: a network that failed or never reported in an earlier call is not counted now.
    void Initialize(const std::vector<AppIdData>& appIds);

private:
    IAdInitializerFactory& _adInitializerFactory;
    std::vector<std::shared_ptr<AdInitializer>> _initializers;
    int _cnt = 0;
    int _adInitializerCount = 0;
    int _round = 0;
    bool _isInitialized = false;
};

// One ad network behind the four operations that the system needs.
class VideoAdvertisement : public Object {
public:
    // The networks answer from threads of their own, which hand their answers to the job queue: it is made here, on
    // the main thread, before any of them can ask for it.
    explicit VideoAdvertisement(korvel::AdUnitIds adUnitIds) : AdUnitIds(std::move(adUnitIds)) { JobQueue::Instance(); }

    Event<VideoAdvertisement&, AdUnitType> Loaded, Showing, PlayerEarnedReward, Closed;
    Event<VideoAdvertisement&, const AdErrorEventArgs&> FailedToLoad, FailedToShow;

    // None for a network that the client cannot show.
    virtual std::optional<VideoAdPlatform> Platform() const = 0;
    virtual bool IsLoaded(AdUnitType adUnitType) = 0;
    virtual void RequestToLoadAd(AdUnitType adUnitType) = 0;
    virtual void Show(AdUnitType adUnitType) = 0;
    bool TryShow(AdUnitType adUnitType);

    std::string PlatformNameOrEmpty() const;

    const korvel::AdUnitIds AdUnitIds;

protected:
    // Throws for a placement that this network has no unit for.
    const std::string& UnitId(AdUnitType adUnitType) const;
};

class NullAdvertisement final : public VideoAdvertisement {
public:
    explicit NullAdvertisement(korvel::AdUnitIds adUnitIds = {}) : VideoAdvertisement(std::move(adUnitIds)) {}
    std::optional<VideoAdPlatform> Platform() const override { return std::nullopt; }
    bool IsLoaded(AdUnitType) override { return false; }
    void RequestToLoadAd(AdUnitType) override {}
    void Show(AdUnitType) override {}
};

class IVideoAdFactory {
public:
    virtual ~IVideoAdFactory() = default;
    virtual std::unique_ptr<VideoAdvertisement> Create(const VideoAdUnitData& units) = 0;
};

class IVideoAdLoadingStrategy {
public:
    virtual ~IVideoAdLoadingStrategy() = default;
    virtual void Load(VideoAdvertisement& adapter, AdUnitType adUnitType, const AdPlatformSetting& setting) = 0;
    virtual void Cancel() = 0;
};

// Retries a load on the server's schedule until the placement is loaded; the loops end with this strategy.
class VideoAdRetryLoadingStrategy final : public Object, public IVideoAdLoadingStrategy {
public:
    ~VideoAdRetryLoadingStrategy() override;
    void Load(VideoAdvertisement& adapter, AdUnitType adUnitType, const AdPlatformSetting& setting) override;
    void Cancel() override;

private:
    CancellationToken _cts;
};

class IVideoAdSystem {
public:
    virtual ~IVideoAdSystem() = default;
    virtual bool IsInitialized() const = 0;
    Event<const AdErrorEventArgs&> FailedToLoad;
    Event<VideoAdPlatform, const AdErrorEventArgs&> FailedToShow;
    Event<VideoAdPlatform, AdUnitType> Closed, PlayerEarnedReward;
    virtual void Initialize(const std::vector<VideoAdUnitData>& units, AdPlatformSetting setting,
                            AdPlatformInitializationType type) = 0;
    virtual bool IsReadyToShow(AdUnitType adUnitType) = 0;
    virtual void Show(AdUnitType adUnitType) = 0;
    virtual void Cancel() = 0;
    virtual void ApplyPreloadPolicy() = 0;

    // The one system of the run, which the application makes; empty before.
    static IVideoAdSystem* Instance();
    static void SetInstance(IVideoAdSystem* system);
};

class PreLoadBasedVideoAdSystem final : public Object, public IVideoAdSystem {
public:
    PreLoadBasedVideoAdSystem(IVideoAdFactory& adFactory, IVideoAdLoadingStrategy& loadingStrategy);

    Event<VideoAdPlatform, AdUnitType> Showing;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const std::vector<VideoAdUnitData>& units, AdPlatformSetting setting,
                    AdPlatformInitializationType type) override;
    bool IsReadyToShow(AdUnitType adUnitType) override;
    void Show(AdUnitType adUnitType) override;
    void Cancel() override;
    void ApplyPreloadPolicy() override;

    int LastInitializedAdPlatformIdx() const { return _lastInitializedAdPlatformIdx; }

private:
    void LoadAllPlacements(std::size_t platformIndex);
    void LoadNextVideoAdPlatform(const VideoAdvertisement& failing);
    void Subscribe(VideoAdvertisement& adapter);
    std::string Describe(const VideoAdvertisement& adapter, AdUnitType adUnitType) const;

    IVideoAdFactory& _adFactory;
    IVideoAdLoadingStrategy& _videoAdLoadingStrategy;
    std::vector<AdUnitType> _adUnitTypes;
    AdLog _logType;
    std::vector<std::unique_ptr<VideoAdvertisement>> _advertisements;
    int _lastInitializedAdPlatformIdx = 0;
    AdPlatformSetting _adPlatformSetting;
    AdPlatformInitializationType _adPlatformInitializationType = AdPlatformInitializationType::Lazy;
    bool _isInitialized = false;
};

// Pauses ad loading while its scene is open.
class VideoAdLoadingHandler final : public Component {
public:
    void Start() override;
    void OnApplicationQuit() override { _quitting = true; }
    void OnDestroy() override;

private:
    bool _quitting = false;
};

}  // namespace korvel
