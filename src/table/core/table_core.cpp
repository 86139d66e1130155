// The table's life, from the scene's start to the end dialog.
#include "table/core/table_core.h"

#include "engine/application.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "table/screen/table_screen.h"

namespace korvel {

TableCore::TableCore() : _cards(Find("tableCards")->Attach<CardsManager>()) {}

void TableCore::Start() {
    if (Prefs().GetInt("TutorialsCompleted") == 0) {
        Prefs().SetInt("ShowTutorials", 3);
        Prefs().SetInt("TutorialsCompleted", 1);
    }
}

TableScreen& TableCore::Screen() const {
    return *TableScreen::Instance();
}

void TableCore::EndGame(const MatchResult& result) {
    Run(Co_EndGame(result));
}

Task<> TableCore::Co_EndGame(MatchResult result) {
    Log::Info("endGame");
    // The last hand's plays may still be held behind its deal and discards: the dialog waits until they are shown.
    co_await WaitUntil([this] { return !_playing.IsRunning() && _queuePlayCard.empty(); });
    _co_setPlayerTurn.Stop();
    EndTurn();
    OnLastPlayShown();
    co_await Wait(1s);
    Screen().EndGame(result);
    OnEndDialogShown(result);
}

}  // namespace korvel
