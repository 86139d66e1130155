#include "app/stand_in_ad.h"

#include "core/localization/localize.h"
#include "engine/application.h"
#include "engine/scenes.h"
#include "engine/task.h"
#include "engine/widgets.h"
#include "shop/ads/ad_initializer_behaviour.h"

namespace korvel {
namespace {

Task<> RunBar(Ref<Node> overlay, Seconds length) {
    const Seconds start = Time::Real();
    while (Time::Real() - start < length) {
        overlay->Set("progress", static_cast<float>((Time::Real() - start) / length));
        co_await NextFrame();
    }
    overlay->Set("progress", 1.0f);
    overlay->Set("ended", true);
}

constexpr int kUnlistedPlacement = -1;

// The network's name as the server spells it, and the game's placement that the unit serves, where the server listed
// the unit; the network's short name otherwise.
std::pair<std::string, int> ListingOf(const platform::TestAdShow& show) {
    if (const auto ads = AdInitializerBehaviour::Instance()) {
        for (const AdPlatformRecord& network : ads->ListedPlatforms().Platforms) {
            for (const AdvertisementUnitRecord& unit : network.AdvertisementUnits) {
                if (unit.UnitId == show.unitId) return {network.Name, unit.Type};
            }
        }
    }
    return {show.network, kUnlistedPlacement};
}

}  // namespace

void StandInAd::Present(platform::TestAdShow show) {
    if (_overlay) Finish(platform::TestAdOutcome::Skipped);
    constexpr float kAboveEverything = -200;
    _show = std::move(show);
    _overlay = Scenes().SpawnKept("app/StandInAd.qml");
    _overlay->SetDepth(kAboveEverything);
    _overlay->SetActive(true);
    const auto [network, placement] = ListingOf(_show);
    Text(_overlay->Find("network")).SetLocalized(LocalizeTableName::global, "test_ad_network", {network});
    Text(_overlay->Find("placement"))
        .SetLocalized(LocalizeTableName::global, "test_ad_placement", {placement, _show.unitId});
    const auto leave = _overlay->Find("leaveDialog");
    leave->Set("title", _show.leaveDialogTitle);
    Text(leave->Find("leaveText")).SetText(_show.leaveDialogDescription);
    Button(_overlay->Find("skip")).OnClick(*_overlay, [this] { OnSkip(); });
    Button(_overlay->Find("close")).OnClick(*_overlay, [this] { Finish(platform::TestAdOutcome::Watched); });
    Button(leave->Find("stay")).OnClick(*_overlay, [this] { _overlay->Set("asking", false); });
    Button(leave->Find("leave")).OnClick(*_overlay, [this] { Finish(platform::TestAdOutcome::LeftEarly); });
    _overlay->Run(RunBar(_overlay, kLength));
    TakeBackKey(*_overlay, [this] { OnBack(); });
}

// A phone's ad keeps the back key from the game beneath: it skips, stays when asked, and closes once the ad has run.
void StandInAd::OnBack() {
    if (_overlay->Get<bool>("asking")) return _overlay->Set("asking", false);
    if (_overlay->Get<bool>("ended")) return Finish(platform::TestAdOutcome::Watched);
    OnSkip();
}

// A network that asks before letting the player go asks here too.
void StandInAd::OnSkip() {
    if (_show.leaveDialogTitle.empty()) return Finish(platform::TestAdOutcome::Skipped);
    _overlay->Set("asking", true);
}

void StandInAd::Finish(platform::TestAdOutcome outcome) {
    std::exchange(_overlay, {})->Destroy();
    if (const auto finish = std::exchange(_show.finish, {})) finish(outcome);
}

}  // namespace korvel
