/*
 * Connects three ad networks to the game's video ads, and a network's native ad to its banner. The
 * factories pick an adapter or a starter by the server's platform number, and fall back to a null
 * object with a warning when no SDK is there for it. An SDK callback that concerns an adapter
 * posts a job holding a Ref to it, and the job changes the adapter's state and raises its event on
 * the main thread. The SDKs are borrowed by pointer or reference, so they must outlive the
 * adapters.
 */
#include "core/ads/ad_adapters.h"

#include <fmt/format.h>

#include "core/util/job_queue.h"
#include "platform/log.h"

namespace korvel {
namespace {

// Runs `action` on the main thread, unless its target has gone by then. Called from a network's thread, which only
// copies the reference; an answer that comes once the game has ended is dropped.
template <class T>
void OnMainThread(Ref<T> target, std::function<void(T&)> action) {
    JobQueue::Post([target = std::move(target), action = std::move(action)] {
        if (target) action(*target);
    });
}

// A row that names one placement twice is not the server's to mean either: the list fails as a whole.
AdUnitIds ToUnitIds(const VideoAdUnitData& units) {
    AdUnitIds ids;
    for (const AdvertisementUnit& unit : units.UnitIds) {
        // emplace keeps the first entry and reports false for a repeat: units {0, "a"} and {0,
        // "b"} throw at the second. PreLoadBasedVideoAdSystem::Initialize catches this before it
        // replaces its adapters.
        if (!ids.emplace(unit.Type, unit.UnitId).second) {
            throw std::invalid_argument(
                fmt::format("{} has two units for placement {}", PlatformName(units.Type), unit.Type));
        }
    }
    return ids;
}

}  // namespace

void NetworkNativeBanner::Request(const NativeBannerElement&) {
    // The old ad goes at once, so a Show before the new one arrives reports a failure instead of
    // presenting the old ad.
    _ad.reset();
    // Each load carries its own number. If request 2 starts while 1 is still loading, the answer
    // to 1 finds _request at 2 and is dropped, whether it brings an ad or an error.
    _sdk.LoadNativeAd(_unitId, [target = Ref<NetworkNativeBanner>(this), request = ++_request](
                                   std::shared_ptr<platform::NativeAd> ad, const std::string& error) {
        OnMainThread<NetworkNativeBanner>(target, [=](NetworkNativeBanner& self) {
            if (request != self._request) return;
            if (!ad) return self.RaiseFailedToLoadEvent(error);
            self._ad = ad;
            self.Loaded();
        });
    });
}

void NetworkNativeBanner::Show() {
    if (!_ad) return RaiseFailedToShowEvent();
    _ad->Prepare([target = Ref<NetworkNativeBanner>(this), ad = _ad](std::optional<platform::NativeAdContent> content) {
        OnMainThread<NetworkNativeBanner>(target, [=](NetworkNativeBanner& self) {
            // A Request made during the preparation has reset or replaced _ad, and then this
            // content belongs to an ad that is no longer the banner's.
            if (ad != self._ad) return;
            if (!content) return self.RaiseFailedToShowEvent();
            const auto picture = [](const std::string& name) { return name.empty() ? Sprite() : Sprite(name); };
            // The click handler shares ownership of the ad, so a panel that still shows it can
            // report a click after a later request has dropped _ad.
            self.ReadyToShow({.IconTexture = picture(content->icon),
                              .LandscapeMainTexture = picture(content->landscapePicture),
                              .PortraitMainTexture = picture(content->portraitPicture),
                              .Title = content->title,
                              .Description = content->description,
                              .CallToActionText = content->callToAction,
                              .AdClicked = [ad] { ad->PerformClick(); }});
        });
    });
}

AdiveryAdvertisement::AdiveryAdvertisement(korvel::AdUnitIds adUnitIds, platform::AdiverySdk& sdk)
    : VideoAdvertisement(std::move(adUnitIds)), _sdk(sdk) {}

AdiveryAdvertisement::~AdiveryAdvertisement() {
    // The SDK was given these listeners, so they are taken back here. Jobs that are already queued
    // find their Ref empty and do nothing.
    for (const auto& [unit, listener] : _listenerDictionary) _sdk.RemoveListener(listener);
}

bool AdiveryAdvertisement::IsLoaded(AdUnitType adUnitType) {
    // Looks the unit up directly because UnitId throws: a placement without a unit is simply not
    // loaded.
    const auto found = AdUnitIds.find(adUnitType.Value);
    return found != AdUnitIds.end() && _sdk.IsLoaded(found->second);
}

// Every listener hears every placement, so only the one of the placement on screen speaks.
void AdiveryAdvertisement::RequestToLoadAd(AdUnitType adUnitType) {
    // UnitId throws for a placement without a unit. It runs first, so the listeners are still
    // unchanged when it does.
    _sdk.PrepareRewardedAd(UnitId(adUnitType));
    const auto whenShown = [target = Ref<AdiveryAdvertisement>(this),
                            adUnitType](std::function<void(AdiveryAdvertisement&)> action) {
        OnMainThread<AdiveryAdvertisement>(target, [adUnitType, action](AdiveryAdvertisement& self) {
            // Compared inside the job and not in the SDK's callback, so _currentAdUnitJob is read
            // on the main thread, and with its value at that time.
            if (self._currentAdUnitJob == adUnitType) action(self);
        });
    };
    auto listener = std::make_shared<platform::AdiveryListener>();
    listener->onError = [whenShown, adUnitType](const std::string& reason) {
        whenShown([=](AdiveryAdvertisement& self) { self.FailedToLoad(self, {reason, adUnitType}); });
    };
    listener->onRewardedAdLoaded = [whenShown, adUnitType](const std::string&) {
        whenShown([=](AdiveryAdvertisement& self) { self.Loaded(self, adUnitType); });
    };
    // One callback covers both endings: a rewarded ad raises PlayerEarnedReward alone, any other
    // raises Closed. Admob reports the two separately.
    listener->onRewardedAdClosed = [whenShown, adUnitType](const std::string&, bool isRewarded) {
        whenShown([=](AdiveryAdvertisement& self) {
            isRewarded ? self.PlayerEarnedReward(self, adUnitType) : self.Closed(self, adUnitType);
        });
    };
    // A retry comes here again for the same placement. If the old listener stayed, the SDK would
    // call both and each event would be raised twice.
    if (const auto old = _listenerDictionary.find(adUnitType.Value); old != _listenerDictionary.end()) {
        _sdk.RemoveListener(old->second);
    }
    _sdk.AddListener(listener);
    _listenerDictionary[adUnitType.Value] = listener;
}

void AdiveryAdvertisement::Show(AdUnitType adUnitType) {
    // Set before the SDK is called, so that whatever the ad reports about this showing passes the
    // filter in RequestToLoadAd.
    _currentAdUnitJob = adUnitType;
    _sdk.Show(UnitId(adUnitType));
}

AdmobAdvertisement::AdmobAdvertisement(korvel::AdUnitIds adUnitIds, platform::AdmobSdk& sdk)
    : VideoAdvertisement(std::move(adUnitIds)), _sdk(sdk) {}

bool AdmobAdvertisement::IsLoaded(AdUnitType adUnitType) {
    const auto found = _rewardedAdDictionary.find(adUnitType.Value);
    // The entry stays in the map after its ad has been shown, so being present is not enough and
    // the ad itself is asked.
    return found != _rewardedAdDictionary.end() && found->second->CanShowAd();
}

void AdmobAdvertisement::RequestToLoadAd(AdUnitType adUnitType) {
    _sdk.LoadRewardedAd(
        UnitId(adUnitType), [target = Ref<AdmobAdvertisement>(this), adUnitType](
                                std::shared_ptr<platform::AdmobRewardedAd> ad, const std::string& error) {
            OnMainThread<AdmobAdvertisement>(target, [ad, error, adUnitType](AdmobAdvertisement& self) {
                // A failed load leaves the map as it was, so an ad from an earlier load can still
                // be shown.
                if (!ad) return self.FailedToLoad(self, {error, adUnitType});
                // Wraps an action as a callback for the SDK to call later. It captures a Ref
                // rather than self, because the ad can outlive this job and the adapter.
                const auto later = [target = Ref<AdmobAdvertisement>(&self)](auto action) {
                    return [target, action] { OnMainThread<AdmobAdvertisement>(target, action); };
                };
                ad->OnAdFullScreenContentClosed = later([=](AdmobAdvertisement& a) { a.Closed(a, adUnitType); });
                ad->OnAdFullScreenContentOpened = later([=](AdmobAdvertisement& a) { a.Showing(a, adUnitType); });
                // Opening and impression both raise Showing, so one ad may raise it more than once
                // and handlers must bear the repeat.
                ad->OnAdImpressionRecorded = later([=](AdmobAdvertisement& a) { a.Showing(a, adUnitType); });
                ad->OnAdFullScreenContentFailed = [target = Ref<AdmobAdvertisement>(&self),
                                                   adUnitType](const std::string& e) {
                    OnMainThread<AdmobAdvertisement>(
                        target, [=](AdmobAdvertisement& a) { a.FailedToShow(a, {e, adUnitType}); });
                };
                ad->OnAdClicked = [] { Log::Info("AdmobAdvertisement On Ad Clicked"); };
                ad->OnAdPaid = [] { Log::Info("AdmobAdvertisement On Ad Paid"); };
                // The callbacks are set and the ad is stored before Loaded is raised, so a handler
                // of Loaded already finds the ad and may show it.
                self._rewardedAdDictionary[adUnitType.Value] = ad;
                self.Loaded(self, adUnitType);
            });
        });
    _sdk.SetMediationConsentNonBehavioral();
}

void AdmobAdvertisement::Show(AdUnitType adUnitType) {
    const auto found = _rewardedAdDictionary.find(adUnitType.Value);
    if (found == _rewardedAdDictionary.end()) return;
    // The reward has its own callback here. Closing arrives through OnAdFullScreenContentClosed,
    // so a rewarded ad can raise both events.
    found->second->Show([target = Ref<AdmobAdvertisement>(this), adUnitType] {
        OnMainThread<AdmobAdvertisement>(target, [=](AdmobAdvertisement& a) { a.PlayerEarnedReward(a, adUnitType); });
    });
}

DeemaAdvertisement::DeemaAdvertisement(korvel::AdUnitIds adUnitIds, platform::DeemaSdk& sdk, bool preloadEnabled)
    : VideoAdvertisement(std::move(adUnitIds)), _sdk(sdk), _preloadEnabled(preloadEnabled) {}

bool DeemaAdvertisement::IsLoaded(AdUnitType adUnitType) {
    const auto found = _rewardedAdDictionary.find(adUnitType.Value);
    return found != _rewardedAdDictionary.end() && found->second->isLoaded;
}

// Each job acts on the newest video of its placement.
void DeemaAdvertisement::RequestToLoadAd(AdUnitType adUnitType) try {
    // Finds the video when the job runs. The callbacks could not capture it, since they are part
    // of the settings from which Build makes it. The action gets null when no video is stored for
    // the placement, so it must check before use.
    const auto job = [target = Ref<DeemaAdvertisement>(this),
                      adUnitType](std::function<void(DeemaAdvertisement&, platform::DeemaVideo*)> action) {
        OnMainThread<DeemaAdvertisement>(target, [adUnitType, action](DeemaAdvertisement& self) {
            const auto found = self._rewardedAdDictionary.find(adUnitType.Value);
            action(self, found == self._rewardedAdDictionary.end() ? nullptr : found->second.get());
        });
    };
    platform::DeemaVideoSettings settings{
        .placementId = UnitId(adUnitType),
        .preloadDisabled = !_preloadEnabled,
        .leaveDialogTitle = kLeaveTitle,
        .leaveDialogDescription = kLeaveDescription,
    };
    settings.onReady = [=] {
        job([=](DeemaAdvertisement& self, platform::DeemaVideo* video) {
            self.Loaded(self, adUnitType);
            if (video) video->isLoaded = true;
        });
    };
    // An uncompleted video raises no event here, but it is marked as not loaded either way, since
    // it has been played.
    settings.onComplete = [=](bool completed) {
        job([=](DeemaAdvertisement& self, platform::DeemaVideo* video) {
            if (completed) self.PlayerEarnedReward(self, adUnitType);
            if (video) video->isLoaded = false;
        });
    };
    settings.onError = [=](const std::string& error) {
        job([=](DeemaAdvertisement& self, platform::DeemaVideo* video) {
            self.FailedToLoad(self, {error, adUnitType});
            if (video) video->isLoaded = false;
        });
    };
    settings.onDismiss = [=] {
        job([=](DeemaAdvertisement& self, platform::DeemaVideo*) { self.FailedToShow(self, {"", adUnitType}); });
    };
    settings.onPlayRequestCancelled = [=] {
        job([=](DeemaAdvertisement& self, platform::DeemaVideo*) { self.Closed(self, adUnitType); });
    };
    _rewardedAdDictionary[adUnitType.Value] = _sdk.Build(std::move(settings));
} catch (const std::exception& error) {
    // This handler covers the whole body, including UnitId's exception for a placement without a
    // unit. It raises the event directly and not through the queue, so handlers run inside the
    // request. The exception then goes on to the caller; LoadOnce, which the retry strategy uses,
    // catches it.
    FailedToLoad(*this, {error.what(), adUnitType});
    Log::Warning("Deema could not build a video: {}", error.what());
    throw;
}

void DeemaAdvertisement::Show(AdUnitType adUnitType) {
    if (const auto found = _rewardedAdDictionary.find(adUnitType.Value); found != _rewardedAdDictionary.end()) {
        found->second->Play();
    }
}

namespace {

// Refers to the factory's own AdNetworkSdks instead of copying it, so the AdInitializerFactory
// must outlive the initializers it makes.
class AdmobInitializer final : public AdInitializer {
public:
    explicit AdmobInitializer(const AdNetworkSdks& sdks) : _sdks(sdks) {}
    void Initialize(const std::string&) override {
        _sdks.admob->SetIOSAppPauseOnBackground(true);
        _sdks.admob->SetRequestConfiguration({.testDeviceIds = _sdks.admobTestDeviceIds});
        JobQueue::Instance();  // made on the main thread, before the network's own thread hands its answer to it
        // The answer may come late. If a new round of AdInitializationSystem has let go of this
        // initializer by then, the Ref is empty and the answer is dropped.
        _sdks.admob->Initialize([target = Ref<AdmobInitializer>(this)] {
            OnMainThread<AdmobInitializer>(target, [](AdmobInitializer& self) { self.RaiseInitializedEvent(); });
        });
    }

private:
    const AdNetworkSdks& _sdks;
};

class AdiveryInitializer final : public AdInitializer {
public:
    explicit AdiveryInitializer(platform::AdiverySdk& sdk) : _sdk(sdk) {}
    void Initialize(const std::string& appId) override {
        // An id that is empty or only spaces, tabs and line breaks has no other character to find,
        // so "" and " \n" both throw before the SDK sees them.
        if (appId.find_first_not_of(" \t\r\n") == std::string::npos) {
            throw InvalidAppIdException();
        }
        _sdk.Configure(appId);
        // Raised inside Initialize, so a listener has to be added before the call or it misses the
        // event.
        RaiseInitializedEvent();
    }

private:
    platform::AdiverySdk& _sdk;
};

// The Deema SDK starts by itself.
class DeemaInitializer final : public AdInitializer {
public:
    void Initialize(const std::string&) override { RaiseInitializedEvent(); }
};

}  // namespace

std::shared_ptr<AdInitializer> AdInitializerFactory::Create(int platformType) {
    // The number and the SDK must both be there: the Admob number with a null admob pointer falls
    // through to the warning and the null initializer. The caller gets an object in each case and
    // need not check for null.
    if (platformType == VideoAdPlatform::Deema.Value && _sdks.deema) return std::make_shared<DeemaInitializer>();
    if (platformType == VideoAdPlatform::Admob.Value && _sdks.admob) return std::make_shared<AdmobInitializer>(_sdks);
    if (platformType == VideoAdPlatform::Adivery.Value && _sdks.adivery) {
        return std::make_shared<AdiveryInitializer>(*_sdks.adivery);
    }
    Log::Warning("AdInitializer, {} does not exist", PlatformName(platformType));
    return std::make_shared<NullAdInitializer>();
}

std::unique_ptr<VideoAdvertisement> AndroidVideoAdFactory::Create(const VideoAdUnitData& units) {
    // Done before the platform is chosen, so a repeated placement throws even for a platform that
    // would only get the null adapter.
    AdUnitIds ids = ToUnitIds(units);
    if (units.Type == VideoAdPlatform::Deema.Value && _sdks.deema) {
        return std::make_unique<DeemaAdvertisement>(std::move(ids), *_sdks.deema, true);
    }
    if (units.Type == VideoAdPlatform::Admob.Value && _sdks.admob) {
        return std::make_unique<AdmobAdvertisement>(std::move(ids), *_sdks.admob);
    }
    if (units.Type == VideoAdPlatform::Adivery.Value && _sdks.adivery) {
        return std::make_unique<AdiveryAdvertisement>(std::move(ids), *_sdks.adivery);
    }
    Log::Warning("VideoAdvertisement, {} does not exist", PlatformName(units.Type));
    return std::make_unique<NullAdvertisement>(std::move(ids));
}

}  // namespace korvel
