/*
 * Asks the server for the player's coins, but only in a Google Play or App Store build whose
 * user's region is Native.
 */
#include "lobby/top_bar/wallet.h"

#include "core/statics.h"
#include "net/network_manager.h"

namespace korvel {

void RefreshWalletAfterOutsidePayment() {
    const bool isForeignStore =
        Statics->WhichMarket == Market::GooglePlay || Statics->WhichMarket == Market::AppleStore;
    if (!isForeignStore || Statics->UserRegion() != Region::Native) return;
    if (const auto network = NetworkManager::Instance()) network->PlayerCoinRequest();
}

}  // namespace korvel
