// The tab on which the friend-table screen opens next. Whoever opens the screen may set it first, also from a floor
// below the screen: the watched table's exit lands on the watchable tables.
#pragma once

#include "engine/per_run.h"

namespace korvel {

enum class FriendGameTab { Create, Join, Spectator };

// The screen reads it once, and sets it back to Join.
struct FriendGameDefaultTab {
    FriendGameTab tab = FriendGameTab::Join;
};
inline PerRun<FriendGameDefaultTab> FriendGameOnLoadDefaultTab;

}  // namespace korvel
