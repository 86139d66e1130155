// Native banners: an ad whose parts the game lays out in a panel of its own. A factory makes the one banner of the
// server's first banner units, for the networks registered in it; the system turns that banner's callbacks into loaded
// and failed events for the scenes that show it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/video_ads.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace korvel {

// One platform's banner units.
struct BannerUnitData {
    int Type = 0;
    std::vector<AdvertisementUnit> UnitIds;
};

// A loaded banner's content; a picture may be missing.
struct NativeBannerData {
    Sprite IconTexture, LandscapeMainTexture, PortraitMainTexture;
    std::string Title, Description, CallToActionText;
    std::function<void()> AdClicked;
};

// The view's parts, handed to the network so that it may track them; the call to action may be missing.
struct NativeBannerElement {
    Ref<Node> Host, IconImage, MainImage, Title, Description, CallToActionText;
};

// One network's native banner. Its events come on the main thread.
class NativeBanner : public Object {
public:
    Event<> Loaded, FailedToShow;
    Event<const std::string&> FailedToLoad;
    Event<const NativeBannerData&> ReadyToShow;

    virtual void Request(const NativeBannerElement& element) = 0;
    // Has the network prepare a loaded banner's content.
    virtual void Show() = 0;

protected:
    void RaiseFailedToLoadEvent(const std::string& message) { FailedToLoad(message); }
    void RaiseFailedToShowEvent() { FailedToShow(); }
};

// What every platform gets that no network is registered for: nothing ever shows.
class NullNativeBanner final : public NativeBanner {
public:
    static constexpr auto kMessage = "Null pattern (Empty Banner)";
    void Request(const NativeBannerElement&) override { RaiseFailedToLoadEvent(kMessage); }
    void Show() override { RaiseFailedToShowEvent(); }
};

class INativeBannerFactory {
public:
    virtual ~INativeBannerFactory() = default;
    virtual std::unique_ptr<NativeBanner> Create(const BannerUnitData* unit) = 0;
};

// Made empty: a network is added by registering it, and the application registers the desktop's test network only
// when its settings say so.
class NativeBannerFactory final : public INativeBannerFactory {
public:
    using Maker = std::function<std::unique_ptr<NativeBanner>(const std::string& unitId)>;

    void Register(int platformType, Maker maker) { _dictionary[platformType] = std::move(maker); }
    // None, or a unit without ids, gets the empty banner, and so does a platform that nobody registered.
    std::unique_ptr<NativeBanner> Create(const BannerUnitData* unit) override;

private:
    std::map<int, Maker> _dictionary;
};

class INativeBannerSystem {
public:
    virtual ~INativeBannerSystem() = default;

    Event<> Initialized;
    Event<const NativeBannerData&> Loaded;
    Event<const std::string&> LoadingFailed;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Initialize(const std::vector<BannerUnitData>& units) = 0;
    virtual void Request(const NativeBannerElement& element) = 0;
    virtual void Hide() = 0;

    // The one system of the run, which the application makes; empty before.
    static INativeBannerSystem* Instance();
    static void SetInstance(INativeBannerSystem* system);
};

// Owns the one banner of the run.
class NativeBannerSystem final : public Object, public INativeBannerSystem {
public:
    static constexpr auto kFailedToShow = "[AD] Banner, Failed to show";

    explicit NativeBannerSystem(INativeBannerFactory& bannerFactory) : _bannerFactory(bannerFactory) {}

    bool IsInitialized() const override { return _isInitialized; }
    bool IsLoaded() const override { return _isLoaded; }
    // Takes the first platform that has units.
    void Initialize(const std::vector<BannerUnitData>& units) override;
    void Request(const NativeBannerElement& element) override;
    void Hide() override {}

private:
    void OnReadyToShow(const NativeBannerData& data);
    void RaiseLoadingFailedEvent(const std::string& message);

    INativeBannerFactory& _bannerFactory;
    std::unique_ptr<NativeBanner> _banner;
    bool _isInitialized = false;
    bool _isLoaded = false;
};

}  // namespace korvel
