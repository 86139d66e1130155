// The main menu's way to the friends screen, with the mark of what the player has not seen and of a friend at a table
// that can be watched. It is attached to the menu's root, as the medallion starts hidden.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class FriendsMenuEntry final : public Component {
private:
    void Awake() override;
    void Start() override;
    void Refresh();

    Button _button = Find("friends");
};

}  // namespace korvel
