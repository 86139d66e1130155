// The lobby's reward effect: coins burst from where they were won and fly into the top bar's counter.
#pragma once

#include <array>
#include <optional>

#include "engine/particles.h"

namespace korvel {

// On an item of no size above everything else in its scene.
class CoinParticle final : public Controller<CoinParticle> {
public:
    enum class ParticleAmount { Low, Medium, Mass };

    // `coinTotal` is the new balance, not a gain. It is stored when the first coin arrives, or else when the scene
    // closes; of bursts that overlap, the later total wins.
    void CoinParticleManager(Vec2 location, ParticleAmount amount, int coinTotal);

private:
    void OnDestroy() override;

    Task<> Fly(Vec2 from, ParticleAmount amount);
    void OnArrival(Vec2 counter, ParticleAmount amount);
    void AddCoin();

    Ref<ParticleSystem> _coinReciver = node().Spawn()->Attach<ParticleSystem>(
        ParticleStyle{.tints = {Color::Rgb(0xFBE08E), Color{}}, .count = 14, .speed = {1, 3}, .endScale = 0.2f});
    std::optional<int> _howMuchCoin;
    std::array<Seconds, 3> _lastChime{Time::Now(), Time::Now(), Time::Now()};  // By amount.
};

}  // namespace korvel
