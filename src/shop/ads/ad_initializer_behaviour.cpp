/*
 * Asks the server for the ad platforms when a zone is joined, starts the ad networks with the app
 * ids from the reply, and gives the banner and video systems their units once the networks report
 * that they are ready. The last reply stays in _adPlatforms, because that report arrives
 * separately and needs the same list. Init has to come before the first zone join that should
 * count, as joins without an initialization system are ignored.
 */
#include "shop/ads/ad_initializer_behaviour.h"

#include "core/statics.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

// One entry for each row that has units of this kind, in the rows' order.
template <class Units>
std::vector<Units> UnitsOf(const std::vector<AdPlatformRecord>& rows,
                           std::vector<AdvertisementUnitRecord> AdPlatformRecord::* kind) {
    // The member pointer selects banner or video units. If the first row has two units and the
    // second none, the result is one entry with two ids.
    std::vector<Units> list;
    for (const AdPlatformRecord& row : rows) {
        if ((row.*kind).empty()) continue;
        Units entry{.Type = row.Type};
        for (const auto& unit : row.*kind) entry.UnitIds.push_back({unit.Type, unit.UnitId});
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

void AdInitializerBehaviour::Init(IVideoAdSystem& videoAdSystem, INativeBannerSystem& bannerSystem,
                                  AdInitializationSystem& adInitializationSystem) {
    // Only the addresses are kept, so the three systems must outlive their use here.
    _videoAdSystem = &videoAdSystem;
    _bannerSystem = &bannerSystem;
    _adInitializationSystem = &adInitializationSystem;
    adInitializationSystem.Initialized.Set(*this, [this] { OnInitialized(); });
}

void AdInitializerBehaviour::Awake() {
    NetworkManager::JoiningZone->Add(*this, [this] { OnJoiningZone(); });
}

AdPlatformInitializationType AdInitializerBehaviour::LoadingTypeOf(const AdPlatformListResponse& reply) {
    // Only the exact text "eager" counts; an empty or unknown one gives Lazy.
    return reply.AdLoadingType == "eager" ? AdPlatformInitializationType::Eager : AdPlatformInitializationType::Lazy;
}

// Every zone join asks again until the networks have started; a list that never comes is waited for until the next.
void AdInitializerBehaviour::OnJoiningZone() {
    if (!_adInitializationSystem || _adInitializationSystem->IsInitialized()) return;
    const auto network = NetworkManager::Instance();
    if (!network) return;
    ++_waiting;
    // Removed before it is added again, so that repeated joins do not pile up listeners.
    network->RemoveListener(kCmdGetAdPlatforms, *this);
    network->AddListener(kCmdGetAdPlatforms, *this, [this](const ResponseData& reply) { OnReply(reply.JsonData); });
    network->SendRequest(kCmdGetAdPlatforms,
                         {{"os", "android"}, {"isNative", Statics->UserRegion() == Region::Native}});
}

// One reply ends every wait; each of them starts the networks, and the systems start once.
void AdInitializerBehaviour::OnReply(const std::string& json) {
    // Text that cannot be read becomes an empty list, which takes the warning path below.
    _adPlatforms = platform::TryFromJson<AdPlatformListResponse>(json).value_or(AdPlatformListResponse{});
    // The count is reset before the loop, so a join during it waits for the next reply. Three
    // joins before one reply give three passes; a further reply without a new join only replaces
    // the list.
    for (int waits = std::exchange(_waiting, 0); waits > 0; --waits) {
        if (_adPlatforms.Platforms.empty()) {
            Log::Warning("Ad platform response or platform list is null");
            continue;
        }
        std::vector<AppIdData> appIds;
        for (const AdPlatformRecord& row : _adPlatforms.Platforms) appIds.push_back({row.Type, row.AppId});
        try {
            _adInitializationSystem->Initialize(appIds);
        } catch (const std::exception& error) {
            // Caught inside the loop, so one failed start does not end the remaining passes.
            Log::Warning("The ad networks did not start: {}", error.what());
        }
    }
}

void AdInitializerBehaviour::OnInitialized() {
    Log::Info("OnInitialized, Ad platforms are initialized");
    // Each system is checked on its own, so a repeated report starts only what has not started
    // yet.
    if (_bannerSystem && !_bannerSystem->IsInitialized()) {
        _bannerSystem->Initialize(UnitsOf<BannerUnitData>(_adPlatforms.Platforms, &AdPlatformRecord::BannerUnits));
    }
    if (!_videoAdSystem || _videoAdSystem->IsInitialized()) return;
    _videoAdSystem->Initialize(UnitsOf<VideoAdUnitData>(_adPlatforms.Platforms, &AdPlatformRecord::AdvertisementUnits),
                               {_adPlatforms.VideoAvailabilityCheckDelay, _adPlatforms.VideoAvailabilityCheckIntervals,
                                _adPlatforms.IsEndlessVideoAvailabilityCheck},
                               LoadingTypeOf(_adPlatforms));
}

}  // namespace korvel
