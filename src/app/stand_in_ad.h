// The desktop's stand-in for the ad networks' video screens: one overlay labelled "Test ad", above everything, that
// runs for five seconds and may be skipped, and closed once it has run.
#pragma once

#include "engine/node.h"
#include "platform/ad_networks.h"

namespace korvel {

class StandInAd final {
public:
    static constexpr Seconds kLength = 5s;

    // Shows one ad; one shown meanwhile is skipped.
    void Present(platform::TestAdShow show);

private:
    void Finish(platform::TestAdOutcome outcome);
    void OnSkip();
    void OnBack();

    Ref<Node> _overlay;
    platform::TestAdShow _show;
};

}  // namespace korvel
