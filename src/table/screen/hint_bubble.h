// The line that says what the table is waiting for, and the mark for a card that may not be played.
#pragma once

#include "engine/widgets.h"

namespace korvel {

// The numbers choose the text.
enum class HintMode {
    YourTurn = 0,
    WaitingForTarvo = 1,
    WaitingForHand = 2,
    WaitingForTable = 3,
    WaitingForPlayers = 4,
    Bidding = 5,
    HakemDiscards = 6,
};

class HintBubble : public Component {
public:
    void Show(bool visible, HintMode mode);
    void SetCallsToAct(bool calls) { _txtPlayerHintDialog->Set("callsToAct", calls); }

    // The seconds show beside the hint while it is `WaitingForPlayers`.
    void SetCountdown(int seconds);

    // The mark goes by itself.
    void ShowNotAllowed(bool visible);

private:
    Text _txtPlayerHintDialog = Find("hint");
    Text _txtHintTime = Find("hintTime");
    Ref<Node> _gO_imgNotAllowed = Find("notAllowed");
    TaskHandle _hideNotAllowed;
};

}  // namespace korvel
