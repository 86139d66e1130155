/*
 * Picks one native banner from the server's rows and passes its results to the scenes. A request
 * goes to the banner; once loaded, it is told to prepare its content, and only then does the
 * system raise its own Loaded. A failure at either step ends in LoadingFailed.
 */
#include "core/ads/native_banners.h"

#include <algorithm>

#include "platform/log.h"

namespace korvel {
namespace {

INativeBannerSystem* nativeBannerSystem = nullptr;

}  // namespace

INativeBannerSystem* INativeBannerSystem::Instance() {
    return nativeBannerSystem;
}
void INativeBannerSystem::SetInstance(INativeBannerSystem* system) {
    nativeBannerSystem = system;
}

// A platform number that names no platform is told by its number, so that the warning itself cannot fail.
std::unique_ptr<NativeBanner> NativeBannerFactory::Create(const BannerUnitData* unit) {
    if (!unit || unit->UnitIds.empty()) {
        Log::Warning("Banner, there is no banner ad platform");
    } else if (const auto maker = _dictionary.find(unit->Type); maker != _dictionary.end()) {
        // Only the first unit id of the row is used.
        return maker->second(unit->UnitIds.front().UnitId);
    } else {
        Log::Warning("Banner, {} does not exist", PlatformName(unit->Type));
    }
    return std::make_unique<NullNativeBanner>();
}

void NativeBannerSystem::Initialize(const std::vector<BannerUnitData>& units) {
    // Rows without ids are passed over: if the first has none and the second has one, the second
    // decides the platform. With no such row the factory gets null and makes the empty banner.
    const auto unit = std::ranges::find_if(units, [](const BannerUnitData& row) { return !row.UnitIds.empty(); });
    _banner = _bannerFactory.Create(unit == units.end() ? nullptr : &*unit);
    // A loaded banner prepares its content before it is shown.
    _banner->Loaded.Add(*this, [this] { _banner->Show(); });
    _banner->ReadyToShow.Add(*this, &NativeBannerSystem::OnReadyToShow);
    _banner->FailedToLoad.Add(*this, &NativeBannerSystem::RaiseLoadingFailedEvent);
    _banner->FailedToShow.Add(*this, [this] { RaiseLoadingFailedEvent(kFailedToShow); });
    _isInitialized = true;
    Initialized();
}

void NativeBannerSystem::OnReadyToShow(const NativeBannerData& data) {
    // Set before the event, so that a handler that asks IsLoaded gets true. It means that the
    // content is ready, not merely that the ad has arrived.
    _isLoaded = true;
    Loaded(data);
}

void NativeBannerSystem::RaiseLoadingFailedEvent(const std::string& message) {
    _isLoaded = false;
    LoadingFailed(message);
}

void NativeBannerSystem::Request(const NativeBannerElement& element) {
    _isLoaded = false;
    if (!_isInitialized) return Log::Warning("[AD] NativeBannerSystem, Banner System has not been initialized");
    _banner->Request(element);
}

}  // namespace korvel
