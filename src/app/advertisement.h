// Makes the ad framework's single instances, in the order in which they build on each other, over the networks that
// the client is handed, and starts them at the zone joins.
#pragma once

#include "engine/node.h"
#include "platform/ad_networks.h"

namespace korvel {

// The networks stay the caller's and must outlive the run.
void InstallAdvertisement(Node& services, platform::TestAdNetworks& networks);

}  // namespace korvel
