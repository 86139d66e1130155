// One whole match under seeded faults. tools/soak names the seed in SOAK_SEED, which also chooses the scenario; the
// test suite plays a few of its own.
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/match/match_config.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "net/connection/realtime_connection.h"
#include "soak/company.h"
#include "soak/referee.h"
#include "soak/visitor.h"
#include "standin/match/matches.h"
#include "support/journeys.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"

namespace korvel::soak {
namespace {

constexpr Seconds kReactionTime = 0.3s;

// Each of these once failed, by a fault of the client or of the soak itself.
std::vector<int> Seeds() {
    return SeedsOf(Scenario::Match, {28, 42, 182, 315, 656, 950, 951, 986, 4970, 181730, 441630, 498731, 910021});
}

class Soak : public testing::TestWithParam<int>, protected Game {
protected:
    Soak() : Game({.seed = static_cast<std::uint32_t>(GetParam())}) {}

    void PlayMatch() {
        for (Seconds nextLook{}; !HasFailure() && !TablePlayer::IsMatchOver(); Step()) {
            _referee.Watch();
            _saboteur.Act(CurrentPhase());
            if (_saboteur.KeepsPlayerIdle() || Network().Now() < nextLook) continue;
            if (CustomSceneManager::IsShowingMainDialog() && IsShown("incompleteGame")) return;
            _visitor.Play();
            nextLook = Network().Now() + kReactionTime;
        }
    }

    // The last faults may outlast the match.
    void Settle() {
        const auto isSettled = [this] {
            return _saboteur.CalmFor() > 10s && RealtimeConnection::instance->IsConnected() &&
                   !IsShown("retryToConnect");
        };
        while (_visitor.AnswerConnectionDialog() || _visitor.Uncover() || !isSettled()) {
            if (_saboteur.CalmFor() > 1min) Fail("the connection never comes back");
            RunFor(1s);
        }
    }

    void JudgeAndGoHome() {
        const bool isNotFound = IsShown("incompleteGame");
        isNotFound ? _referee.JudgeNotFoundDialog() : _referee.JudgeEndDialog();
        _referee.JudgeWallet();
        Tap(isNotFound ? "notFoundToMenu" : "endDialog/mainMenu");
        WaitForScene(SceneNames::MainMenu);
        RunFor(2s);
        EXPECT_FALSE(CustomSceneManager::IsLoading());
        fmt::print(stderr, "[{:.2f}] ended in the {} dialog\n", Time::Real().count(),
                   isNotFound ? "game-not-found" : "end");
    }

private:
    // The competitive leagues have rules of their own; practice is played under all four.
    Visitor::Wishes ChooseMatch() {
        using namespace standin;
        const int league = _dice.OneOf({1, 2, 3, LeagueItem::PRACTICAL, LeagueItem::PRACTICAL, LeagueItem::ONBOARDING});
        MatchScript& script = Server().GetMatches().script;
        if (league == LeagueItem::PRACTICAL) {
            script.mode = _dice.OneOf({CardMode::Standard, CardMode::Joker});
            script.shuffle = _dice.OneOf({Shuffle::Normal, Shuffle::Korvel});
        }
        // Only against bots that pass is a modest bidder often the hakem.
        script.bidding = _dice.OneOf({BotBidding::ByStrength, BotBidding::ByStrength, BotBidding::Pass});
        UsePointer(_dice.OneOf({Pointer::Mouse, Pointer::Finger}));
        fmt::print(stderr, "[0.00] league {}{}{}\n", league, script.mode == CardMode::Joker ? " with jokers" : "",
                   script.shuffle == Shuffle::Korvel ? " with the Korvel shuffle" : "");
        return {.league = league,
                .paysTicket = _dice.Chance(0.5),
                .habits = {.bidsUpTo = _dice.OneOf({0, 100, 115}), .closesScoreTable = _dice.Chance(0.5)}};
    }

    int SignUpForMatch() {
        return SignUpAsRegular(*this, [this](standin::Account& account) {
            account.matchCount = _wishes.league == LeagueItem::ONBOARDING ? 0 : _dice.OneOf({3, 4});
            account.coin = 10'000;
            account.ticket = 10;
        });
    }

    Phase CurrentPhase() const {
        const Phase phase = _referee.TablePhase();
        if (OpenTable->GameManager) return phase;
        if (!_visitor.IsSearching()) return Phase::Menus;
        return phase == Phase::Seating ? phase : Phase::Search;
    }

    // Not the server's own sequence, which starts from the same seed.
    Dice _dice{~static_cast<std::uint32_t>(GetParam())};
    const Visitor::Wishes _wishes = ChooseMatch();
    const int _id = SignUpForMatch();
    Visitor _visitor{*this, _wishes};
    Saboteur _saboteur{*this, _dice, _id};
    Referee _referee{*this, _id, _saboteur};
};

TEST_P(Soak, TheMatchEndsAsTheServerSays) {
    PlayMatch();
    if (HasFailure()) return;
    Settle();
    JudgeAndGoHome();
}

INSTANTIATE_TEST_SUITE_P(, Soak, testing::ValuesIn(Seeds()), testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Soak);

}  // namespace
}  // namespace korvel::soak
