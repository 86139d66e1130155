/*
 * Play starts the coroutine Emit, which times the births and calls Launch for each. Launch takes a
 * particle whose flight is over, or spawns one, and animates it by a function of its progress
 * alone. Pictures are kept for reuse, so `_particles` grows to the largest number in flight at
 * once. Stop ends only the births, while Clear ends the flights too.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"

namespace korvel {
namespace {

constexpr float kFadingPart = 0.35f;

float Draw(ParticleStyle::Range range) {
    return Random::Range(range.lowest, range.highest);
}

template <class T>
const T& Pick(const std::vector<T>& choices) {
    return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

}  // namespace

void ParticleSystem::Play() {
    Stop();
    _emitter = Run(Emit());
}

void ParticleSystem::Clear() {
    Stop();
    for (const auto& [node, flight] : _particles) {
        flight.Kill();
        if (node) node->Set("source", std::string());
    }
}

bool ParticleSystem::IsPlaying() const {
    return _emitter.IsRunning() || std::ranges::any_of(_particles, &Tween::IsActive, &Particle::flight);
}

Task<> ParticleSystem::Emit() {
    do {
        const Seconds start = Time::Now();
        for (int born = 0; born < _style.count; ++born) {
            // With a count of 4 over 2 seconds, births fall at 0, 0.5, 1 and 1.5. Without an
            // emission time all are due at once and nothing waits.
            const Seconds due = start + _style.emission * born / _style.count;
            if (due > Time::Now()) co_await Wait(due - Time::Now());
            Launch();
        }
        // Looping bursts follow one another as each dies.
        const Seconds round = _style.emission > 0s ? _style.emission : Seconds(_style.lifetime.highest);
        if (_style.loop) co_await Wait(start + round - Time::Now());
    } while (_style.loop);
}

ParticleSystem::Particle& ParticleSystem::IdleParticle() {
    const auto idle = std::ranges::find(_particles, false, [](const auto& each) { return each.flight.IsActive(); });
    if (idle != _particles.end()) return *idle;

    // All have one size and differ in scale, so that they share their pixels.
    const Ref<Node> picture = node().Spawn("engine/quick/Particle.qml");
    picture->SetSize({_style.size.highest, _style.size.highest});
    return _particles.emplace_back(picture);
}

void ParticleSystem::Launch() {
    Particle& particle = IdleParticle();
    particle.node->Set("source", Pick(_style.sprites).Name());
    particle.node->Set("tint", Pick(_style.tints));

    const Vec2 origin{_style.area.x * Draw({-0.5f, 0.5f}), _style.area.y * Draw({-0.5f, 0.5f})};
    const float heading = Draw(_style.direction) * std::numbers::pi_v<float> / 180;
    const Vec2 velocity = Vec2{std::cos(heading), std::sin(heading)} * Draw(_style.speed);
    const float lifetime = Draw(_style.lifetime);
    const float scale = Draw(_style.size) / _style.size.highest;
    const float spin = Draw(_style.spin);
    const float angle = spin == 0 ? 0 : Draw({0, 360});

    // The picture is captured by value, as `_particles` may move its elements when it grows.
    const auto fly = [=, this, picture = particle.node](float progress) {
        const float age = progress * lifetime;
        // With drag the throw nears speed / drag: 4 and 2 reach at most 2 units. Zero drag would
        // divide by zero.
        const float thrown = _style.drag > 0 ? (1 - std::exp(-_style.drag * age)) / _style.drag : age;
        picture->SetLocalPosition(origin + velocity * thrown - Vec2{0, _style.gravity * age * age / 2});
        picture->SetRotation(angle + spin * age);
        picture->SetScale(scale * Lerp(1, _style.endScale, progress));
        // Opaque until the last 35% of its life, then fading evenly: 0.5 at a progress of 0.825.
        picture->SetAlpha(std::min(1.f, (1 - progress) / kFadingPart));
    };
    // Places a reused picture before it can show where its last flight ended.
    fly(0);
    particle.flight = Animate(*this, Seconds(lifetime), fly).SetEase(Ease::Linear);
}

}  // namespace korvel
