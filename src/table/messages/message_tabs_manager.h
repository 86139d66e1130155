// The row of tabs in the message dialog: one for each active pack.
#pragma once

#include <functional>
#include <vector>

#include "core/data/catalogue.h"
#include "engine/node.h"

namespace korvel {

class MessageTabsManager {
public:
    MessageTabsManager();

    // The recent pack first, then the others from the catalogue's last to its first.
    const std::vector<MessagePackItem>& MessageTabs() const { return _packs; }
    bool IsRecentTabActive() const;
    int PositionOf(int packageId) const;

    // In reading order: the recent tab, then the others as the catalogue lists them.
    void Build(Node& row, int selectedPackageId, std::function<void(int packageId)> onChosen) const;

private:
    std::vector<MessagePackItem> _packs;
};

}  // namespace korvel
