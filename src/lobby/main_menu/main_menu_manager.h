// The hub that the player reaches after the login and after every match.
#pragma once

#include "engine/widgets.h"
#include "realtime/data_object.h"

namespace korvel {

class MainMenuManager final : public Controller<MainMenuManager> {};

}  // namespace korvel
