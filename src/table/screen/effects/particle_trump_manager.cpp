/*
 * Plays the sound and the particle burst for a trump, in the style of the league's tier. PlayTrump
 * picks the tier from a table and puts an empty node at the place. A task then plays the sounds at
 * once, waits out the delay, attaches the particle systems that BurstOf describes, and removes the
 * node when they have had their time.
 */
#include "table/screen/effects/particle_trump_manager.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/match/match_config.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/particles.h"

namespace korvel {
namespace {

// The effect of one tier.
struct ParticleTrump {
    TrumpMode trumpTable;
    std::string_view art;
    void (*playSound)();
    float gravity;  // Dust settles, ice hangs, fire rises.

    Task<> PlayParticleTrump(Ref<Node> content, int trump, Seconds moveDuration, bool isJokerCard) const;
};

// Rows are found by their mode, so their order is free except for the first, which also serves a
// mode that has no row.
constexpr std::array kParticleTrumps = {
    ParticleTrump{TrumpMode::Bronze, "bronze", &BaseSoundManager::PlayTrumpDustSound, 3},
    ParticleTrump{TrumpMode::Silver, "silver", &BaseSoundManager::PlayTrumpIceSound, 0},
    ParticleTrump{TrumpMode::Gold, "gold", &BaseSoundManager::PlayTrumpFireSound, -4},
};

std::vector<ParticleStyle> BurstOf(const ParticleTrump& tier, int trumpDepth) {
    const auto art = [&](std::string_view part) { return Atlas{Sprite(fmt::format("effects/{}-{}", tier.art, part))}; };
    // One sprite without speed, its size and lifetime ranges closed to a single value, so each
    // wave looks the same.
    const auto wave = [&](std::string_view part, float size, float lifetime) -> ParticleStyle {
        return {.sprites = art(part),
                .count = 1,
                .lifetime = {lifetime, lifetime},
                .size = {size, size},
                .speed = {},
                .endScale = 2.4f};
    };
    // Each spark gets between half and all of the given speed, so 9 means 4.5 to 9, and may spin
    // either way.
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
    // From a depth of 2 on, a second wave and 26 faster sparks join the first 18, 44 in all.
    // Greater depths add nothing more.
    if (trumpDepth > 1) styles.insert(styles.end(), {wave("burst", 2.6f, 0.6f), sparks(26, 14)});
    return styles;
}

Task<> ParticleTrump::PlayParticleTrump(Ref<Node> content, int trump, Seconds moveDuration, bool isJokerCard) const {
    // The joker's sound is played as well as the tier's, not in its place.
    if (isJokerCard) BaseSoundManager::PlayJokerSound();
    playSound();
    co_await Wait(moveDuration);
    // Each style gets its own particle system on the same node, two for a plain burst and four for
    // a deeper one.
    for (ParticleStyle& style : BurstOf(*this, trump)) content->Attach<ParticleSystem>(std::move(style))->Play();
    // This must outlast the particles, the longer wave taking 0.6 seconds: the node is destroyed
    // afterwards, and would otherwise cut them short.
    co_await Wait(3s);
    content->Destroy();
}

}  // namespace

void ParticleTrumpManager::PlayTrump(Vec2 place, int trumpDepth, Seconds delay, bool isJokerCard) {
    const auto& match = Statics->LastLoadedMatchConfig;
    // Bronze also serves when no match is loaded or the match has no league.
    const TrumpMode mode = match && match->league ? match->league->config.TrumpMode : TrumpMode::Bronze;
    const auto found = std::ranges::find(kParticleTrumps, mode, &ParticleTrump::trumpTable);
    // A reference into the static table, not a local copy: the task goes on using the row after
    // PlayTrump has returned.
    const ParticleTrump& effect = found == kParticleTrumps.end() ? kParticleTrumps.front() : *found;

    const Ref<Node> content = node().Spawn();
    content->SetName("trumpBurst");
    content->SetWorldPosition(place);
    // The delay becomes the task's wait before the burst, while the sounds start without it.
    Run(effect.PlayParticleTrump(content, trumpDepth, delay, isJokerCard));
}

}  // namespace korvel
