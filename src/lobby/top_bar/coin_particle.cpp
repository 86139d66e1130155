/*
 * Scatters coins from a point, flies them into the top bar's counter and stores the new balance.
 * CoinParticleManager notes the total and the wallet's present value, then starts one Fly task per
 * coin; the first to land stores the total through AddCoin, and CoinTrigger may chime. If the
 * scene closes before that, OnDestroy stores it.
 */
#include "lobby/top_bar/coin_particle.h"

#include <cmath>
#include <numbers>

#include "core/data/player_profile_manager.h"
#include "core/sound/base_sound_manager.h"
#include "engine/random.h"
#include "lobby/top_bar/top_menu_controller.h"

namespace korvel {
namespace {

constexpr std::array kCoinCounts{12, 22, 40};  // By amount.
constexpr Seconds kScatterTime = 1s;
constexpr Vec2 kAboveScreen{0, 13};

Vec2 RandomOffset() {
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    return Vec2{std::cos(angle), std::sin(angle)} * Random::Range(0.8f, 3.4f);
}

}  // namespace

void CoinTrigger::OnArrival(Vec2 counter) {
    const Seconds sfxTimer = Time::Now() - _lastChime;
    // Coins land 1.4 to 1.95 s after launch, well within the 3 s threshold, so the first to chime
    // silences the rest of its burst. Each trigger keeps its own clock, which starts when it is
    // made.
    if (sfxTimer < timerThreshold) return;
    _lastChime = Time::Now();
    coinCount == coinAmount::Low ? BaseSoundManager::PlayCoinLowSound() : BaseSoundManager::PlayCoinMassSound();
    coinReciver->node().SetWorldPosition(counter);
    coinReciver->Play();
}

void CoinParticle::Awake() {
    (*Asked).Add(*this, [this](const Burst& burst) {
        if (Instance().Get() == this) CoinParticleManager(burst.from, burst.amount, burst.total);
    });
}

void CoinParticle::CoinParticleManager(Vec2 location, ParticleAmount amount, int coinAdded) {
    _howMuchCoin = coinAdded;
    _coinAtLaunch = PlayerProfileManager::playerProfile->coin;
    for (int i = 0; i < kCoinCounts.at(static_cast<int>(amount)); ++i) Run(Fly(location, amount));
}

Task<> CoinParticle::Fly(Vec2 from, ParticleAmount amount) {
    const Ref<Node> coin = node().Spawn("lobby/top_bar/Coin.qml");
    coin->SetWorldPosition(from);
    coin->SetScale(0.3f);
    coin->ScaleTo(Random::Range(0.75f, 1.15f), 0.4s).SetEase(Ease::OutBack);
    coin->RotateTo(Random::Range(-170.f, 170.f), kScatterTime);
    co_await coin->MoveTo(from + RandomOffset(), kScatterTime).SetEase(Ease::OutQuart);

    const auto topMenu = TopMenuController::Instance();
    const Vec2 counter = topMenu ? topMenu->CoinIcon()->WorldPosition() : kAboveScreen;
    co_await coin->MoveTo(counter, Seconds(Random::Range(0.4f, 0.95f))).SetEase(Ease::InCubic);
    coin->Destroy();
    AddCoin();
    _triggers.at(static_cast<int>(amount)).OnArrival(counter);
}

// A wallet that the server has changed while the coins flew is newer than the total that they carry.
void CoinParticle::AddCoin() {
    // Emptied by the first coin, so later ones of the burst return on the next line.
    auto total = std::exchange(_howMuchCoin, std::nullopt);
    if (!total) return;
    PlayerProfile& wallet = *PlayerProfileManager::playerProfile;
    // Launched at 100 with a total of 150, a wallet that now reads 130 stays at 130.
    if (wallet.coin != _coinAtLaunch) total = wallet.coin;
    wallet.UpdatePlayerWallet({{"coin", *total}});
}

void CoinParticle::OnDestroy() {
    PlayerProfile& wallet = *PlayerProfileManager::playerProfile;
    // The total is still set only if no coin has landed since the last launch.
    if (_howMuchCoin && wallet.coin == _coinAtLaunch) wallet.UpdatePlayerWallet({{"coin", *_howMuchCoin}});
}

}  // namespace korvel
