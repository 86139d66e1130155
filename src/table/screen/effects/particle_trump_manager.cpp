#include "table/screen/effects/particle_trump_manager.h"

#include <array>

#include <fmt/core.h>

#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/particles.h"
#include "lobby/leagues/match_config.h"

namespace korvel {
namespace {

struct Tier {
    std::string_view art;
    void (*playSound)();
    float gravity;  // Dust settles, ice hangs, fire rises.
};

// By TrumpMode.
constexpr std::array kTiers = {
    Tier{"bronze", &BaseSoundManager::PlayTrumpDustSound, 3},
    Tier{"silver", &BaseSoundManager::PlayTrumpIceSound, 0},
    Tier{"gold", &BaseSoundManager::PlayTrumpFireSound, -4},
};

std::vector<ParticleStyle> BurstOf(const Tier& tier, int trumpDepth) {
    const auto art = [&](std::string_view part) { return Atlas{Sprite(fmt::format("effects/{}-{}", tier.art, part))}; };
    const auto wave = [&](std::string_view part, float size, float lifetime) -> ParticleStyle {
        return {.sprites = art(part),
                .count = 1,
                .lifetime = {lifetime, lifetime},
                .size = {size, size},
                .speed = {},
                .endScale = 2.4f};
    };
    const auto sparks = [&](int count, float speed) -> ParticleStyle {
        return {.sprites = art("spark"),
                .count = count,
                .speed = {speed / 2, speed},
                .spin = {-240, 240},
                .gravity = tier.gravity,
                .drag = 3,
                .endScale = 0.4f};
    };

    std::vector styles{wave("ring", 2, 0.5f), sparks(18, 9)};
    if (trumpDepth > 1) styles.insert(styles.end(), {wave("burst", 2.6f, 0.6f), sparks(26, 14)});
    return styles;
}

Task<> Burst(Ref<Node> burst, std::vector<ParticleStyle> styles, Seconds delay) {
    co_await Wait(delay);
    for (ParticleStyle& style : styles) burst->Attach<ParticleSystem>(std::move(style))->Play();
    co_await Wait(3s);
    burst->Destroy();
}

}  // namespace

void ParticleTrumpManager::PlayTrump(Vec2 place, int trumpDepth, Seconds delay, bool isJokerCard) {
    const auto& match = Statics->LastLoadedMatchConfig;
    const auto mode = static_cast<std::size_t>(match && match->league ? match->league->config.TrumpMode : TrumpMode{});
    const Tier& tier = kTiers[mode < kTiers.size() ? mode : 0];
    if (isJokerCard) BaseSoundManager::PlayJokerSound();
    tier.playSound();

    const Ref<Node> burst = node().Spawn();
    burst->SetName("trumpBurst");
    burst->SetWorldPosition(place);
    Run(Burst(burst, BurstOf(tier, trumpDepth), delay));
}

}  // namespace korvel
