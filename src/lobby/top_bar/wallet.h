// When the wallet has to be asked for.
#pragma once

namespace korvel {

// Where a store's own billing is out of reach, players pay in the browser, and nothing tells the game when they have.
// Asks for the wallet in such a build, and does nothing in any other.
void RefreshWalletAfterOutsidePayment();

}  // namespace korvel
