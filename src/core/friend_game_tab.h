// The tab on which the friend-table screen opens next. The floors below the screen set it before they open it: the
// watched table's exit and the main menu's watch button land on the watchable tables.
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
