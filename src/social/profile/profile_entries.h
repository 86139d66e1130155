// The main menu's ways to the own profile and to the invite screen. It is attached to the menu's root, as both
// medallions start hidden.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class ProfileMenuEntries final : public Component {
private:
    void Awake() override;

    Button _profile = Find("profile");
    Button _invite = Find("invite");
};

}  // namespace korvel
