// The main menu's way to the tables that can be watched: the friend-table screen opened on its Spectator tab, with the
// mark of a friend who plays at one. It is attached to the menu's root, as the medallion starts hidden.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class WatchMenuEntry final : public Component {
private:
    void Awake() override;
    void Start() override;
    void Refresh();

    Button _button = Find("watch");
};

}  // namespace korvel
