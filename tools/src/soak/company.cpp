/*
 * Drives one client through a seeded scenario while faults and player whims disturb it, then
 * brings it to rest so that its state can be compared with the server's. Live() turns weather,
 * pumps and moves frame by frame until the goal is reached. Settling follows: Calm() waits out the
 * faults and GoHome() clears the screen, and the wallet and leftover checks count on that order.
 * An observer on the server's script connects the halves: it records the player's requests, notes
 * the standing last sent to the client and doubles messages while a repeat lasts.
 */
#include "soak/company.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/core.h>

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "net/connection/realtime_connection.h"
#include "support/journeys.h"
#include "support/screen.h"

namespace korvel::soak {
namespace {

constexpr Seconds kReactionTime = 0.3s;
constexpr Seconds kMeanGap = 20s;
// Enough Back presses and answers to leave any pile of dialogs.
constexpr Seconds kWayHome = 3min;

}  // namespace

// Writes the number in base 26 with the lowest digit first, so 0 gives "a", 26 gives "ab" and 27
// gives "bb". Distinct numbers give distinct letters as long as they are not negative.
std::string Saying(std::string_view who, int number) {
    std::string letters;
    for (int n = number;; n /= 26) {
        letters += static_cast<char>('a' + n % 26);
        if (n < 26) break;
    }
    return fmt::format("{} says {}", who, letters);
}

// The unsigned cast keeps a negative seed from giving a negative remainder. With five scenarios,
// seed 9 gives 4, the friend table.
Scenario ScenarioOf(int seed) {
    return static_cast<Scenario>(static_cast<unsigned>(seed) % static_cast<unsigned>(Scenario::Count));
}

// An empty result leaves the suite without tests: with SOAK_SEED=12 the remainder is 2, so only
// the purchases run. Text that is not a number makes std::stoi throw.
std::vector<int> SeedsOf(Scenario scenario, std::vector<int> rows) {
    const char* seed = std::getenv("SOAK_SEED");
    if (!seed) return rows;
    if (ScenarioOf(std::stoi(seed)) != scenario) return {};
    return {std::stoi(seed)};
}

Company::Company(const std::function<void(standin::Account&)>& edit, bool chatOverSocket)
    : Game({.seed = static_cast<std::uint32_t>(GetParam()), .chatOverSocket = chatOverSocket}),
      _weather(dice, Network(), "the client", kMeanGap, kLastFault) {
    _id = SignUpAsRegular(*this, edit);
    // The sign-up's own login came before the observer below could hear it.
    _told = {.level = Account().level, .score = Account().score};
    _weather.Add({"pause", 0.5s, 60s, [this](Seconds time) { Suspend(time); }});
    // Just sets a mark that Live() compares with the clock; weather and pumps go on meanwhile.
    _weather.Add({"idle", 5s, 90s, [this](Seconds time) { _idleUntil = Network().Now() + time; }});
    _weather.Add({"back", 0s, 2s, [this](Seconds time) {
                      // The end is inclusive, so even a time of zero presses Back once.
                      for (const Seconds end = Network().Now() + time; Network().Now() <= end;) {
                          PressBack();
                          RunFor(dice.Between<Seconds>(0s, 0.4s));
                      }
                  }});
    _weather.Add({"repeat", 2s, 30s, [this](Seconds time) { Repeat(time); }});
    _weather.Add({"quit", 0s, 0s, [this](Seconds) {
                      // The hook comes before the restart because it needs the state of the client
                      // that is about to go.
                      if (onQuit) onQuit();
                      Restart();
                  }});
    Server().GetScript().observer = [this](const standin::Message& message) {
        if (message.direction == standin::Direction::ToServer && message.player == _id) {
            asked[message.command].push_back(message.params);
        }
        if (message.direction == standin::Direction::ToClient && message.player == _id &&
            (message.command == "JoinZoneReceiveData" || message.command == "endGame")) {
            // Copied now, because the account may move on later without the client hearing of it.
            _told = {.level = Account().level, .score = Account().score};
        }
        if (message.direction == standin::Direction::ToClient && message.player == _id &&
            Network().Now() < _repeatUntil) {
            // Assigning replaces the script's whole fault list, so it holds just the latest
            // command. The id check spares other players who get the same command.
            Server().GetScript().faults = {{.command = message.command,
                                            .when = [id = _id](const standin::Message& m) { return m.player == id; },
                                            .copies = 2}};
        }
    };
}

// The observer captures this object, and the Game base is torn down after the members that the
// observer writes to.
Company::~Company() {
    Server().GetScript().observer = nullptr;
}

Weather& Company::AddLane(platform::MemoryNetwork& lane, std::string who, bool relogins) {
    // A list keeps the returned reference valid when further lanes are added.
    return _otherWeathers.emplace_back(dice, lane, std::move(who), kMeanGap, kLastFault, relogins);
}

void Company::AdvanceWorld(Seconds time) {
    Game::AdvanceWorld(time);
    // Runs after the base has moved time on, so the watches see what the frame left behind.
    for (const auto& watch : watches) watch();
}

// For a while every message to the player comes twice.
void Company::Repeat(Seconds time) {
    // A later call replaces the end, even with an earlier one: 30s from 100s, then 2s from 105s,
    // ends at 107s.
    _repeatUntil = Network().Now() + time;
}

// Returns when the move gives false or when the test has failed, so callers check HasFailure()
// before judging the result.
void Company::Live(const std::function<bool()>& move) {
    for (Seconds nextLook{}; !HasFailure(); Step()) {
        _weather.Act();
        for (Weather& other : _otherWeathers) other.Act();
        for (const auto& pump : pumps) pump();
        if (Network().Now() > kLongest) Fail("the scenario never reached its goal");
        // Skips the look but not the frame, as Step() still runs. After a look at 10.0s the next
        // comes at 10.3s, or at 15.1s if a 5s idle began at 10.1s.
        if (Network().Now() < _idleUntil || Network().Now() < nextLook) continue;
        nextLook = Network().Now() + kReactionTime;
        // An answered dialog uses up this look, and the scenario's move waits for the next.
        if (AnswerCommonDialogs()) continue;
        if (!move()) return;
    }
}

bool Company::AnswerCommonDialogs() {
    return TryTap("connectAgain") || TryTap("tryAgain") || TryTap("userAgreement/accept");
}

bool Company::Reach(std::string_view widget) {
    // IsShown() goes first, so Find() is used only on a widget that is there.
    if (!IsShown(widget) || !Find(widget)->IsInteractable()) return false;
    screen::ScrollIntoView(Find(widget)->Item());
    return TryTap(widget);
}

// A live session is not enough: a retry prompt, a main dialog or a loading scene still keeps the
// player from acting.
bool Company::IsConnected() {
    return RealtimeConnection::instance->IsConnected() && !IsShown("retryToConnect") &&
           !CustomSceneManager::IsShowingMainDialog() && !CustomSceneManager::IsLoading() &&
           Scenes().ActiveName() != SceneNames::Loading;
}

void Company::Calm() {
    // The faults run their course first.
    const auto isOver = [this] { return _weather.IsOver() && std::ranges::all_of(_otherWeathers, &Weather::IsOver); };
    // Weather must still act here, or faults under way would not finish. Pumps are not turned.
    while (!isOver() && !HasFailure()) {
        _weather.Act();
        for (Weather& other : _otherWeathers) other.Act();
        RunFor(1s);
        AnswerCommonDialogs();
    }
    // Needs ten quiet seconds and a usable connection at the same moment, within kWayHome.
    for (const Seconds end = Network().Now() + kWayHome; _weather.CalmFor() < 10s || !IsConnected(); RunFor(0.5s)) {
        if (Network().Now() > end) Fail("the connection never comes back");
        // A watched match may end as the faults do; its table is gone, and the player takes the way to the menu.
        if (!AnswerCommonDialogs() && CustomSceneManager::IsShowingMainDialog()) TryTap("notFoundToMenu");
    }
}

void Company::GoHome() {
    const auto isHome = [this] {
        return IsConnected() && Scenes().ActiveName() == SceneNames::MainMenu &&
               CustomSceneManager::GetDialogStackCount() == 0;
    };
    // Some dialogs are not left by Back: the player takes what they give.
    static constexpr std::array kTakers{"purchaseDialog/collect", "successDialog/collect", "failDialog/ok",
                                        "alreadyHaveDialog/ok",   "exitDialog/no",         "notFoundToMenu",
                                        "endDialog/mainMenu"};
    // Home must last: a purchase that was on its way when the shop was left may still end in a dialog at the menu.
    constexpr Seconds kStayingHome = 3s;
    Seconds homeSince = Network().Now();
    for (const Seconds end = Network().Now() + kWayHome; !isHome() || Network().Now() < homeSince + kStayingHome;
         RunFor(0.5s)) {
        if (Network().Now() > end) Fail("the client cannot be brought back to the main menu");
        if (isHome()) continue;
        // The next check comes after the 0.5s run, the earliest that home can be seen. Away at
        // 10.0s, the client must then be home from 10.5s to 13.5s; any lapse seen starts the count
        // again.
        homeSince = Network().Now() + 0.5s;
        if (AnswerCommonDialogs()) continue;
        // Tried before Back, one tap a turn, since these dialogs would hold the client where it
        // is.
        if (std::ranges::any_of(kTakers, [this](const char* taker) { return TryTap(taker); })) continue;
        if (Scenes().ActiveName() != SceneNames::Loading) PressBack();
    }
}

void Company::ExpectWalletAsTheAccount() {
    const PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    const standin::Account& account = Account();
    EXPECT_EQ(profile.coin, account.coin);
    EXPECT_EQ(profile.ticket, account.ticket);
    EXPECT_EQ(profile.endOfSubscription, account.endOfSubscription);
    EXPECT_EQ(profile.xpBoosterTime, account.xpBoosterEnd);
    // Compared with what was last told, not with the account: if a match that was quit lifts the
    // account from 100 to 110 unheard, the client rightly still shows 100.
    EXPECT_EQ(profile.score, _told.score);
    EXPECT_EQ(profile.level, _told.level);
    // Such a gap is logged and does not fail the test.
    if (account.score != _told.score || account.level != _told.level) {
        fmt::print(stderr, "[{:.2f}] level {} and score {} booked after the client last heard: a match it quit\n",
                   Time::Real().count(), account.level, account.score);
    }
}

// Meant for after Settle(), as a dialog or loading scene is normal before it. The checks are not
// fatal, so one run reports all that stayed.
void Company::ExpectNothingLeftOver() {
    EXPECT_FALSE(WaitingPanel::IsDisplayed()) << "a waiting overlay stayed";
    EXPECT_FALSE(CustomSceneManager::IsLoading());
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 0);
}

}  // namespace korvel::soak
