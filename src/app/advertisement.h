// Makes the ad framework's single instances, in the order in which they build on each other, over the networks that
// the client is handed, and starts them at the zone joins.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "platform/ad_networks.h"

namespace korvel {

// The networks stay the caller's and must outlive the run. With `testBanners` the test network serves the server's
// AdMob banner units; without it, as it ships, those units get the empty banner. AdMob serves its test ads on the
// devices that the settings name.
void InstallAdvertisement(Node& services, platform::TestAdNetworks& networks, bool testBanners,
                          std::vector<std::string> admobTestDeviceIds);

}  // namespace korvel
