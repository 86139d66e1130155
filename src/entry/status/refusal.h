// How a dialog of a lost connection names a server that refused it: the refusal's own title and words, with the host
// that was meant, in place of the network that failed.
#pragma once

#include "engine/widgets.h"
#include "net/network_manager.h"

namespace korvel {

// Sets the title and message for a refusal and says true; says false, touching nothing, for any other problem.
bool NameRefusal(NetworkManager::ConnectionProblem problem, const Text& title, const Text& message);

}  // namespace korvel
