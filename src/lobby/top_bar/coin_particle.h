// The lobby's reward effect: coins burst from where they were won and fly into the top bar's counter.
#pragma once

#include <array>
#include <optional>

#include "engine/event.h"
#include "engine/particles.h"
#include "engine/per_run.h"

namespace korvel {

// Greets the coins of one size of burst at the counter. One chime and one sparkle stand for the whole shower.
class CoinTrigger {
public:
    enum class coinAmount { Low, Med, Mass };

    CoinTrigger(coinAmount amount, Ref<ParticleSystem> sparkle) : coinCount(amount), coinReciver(std::move(sparkle)) {}

    void OnArrival(Vec2 counter);

private:
    static constexpr Seconds timerThreshold = 3s;

    coinAmount coinCount;
    Ref<ParticleSystem> coinReciver;
    Seconds _lastChime = Time::Now();
};

// On an item of no size above everything else in its scene.
class CoinParticle final : public Controller<CoinParticle> {
public:
    enum class ParticleAmount { Low, Medium, Mass };

    // `coinAdded` is the new balance, not a gain. It is stored when the first coin arrives, or else when the scene
    // closes; of bursts that overlap, the later total wins.
    void CoinParticleManager(Vec2 location, ParticleAmount amount, int coinAdded);

    // What is kept across scenes has no burst of its own to call: it asks, and the burst of the scene on screen, the
    // youngest, takes the request.
    struct Burst {
        Vec2 from;
        ParticleAmount amount;
        int total;
    };
    static inline PerRun<Event<const Burst&>> Asked;

private:
    void Awake() override;
    void OnDestroy() override;

    Task<> Fly(Vec2 from, ParticleAmount amount);
    void AddCoin();

    Ref<ParticleSystem> _sparkle = node().Spawn()->Attach<ParticleSystem>(ParticleStyle{
        .tints = {node().Get<Color>("sparkle"), Color{}}, .count = 14, .speed = {1, 3}, .endScale = 0.2f});
    std::optional<int> _howMuchCoin;
    int _coinAtLaunch = 0;
    // By amount.
    std::array<CoinTrigger, 3> _triggers{{{CoinTrigger::coinAmount::Low, _sparkle},
                                          {CoinTrigger::coinAmount::Med, _sparkle},
                                          {CoinTrigger::coinAmount::Mass, _sparkle}}};
};

}  // namespace korvel
