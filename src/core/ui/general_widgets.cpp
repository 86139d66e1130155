/*
 * Geometry helpers, and small components that turn a value into a margin, a sound or a bar's fill
 * on their node. The edge functions read one list of corners and depend on its order.
 */
#include "core/ui/general_widgets.h"

#include <algorithm>

#include "core/sound/base_sound_manager.h"
#include "engine/application.h"

namespace korvel {
namespace UIExtension {

void SetTop(Node& rectangle, float top) {
    rectangle.Set("anchors.topMargin", top);
}

void SetRight(Node& rectangle, float right) {
    rectangle.Set("anchors.rightMargin", right);
}

std::array<Vec2, 4> GetCorners(const Node& rectangle) {
    const auto [x, y] = rectangle.Size() * 0.5f;
    return {rectangle.ToWorld({-x, -y}), rectangle.ToWorld({-x, y}), rectangle.ToWorld({x, y}),
            rectangle.ToWorld({x, -y})};
}

float MinX(const Node& rectangle) {
    // The bottom left corner is the leftmost only while the item is neither rotated nor mirrored;
    // the other three edges rest on the same condition.
    return GetCorners(rectangle)[0].x;
}

float MaxX(const Node& rectangle) {
    return GetCorners(rectangle)[2].x;
}

float MinY(const Node& rectangle) {
    return GetCorners(rectangle)[0].y;
}

float MaxY(const Node& rectangle) {
    return GetCorners(rectangle)[1].y;
}

}  // namespace UIExtension

void SafeArea::Awake() {
    if (!_ignoreSafeAera) ApplySafeArea();
}

void SafeArea::ApplySafeArea() {
    UIExtension::SetTop(node(), Platform().device.topInset);
    // Raised after the margin is set, so listeners find the new one.
    onApplySafeArea();
}

void AnimatedToggleSlider::Awake() {
    node().On("checkedChanged").Add(*this, &AnimatedToggleSlider::OnAnimatedToggleChanged);
}

void AnimatedToggleSlider::OnAnimatedToggleChanged() {
    BaseSoundManager::PlaySimpleClickSound();
}

void RectTransformWidthFiller::SetWidth(float percentageValue) {
    // Widths of 20 and 200 make the least fill 0.1, so 0.5 gives 0.55.
    Image(&node()).SetFill(Lerp(_leastFill, 1, std::clamp(percentageValue, 0.f, 1.f)));
}

}  // namespace korvel
