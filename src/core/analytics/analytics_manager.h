// Reports what players do. Resource, business and ad events go straight to the platform's service.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/analytics/analytics_events.h"
#include "engine/component.h"
#include "engine/task.h"
#include "platform/pending.h"

namespace korvel {

// Lives on a kept node from the first scene on. Only a group of funnel steps needs the instance.
class AnalyticsManager : public Persistent<AnalyticsManager> {
public:
    static void SetABTestGroup();

    static void SendGlobalEvents(GlobalEvents event);
    static void SendGlobalEvents(GlobalEvents event, std::string_view replacementFormat, std::string_view customValue);
    static void SendGamePlayEvents(GamePlayEvents event, std::string_view leagueName);
    static void SendShopOpeningEvent(ShopUTM opener);

    // Once for each installation, however many matches the player has.
    static void CallUserOnBoardingFunnelEvent(UserOnBoarding step);

    // Once for each installation, and only up to the player's third match. `ignore` counts once a profile exists.
    static void SendOnboardingFunnelEvents(UserOnBoardingFunnelEvent step, bool ignore = false);
    // Half a second apart, so that the service keeps their order.
    static void SendOnboardingFunnelEvents(std::vector<UserOnBoardingFunnelEvent> steps);
    // Sends the missed steps and `reached` itself, so no send needs to follow.
    static void BackfillUpTo(UserOnBoardingFunnelEvent reached);
    // The first step is that of a player without a match, the second that of a player with one, and so on.
    static void BackfillByMatchCount(std::initializer_list<std::optional<UserOnBoardingFunnelEvent>> steps);

private:
    void Awake() override;
    void Initialize();

    platform::Pending _consent;
    platform::Pending _initialization;
};

}  // namespace korvel
