// What guides the local hakem through the discard (DiscardControls.qml): a hint, a pointing finger, the finish button.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class DiscardControls : public Component {
public:
    // A player who has been hakem a few times is shown the finger only after hesitating.
    static void CountLocalHakem();

    // Nothing urges the player on before `mayDrag` holds: the ground cards take a while to reach the hand.
    void Begin(Seconds time, std::function<bool()> mayDrag);
    void End();

    void SetFingerShown(bool shown);
    const Button& FinishHakemCardBackingButton() const { return _finishHakemCardBackingButton; }

private:
    Task<> co_hakemCardBackingFingerTutorial(Seconds fingerTime, std::function<bool()> mayDrag);

    Text _hint = Find("discardHint");
    Button _finishHakemCardBackingButton = Find("finishDiscard");
    Ref<Node> _finger = Find("finger");
    TaskHandle _hakemCardBackingFingerTutorial;
};

}  // namespace korvel
