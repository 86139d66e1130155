// How the screens below the shop send a player there: which tab the shop shows when it opens, and the VIP dialog.
// Which tab the shop shows when it opens. The screens that send a player to the shop lie below it, so they leave the
// request here and the shop takes it as it shows.
#pragma once

#include "engine/event.h"
#include "engine/per_run.h"

namespace korvel {

enum class ShopTab { Coin = 0, CardPack = 1, Ticket = 2 };

// A one-shot request: the shop resets it to Coin once it has shown the tab.
inline PerRun<ShopTab> ShopDefaultTab;

// Sets the tab and opens the scene "Shop"; an open shop shows that tab again.
void OpenShop(ShopTab tab);

// Asks the kept VIP dialog, which lies in the shop, to open over whatever scene is shown.
inline PerRun<Event<>> VipDialogRequested;

}  // namespace korvel
