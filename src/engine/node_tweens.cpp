/*
 * Builds a node's tweens from pairs of a getter and a setter. Glide hands Animate a step that
 * blends from the starting value to the target and writes the result through the setter. Shake has
 * no target and moves the node by offsets along a random path instead.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/node.h"
#include "engine/random.h"

namespace korvel {
namespace {

template <class Value, class Read, class Write>
Tween Glide(Node& node, Value to, Seconds duration, Read read, Write write) {
    return Animate(node, duration, [=, &node, from = std::optional<Value>()](float t) mutable {
        // Read at the first step, not when the tween is built, so changes made during a delay
        // count.
        if (!from) from = std::invoke(read, node);
        std::invoke(write, node, Lerp(*from, to, t));
    });
}

template <class Value>
Tween GlideProperty(Node& node, std::string name, Value to, Seconds duration) {
    return Glide(
        node, to, duration, [name](Node& self) { return self.Get<Value>(name.c_str()); },
        [name](Node& self, Value value) { self.Set(name.c_str(), value); });
}

}  // namespace

Tween Node::MoveTo(Vec2 world, Seconds duration) {
    return Glide(*this, world, duration, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Node::LocalMoveTo(Vec2 local, Seconds duration) {
    return Glide(*this, local, duration, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Node::RotateTo(float degrees, Seconds duration) {
    // Shifts the start by whole turns to within 180 degrees of the target: from 350 to 10 it
    // starts at -10 and turns by 20.
    const auto nearestToTarget = [degrees](Node& self) {
        return degrees + std::remainder(self.Rotation() - degrees, 360.f);
    };
    return Glide(*this, degrees, duration, nearestToTarget, &Node::SetRotation);
}

Tween Node::ScaleTo(float scale, Seconds duration) {
    return Glide(*this, scale, duration, &Node::Scale, &Node::SetScale);
}

Tween Node::FadeTo(float alpha, Seconds duration) {
    return Glide(*this, alpha, duration, &Node::Alpha, &Node::SetAlpha);
}

Tween Node::TweenTo(std::string property, float value, Seconds duration) {
    return GlideProperty(*this, std::move(property), value, duration);
}

Tween Node::TweenTo(std::string property, Color value, Seconds duration) {
    return GlideProperty(*this, std::move(property), value, duration);
}

// Offsets are added and taken back, so shakes that overlap still end where the node was.
Tween Node::Shake(Seconds duration, ShakeOptions options) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // At least two swings, out and back. A vibrato of 10 over half a second gives 5, whose peaks
    // shrink from the full strength through 0.8 and 0.6 to 0.4.
    const int swings = std::max(2, static_cast<int>(options.vibrato * duration.count()));
    std::vector<Vec2> path{{}};
    float angle = Random::Range(0.f, 2 * kPi);
    for (int swing = 0; swing < swings - 1; ++swing) {
        angle += kPi + Random::Range(-kPi / 2, kPi / 2);
        path.push_back(Vec2{std::cos(angle), std::sin(angle)} * (options.strength * (swings - swing) / swings));
    }
    path.emplace_back();

    const auto step = [this, path, swings, applied = Vec2()](float t) mutable {
        // At t = 1 the product equals `swings`, one past the last stretch of the path; the clamp
        // keeps to that stretch, which ends at no offset.
        const int swing = std::clamp(static_cast<int>(t * swings), 0, swings - 1);
        const Vec2 offset = Lerp(path[swing], path[swing + 1], t * swings - swing);
        SetLocalPosition(LocalPosition() + offset - std::exchange(applied, offset));
    };
    return Animate(*this, duration, step).SetEase(Ease::Linear);
}

}  // namespace korvel
