/*
 * Fills the end dialog from a match summary, opens it, and then celebrates or plays the losing
 * sound. A coroutine started last makes the winning side's coins pulse a second later, so Show
 * itself returns without waiting for it. ShowTotals is part of that setup but can also be called
 * alone, to rewrite just the two totals.
 */
#include "table/screen/end/end_game_dialog.h"

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/match/match_config.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "engine/particles.h"
#include "table/ads/end_game_free_coin_video.h"
#include "table/screen/player_panel.h"

namespace korvel {
namespace {

void ShowPerson(const Node& person, const MatchSummary& summary, int seat) {
    // `at` throws for a seat out of range instead of reading past the end.
    const PlayerDataInGamePlay& player = summary.seats.allPlayers.at(seat);
    Text(person.Find("name")).SetText(DisplayName(player));
    Text(person.Find("level")).SetText(summary.bots.at(seat) ? "-" : std::to_string(player.level));
    Image(person.Find("avatar")).SetSprite(Statics->GetAvatar(player.avatarCode));
}

// The four tints are read from the node, so the QML decides the colours, while the rest of the
// look is fixed here.
ParticleStyle Confetti(const Node& confetti) {
    return {
        .tints = {confetti.Get<Color>("tint0"), confetti.Get<Color>("tint1"), confetti.Get<Color>("tint2"),
                  confetti.Get<Color>("tint3")},
        .count = 70,
        .emission = 2.5s,
        .area = {10.8f, 0},
        .lifetime = {2, 3.2f},
        .size = {0.35f, 0.7f},
        .speed = {2, 5},
        .direction = {245, 295},
        .spin = {-200, 200},
        .gravity = 1.5f,
    };
}

}  // namespace

void EndGameDialog::Show(const MatchSummary& summary, bool won, std::array<int, 2> totals) {
    node().Set("won", won);
    Text(Find("headline"))
        .SetLocalized(LocalizeTableName::gameplay, summary.isWatched ? "watched_end_title" : "end_title", {won});
    Text(Find("description"))
        .SetLocalized(LocalizeTableName::gameplay, summary.isWatched ? "watched_end_description" : "end_description",
                      {won});
    for (int team = 0; team < 2; ++team) {
        const Ref<Node> box = Find(fmt::format("team{}", team));
        // Partners sit two seats apart: team 0 takes seats 0 and 2, team 1 takes seats 1 and 3.
        ShowPerson(*box->Find("right"), summary, team);
        ShowPerson(*box->Find("left"), summary, team + 2);
        Text(box->Find("cupScore")).SetText(summary.cupScores[team]);
        Text(box->Find("coins")).SetText(std::to_string(summary.coins));
    }
    ShowTotals(totals);
    // Only the live table has the video's handler.
    const auto video = Find("freeCoinVideo");
    // Hidden by default, and a watched table leaves it so.
    video->SetActive(false);
    if (!summary.isWatched) video->Attach<GamePlayFreeCoinAdDataController>()->InitilalizeButton(won);

    CustomSceneManager::OpenDialog(&node());
    won ? Celebrate() : BaseSoundManager::PlayLoseSound();
    // `won` speaks for team 0, so a loss makes the coins of team 1 pulse.
    Run(PresentPrize(Find(won ? "team0/coins" : "team1/coins"), summary.playsPrizeSound));
}

void EndGameDialog::ShowTotals(std::array<int, 2> totals) {
    for (int team = 0; team < 2; ++team) {
        Text(Find(fmt::format("team{}/total", team))).SetText(std::to_string(totals[team]));
    }
}

void EndGameDialog::Celebrate() {
    BaseSoundManager::PlayWinResultSound();
    // Without a loaded match or a league neither colour is set here, and the cup keeps those it
    // has.
    if (const auto& match = Statics->LastLoadedMatchConfig; match && match->league) {
        node().Set("cupColor", Extension::HexToColor(match->league->config.Colors.CupColor));
        node().Set("glowColor", Extension::HexToColor(match->league->config.Colors.CupGlowColor));
    }
    const Ref<Node> cup = Find("cup");
    cup->SetScale(0.3f);
    // OutBack overshoots full size a little before it settles there.
    cup->ScaleTo(1, 0.6s).SetEase(Ease::OutBack);
    const Ref<Node> confetti = Find("confetti");
    confetti->Attach<ParticleSystem>(Confetti(*confetti))->Play();
}

Task<> EndGameDialog::PresentPrize(Ref<Node> coins, bool withSound) {
    co_await Wait(1s);
    if (withSound) BaseSoundManager::PlayMoneyBonusSound();
    // Two yoyo loops go up to 1.3 and back, so the coins end at the size they began with, after
    // 0.4 s.
    coins->ScaleTo(1.3f, 0.2s).SetLoops(2, Tween::Loop::Yoyo);
}

}  // namespace korvel
