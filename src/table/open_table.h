// The table that is open, live or watched, and its screen: the replies and the table's own parts reach them here while
// the table runs. Each sets its own reference as it wakes; nothing outside the table's floor reads them.
#pragma once

#include "engine/per_run.h"
#include "engine/ref.h"

namespace korvel {

class GameManager;
class SpectatorGameManager;
class UiManager;

struct OpenTableRefs {
    Ref<korvel::GameManager> GameManager;
    Ref<korvel::UiManager> UiManager;
    Ref<korvel::SpectatorGameManager> SpectatorGameManager;
};

inline PerRun<OpenTableRefs> OpenTable;

}  // namespace korvel
