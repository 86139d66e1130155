// The figures of many matches on virtual time. The stand-in and the driver run in this process, and count too.

#include "bench/figures.h"
#include "bench/gauges.h"
#include "engine/quick/stage.h"
#include "support/journeys.h"
#include "support/table_player.h"

namespace korvel::bench {
namespace {

constexpr int kTimedMatches = 2, kWarmMatch = 5, kLastMatch = 50;
// Often enough to fill the caches of pictures and letters; drawing every frame would take an hour.
constexpr int kFramesPerDrawing = 100;

void PlayMatch(Game& game, bool drawn) {
    SitDownToPractise(game);
    TablePlayer(game).PlayUntil([drawn] {
        if (drawn && Time::FrameCount() % kFramesPerDrawing == 0) Stage::Get().Draw();
        return TablePlayer::IsMatchOver();
    });
    ReturnToMenu(game);

    // What only a test keeps.
    game.ForgetLog();
    game.Fakes().analytics.events.clear();
    game.Fakes().http.requests.clear();
    game.Fakes().pinger.hosts.clear();
}

}  // namespace

// match_speed: the game's time over the wall's, in the first matches of the run, from the menu back to the menu.
// memory_growth: resident memory in the menu after the 50th match, less that after the 5th.
void MeasureMatches() {
    Game game;
    SignUpAsRegular(game);

    int played = 0;
    const Seconds gameStart = Time::Real(), wallStart = WallTime();
    for (; played < kTimedMatches; ++played) PlayMatch(game, false);
    const double speed = (Time::Real() - gameStart) / (WallTime() - wallStart);

    for (; played < kWarmMatch; ++played) PlayMatch(game, true);
    const double warm = ResidentMegabytes();
    for (; played < kLastMatch; ++played) PlayMatch(game, true);

    Report("memory_growth", ResidentMegabytes() - warm, "MB");
    Report("match_speed", speed, "x");
}

}  // namespace korvel::bench
