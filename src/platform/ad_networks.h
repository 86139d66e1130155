// The phone's rewarded-video and native-ad networks as the ad adapters see them: just the calls and callbacks that
// they use. On the desktop one test network stands behind all of them; it fills, fails to load or fails to show as it
// is set, and shows its videos on a presenter that the application hands in.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace korvel::platform {

// Where a network's callbacks run: in a window on a thread of the network's own, under test when the test says.
using AdCallbackExecutor = std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)>;

class AdmobRewardedAd {
public:
    virtual ~AdmobRewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show(std::function<void()> onUserEarnedReward) = 0;

    std::function<void()> OnAdFullScreenContentOpened, OnAdFullScreenContentClosed, OnAdImpressionRecorded, OnAdClicked,
        OnAdPaid;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
};

struct AdmobRequestConfiguration {
    std::vector<std::string> testDeviceIds;  // devices that are served test ads
};

class AdmobSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdmobRewardedAd> ad, const std::string& error)>;

    virtual ~AdmobSdk() = default;
    // On iOS the game pauses while an ad is on screen.
    virtual void SetIOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(AdmobRequestConfiguration configuration) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void LoadRewardedAd(const std::string& unitId, LoadCallback onLoaded) = 0;
    // What the mediation network may do with the player's data.
    virtual void SetMediationConsentNonBehavioral() = 0;
};

// Every listener hears the events of every placement.
struct AdiveryListener {
    std::function<void(const std::string& reason)> onError;
    std::function<void(const std::string& placementId)> onRewardedAdLoaded;
    std::function<void(const std::string& placementId, bool isRewarded)> onRewardedAdClosed;
};

class AdiverySdk {
public:
    virtual ~AdiverySdk() = default;
    virtual void Configure(const std::string& appId) = 0;
    virtual void PrepareRewardedAd(const std::string& placementId) = 0;
    virtual bool IsLoaded(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void AddListener(std::shared_ptr<AdiveryListener> listener) = 0;
    virtual void RemoveListener(const std::shared_ptr<AdiveryListener>& listener) = 0;
};

struct DeemaVideoSettings {
    std::string placementId;
    bool preloadDisabled = false;
    std::string leaveDialogTitle, leaveDialogDescription;  // asked when the player leaves a video early
    std::function<void(bool completed)> onComplete;
    std::function<void(const std::string& error)> onError;
    std::function<void()> onReady, onDismiss, onPlayRequestCancelled;
};

class DeemaVideo {
public:
    virtual ~DeemaVideo() = default;
    virtual void Play() = 0;

    bool isLoaded = false;  // kept by its owner
};

class DeemaSdk {
public:
    virtual ~DeemaSdk() = default;
    virtual std::shared_ptr<DeemaVideo> Build(DeemaVideoSettings settings) = 0;
};

// A native ad's parts, which the game lays out itself. The pictures name shipped art.
struct NativeAdContent {
    std::string title, description, callToAction;
    std::string icon, landscapePicture, portraitPicture;
};

class NativeAd {
public:
    virtual ~NativeAd() = default;
    // Hands over the parts, or none when the network cannot show this ad after all.
    virtual void Prepare(std::function<void(std::optional<NativeAdContent>)> onPrepared) = 0;
    // The player tapped the ad: the network takes over.
    virtual void PerformClick() = 0;
};

class NativeAdSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<NativeAd> ad, const std::string& error)>;

    virtual ~NativeAdSdk() = default;
    virtual void LoadNativeAd(const std::string& unitId, LoadCallback onLoaded) = 0;
};

enum class TestAdBehaviour { Fill, FailToLoad, FailToShow };
enum class TestAdOutcome { Watched, Skipped, LeftEarly };

// One ad on screen. The presenter calls `finish` once, on the main thread.
struct TestAdShow {
    std::string network, unitId;
    std::string leaveDialogTitle, leaveDialogDescription;  // empty: Skip needs no confirmation
    std::function<void(TestAdOutcome)> finish;
};

class TestAdNetworks {
public:
    using Presenter = std::function<void(TestAdShow)>;

    // The callbacks of the networks go to `executor`; a new ad fills after `fillDelay`.
    TestAdNetworks(AdCallbackExecutor executor, std::chrono::milliseconds fillDelay);
    ~TestAdNetworks();

    // Runs the callbacks on a thread of the networks' own, each after its delay; those still waiting when the networks
    // end are dropped.
    static AdCallbackExecutor ThreadExecutor();
    // "admob=fail-load,deema=fail-show,adivery=fill,banner=fail-show"; unnamed networks fill.
    void Configure(const std::string& behaviours);

    void SetBehaviour(const std::string& network, TestAdBehaviour behaviour);
    void SetPresenter(Presenter presenter);
    // The native ad's parts, asked for at each load so that they can follow the game's language.
    void SetBannerContent(std::function<NativeAdContent()> content);
    // What a tap on the native ad does in the network's place; called on the main thread.
    void SetBannerClick(std::function<void(const std::string& unitId)> click);

    std::chrono::milliseconds FillDelay() const { return _fillDelay; }

    AdmobSdk& Admob();
    AdiverySdk& Adivery();
    DeemaSdk& Deema();
    NativeAdSdk& NativeAds();

    struct Network;

private:
    friend struct Network;
    TestAdBehaviour BehaviourOf(const std::string& network) const;
    void Present(TestAdShow show) const;
    NativeAdContent BannerContent() const;
    void ClickBanner(const std::string& unitId) const;

    AdCallbackExecutor _executor;
    std::chrono::milliseconds _fillDelay;
    mutable std::mutex _lock;
    std::map<std::string, TestAdBehaviour> _behaviours;
    Presenter _presenter;
    std::function<NativeAdContent()> _bannerContent;
    std::function<void(const std::string&)> _bannerClick;
    std::unique_ptr<AdmobSdk> _admob;
    std::unique_ptr<AdiverySdk> _adivery;
    std::unique_ptr<DeemaSdk> _deema;
    std::unique_ptr<NativeAdSdk> _nativeAds;
};

}  // namespace korvel::platform
