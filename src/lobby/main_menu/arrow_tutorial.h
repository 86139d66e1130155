// Dims a new player's menu but for the play button, and points at that.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class ArrowTutorial final : public Component {
public:
    // The target is a sibling of the dimming panel, so that it can be lifted above it.
    explicit ArrowTutorial(Ref<Node> target) : tutsTarget(std::move(target)) {}

private:
    void Start() override;
    Task<> ShowTutorialsWithDelay(Seconds delay);
    void TutorialArrowApearing();
    Task<> tutsPanelCanvasAlpha(Seconds stepTime);

    Ref<Node> tutsTarget;
    Ref<Node> tutsPanel = Find("tutorialPanel");
    Ref<Node> arrowTransform = Find("tutorialArrow");
};

}  // namespace korvel
