// Dims a new player's menu but for the play button, and points at that.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class ArrowTutorial final : public Component {
public:
    // The target is a sibling of the dimming panel, so that it can be lifted above it.
    explicit ArrowTutorial(Ref<Node> target) : _tutsTarget(std::move(target)) {}

private:
    void Start() override;
    void TutorialArrowApearing();

    Ref<Node> _tutsTarget;
    Ref<Node> _tutsPanel = Find("tutorialPanel");
    Ref<Node> _arrow = Find("tutorialArrow");
};

}  // namespace korvel
