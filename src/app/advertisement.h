// Makes the ad framework's single instances, in the order in which they build on each other, over the networks that
// the client is handed, and starts them at the zone joins.
#pragma once

#include "engine/node.h"
#include "platform/ad_networks.h"

namespace korvel {

// The networks stay the caller's and must outlive the run. With `testBanners` the test network serves the server's
// AdMob banner units; without it the banner factory stays empty, as it ships.
void InstallAdvertisement(Node& services, platform::TestAdNetworks& networks, bool testBanners);

}  // namespace korvel
