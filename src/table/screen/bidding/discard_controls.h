// What guides the local hakem through the discard (DiscardControls.qml): a hint, a pointing finger, the finish button.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class DiscardControls : public Component {
public:
    // A player who has been hakem a few times is shown the finger only after hesitating.
    static void CountLocalHakem();

    void Begin(Seconds time);
    void End();

    void SetFingerShown(bool shown);
    const Button& FinishButton() const { return _finish; }

private:
    Text _hint = Find("discardHint");
    Button _finish = Find("finishDiscard");
    Ref<Node> _finger = Find("finger");
    TaskHandle _pendingFinger;
};

}  // namespace korvel
