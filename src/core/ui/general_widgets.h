// Small components that any screen may place.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/widgets.h"

namespace korvel {

// For items that fill their parent by anchors. Offsets are in units of layout, corners in the world.
namespace UIExtension {

void SetTop(Node& rectangle, float top);
void SetRight(Node& rectangle, float right);

// Bottom left, top left, top right, bottom right.
std::array<Vec2, 4> GetCorners(const Node& rectangle);
float MinX(const Node& rectangle);
float MaxX(const Node& rectangle);
float MinY(const Node& rectangle);
float MaxY(const Node& rectangle);

}  // namespace UIExtension

// Keeps an item that fills the screen clear of the phone's status bar.
class SafeArea : public Component {
public:
    explicit SafeArea(bool ignoreSafeAera = false) : _ignoreSafeAera(ignoreSafeAera) {}

    void ApplySafeArea();

    Event<> onApplySafeArea;

private:
    void Awake() override;

    bool _ignoreSafeAera;
};

// Gives a `Toggle` of the kit, which slides by itself, its click.
class AnimatedToggleSlider : public Component {
    void Awake() override;
    void OnAnimatedToggleChanged();
};

// For a `ProgressBar` whose whole width stands for `maxWidth`.
class RectTransformWidthFiller : public Component {
public:
    explicit RectTransformWidthFiller(float minWidth = 0, float maxWidth = 1) : _leastFill(minWidth / maxWidth) {}

    void SetWidth(float percentageValue);

private:
    float _leastFill;
};

class SourceSizeFitter : public Component {
public:
    explicit SourceSizeFitter(Ref<Node> source) : _source(std::move(source)) {}

private:
    void OnEnable() override { FixedUpdate(); }
    void FixedUpdate() override { node().SetSize(_source->Size()); }

    Ref<Node> _source;
};

// Tells whether the player holds the scroll view that it is attached to.
class Touchable : public Component {
public:
    bool IsTouchingByUser() const { return ScrollView(&node()).IsHeld(); }
};

}  // namespace korvel
