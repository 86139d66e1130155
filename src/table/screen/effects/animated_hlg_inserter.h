// A row of chips, centred on its node and of a bounded width: those in it slide aside for a new one, and in the end all
// fly to one target.
#pragma once

#include <vector>

#include "engine/component.h"

namespace korvel {

class AnimatedHLGInserter : public Component {
public:
    explicit AnimatedHLGInserter(Ref<Node> removeTarget) : _removeTarget(std::move(removeTarget)) {}

    // Makes room at the row's end, and returns the empty slot that lies there.
    Ref<Node> InsertWithAnimation();

    // Takes what the row holds once `delay` is over, and ends when the last of it has arrived.
    Task<> RemoveChildsWithAnimation(Seconds delay);

private:
    Ref<Node> _removeTarget;
    std::vector<Ref<Node>> _slots;
};

}  // namespace korvel
