// Sparks, confetti and showers of coins: small pictures thrown from a node.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"

namespace korvel {

// Lengths are in world units and angles in degrees, counter-clockwise from the right.
struct ParticleStyle {
    // Each particle draws its own value.
    struct Range {
        float lowest = 0, highest = 0;
    };

    Atlas sprites{Sprite("ornaments/sparkle")};
    std::vector<Color> tints{Color{}};
    int count = 16;
    Seconds emission{};  // the time over which they are born; none for one burst
    bool loop = false;
    Vec2 area;  // the size of the box in which they are born
    Range lifetime{0.5f, 0.9f};
    Range size{0.3f, 0.6f};
    Range speed{2, 5};
    Range direction{0, 360};
    Range spin;  // per second
    float gravity = 0;
    float drag = 0;      // how fast the throw dies away, per second
    float endScale = 1;  // of the size, at the end of a life
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleStyle style) : _style(std::move(style)) {}

    // Starts emitting anew. Particles in flight fly on.
    void Play();
    void Stop() { _emitter.Stop(); }
    void Clear();
    bool IsPlaying() const;

private:
    struct Particle {
        Ref<Node> node;
        Tween flight;
    };

    void OnDisable() override { Clear(); }
    Task<> Emit();
    void Launch();
    Particle& IdleParticle();

    ParticleStyle _style;
    TaskHandle _emitter;
    std::vector<Particle> _particles;
};

}  // namespace korvel
