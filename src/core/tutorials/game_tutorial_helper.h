// Loads the illustrated tutorials after a login, one picture at a time.
#pragma once

#include "core/tutorials/game_tutorial_data.h"
#include "core/util/singleton.h"

namespace korvel {

class GameTutorialHelper : public Singleton<GameTutorialHelper> {
public:
    // One pass, which first waits for the list to arrive. It ends with whoever runs it; a download that has begun goes
    // on, as that belongs to the helper.
    Task<> LoadGameTutorialData();

    // The current pass has a list with pages. Their pictures may still be missing.
    bool isInintilized = false;

private:
    Task<> LoadImages(TutorialType type);
};

// No table has been started on this device, or the account has played no match.
bool IsFirstStart();

}  // namespace korvel
