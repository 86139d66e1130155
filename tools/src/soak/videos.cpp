// Videos for each placement, with the networks filling, failing to load or to show, and the player watching,
// skipping or leaving early: the daily gift, the shop's free coins, the league's special match and, after that match,
// the end dialog's coins. No reward is asked for a video that was not watched to its end, and the wallet ends as the
// server's account.
#include <fmt/core.h>

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "soak/company.h"
#include "support/table_player.h"

namespace korvel::soak {
namespace {

using platform::TestAdOutcome;

enum class Placement { Daily, FreeCoin, Special };
// Rounds go on while the faults do, and this many at least.
constexpr int kRounds = 6;
constexpr int kLooksPerRound = 100;

class Videos : public Company {
protected:
    Videos()
        : Company([](standin::Account& account) {
              account.matchCount = 4;
              account.ticket = 10;
          }) {}

    bool Move() {
        // A placement that is not offered, such as a league that the wallet cannot enter, ends its round.
        if (_inRound && _step == 0 && ++_looks > kLooksPerRound) _step = 1;
        const std::string scene = Scenes().ActiveName();
        if (CustomSceneManager::IsShowingMainDialog()) return TryTap("notFoundToMenu") || true;
        if (scene == SceneNames::MainMenu) return AtMenu();
        if (scene == SceneNames::Shop) return AtShop();
        if (scene == SceneNames::League) return AtLeague();
        if (scene == SceneNames::GamePlay) return AtTable();
        if (scene != SceneNames::Loading) PressBack();
        return true;
    }

    // What each placement's watched videos were, and the rewards that the client asked for.
    void ExpectRewardsOnlyForWatchedVideos() {
        int watchedDaily = 0;
        for (const auto& claim : asked["giveDailyReward"]) watchedDaily += claim.GetBool("isAdWatched");
        int freeCoins = 0, specials = 0;
        for (const auto& claim : asked["giveAdReward"]) (claim.GetInt("adRewardType") == 0 ? freeCoins : specials)++;
        EXPECT_LE(watchedDaily, _watched["daily"]);
        EXPECT_LE(freeCoins, _watched["free-coin"]);
        EXPECT_LE(specials, _watched["special"]);
        EXPECT_LE(static_cast<int>(asked["giveEndGameFreeCoinReward"].size()), _watched["end-game"]);
        fmt::print(stderr, "[{:.2f}] videos watched: daily {} free-coin {} special {} end-game {}\n",
                   Time::Real().count(), _watched["daily"], _watched["free-coin"], _watched["special"],
                   _watched["end-game"]);
    }

private:
    // Each round sets the networks and the player's way of ending a video anew.
    void BeginRound() {
        _placement = static_cast<Placement>(dice.Below(3));
        _step = _taps = _looks = 0;
        std::string behaviours;
        for (const char* network : {"deema", "admob", "adivery"}) {
            const char* behaviour = dice.OneOf<const char*>({"fill", "fill", "fail-load", "fail-show"});
            behaviours += fmt::format("{}{}={}", behaviours.empty() ? "" : ",", network, behaviour);
        }
        Ads().networks.Configure(behaviours);
        Ads().outcome = dice.OneOf(
            {TestAdOutcome::Watched, TestAdOutcome::Watched, TestAdOutcome::Skipped, TestAdOutcome::LeftEarly});
        if (_placement == Placement::Daily) {
            Account().dailyRewardTime = 0;
            Server().Send(Id(), "UpdateDailyReward", {{"dailyRewardTime", 0}});
        }
        fmt::print(stderr, "[{:.2f}] round {}: placement {}, {}, {}\n", Time::Real().count(), _round,
                   static_cast<int>(_placement), behaviours, static_cast<int>(*Ads().outcome));
    }

    // The outcome that each show got, by the placement that its unit names.
    void Note() {
        for (; _shownCount < Ads().shown.size(); ++_shownCount) {
            const std::string& unit = Ads().shown[_shownCount];
            const std::string placement = unit.substr(unit.find('-') + 1);
            if (Ads().outcomes[_shownCount] == TestAdOutcome::Watched) ++_watched[placement];
        }
    }

    bool AtMenu() {
        Note();
        if (_inRound && _step > 0) _inRound = false;
        if (!_inRound) {
            if (_round >= kRounds && ClientWeather().IsOver()) return false;
            ++_round;
            BeginRound();
            _inRound = true;
        }
        if (_placement == Placement::Daily) {
            if (IsShown("dailyRewardDialog")) {
                if (TryTap("dailyRewardDialog/double")) ++_step;
            } else if (CustomSceneManager::GetDialogStackCount() > 0) {
                PressBack();
            } else if (TryTap("dailyReward") && ++_taps > 2) {
                ++_step;  // the gift was not offered
            }
            return true;
        }
        if (CustomSceneManager::GetDialogStackCount() > 0) {
            PressBack();
        } else {
            TryTap(_placement == Placement::FreeCoin ? "shop" : "playOnline");
        }
        return true;
    }

    bool AtShop() {
        Note();
        if (!_inRound || _placement != Placement::FreeCoin || _step > 0) {
            PressBack();
        } else if (IsShown("freeCoinPanel")) {
            if (TryTap("freeCoinPanel/video")) ++_step;
        } else if (CustomSceneManager::GetDialogStackCount() > 0) {
            PressBack();
        } else {
            TryTap("free_coin");
        }
        return true;
    }

    // The special match is offered before every second match of the leagues that have one.
    bool AtLeague() {
        Note();
        // A special match is searched for after the video, and played.
        if (_step > 0 && IsShown("findMatchPanel")) return true;
        if (!_inRound || _placement != Placement::Special || (_step > 0 && ++_step > 10)) {
            PressBack();
        } else if (_step > 0) {
        } else if (IsShown("specialDialog")) {
            _step += TryTap(dice.OneOf<const char*>({"watchVideo", "watchVideo", "plainMatch", "specialDialog/close"}));
        } else if (CustomSceneManager::GetDialogStackCount() > 0) {
            PressBack();
        } else if (!IsShown("findMatchPanel")) {
            TryTap(dice.OneOf<const char*>({"league2", "league3"}));
        }
        return true;
    }

    bool AtTable() {
        Note();
        if (!TablePlayer::IsMatchOver()) {
            if (!_player.Act()) TryTap("leaveDialog/stay") || TryTap("menu/outside") || TryTap("scoreTable/close");
            return true;
        }
        if (!_endVideoTried && CanTouch("endDialog/freeCoinVideo")) {
            Ads().outcome = dice.OneOf({TestAdOutcome::Watched, TestAdOutcome::Skipped, TestAdOutcome::LeftEarly});
            Tap("endDialog/freeCoinVideo");
            _endVideoTried = true;
            return true;
        }
        if (TryTap("endDialog/mainMenu")) _endVideoTried = false;
        return true;
    }

    TablePlayer _player{*this};
    int _round = 0, _step = 0, _taps = 0, _looks = 0;
    bool _inRound = false, _endVideoTried = false;
    Placement _placement = Placement::Daily;
    std::size_t _shownCount = 0;
    std::map<std::string, int> _watched;
};

TEST_P(Videos, EachPlacementRewardsOnlyWhatWasWatched) {
    Live([this] { return Move(); });
    if (HasFailure()) return;
    Settle();
    ExpectWalletAsTheAccount();
    ExpectNothingLeftOver();
    ExpectRewardsOnlyForWatchedVideos();
}

INSTANTIATE_TEST_SUITE_P(, Videos, testing::ValuesIn(SeedsOf(Scenario::Videos, {1, 19, 40, 1411, 6341, 33756, 103761})),
                         testing::PrintToStringParamName());
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Videos);

}  // namespace
}  // namespace korvel::soak
