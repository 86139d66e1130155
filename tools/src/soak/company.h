// What the scenarios beside the single match share: the client of the driver on its lane of the network, under the
// seeded faults of the network and of its player, a loop that makes one move at a time towards the scenario's goal
// from wherever the faults have left the client, and the checks against the server once the faults have stopped.
#pragma once

#include <functional>
#include <list>
#include <map>

#include <gtest/gtest.h>

#include "soak/weather.h"
#include "support/game.h"

namespace korvel::soak {

// A chat message that no filter changes, unique in the run.
std::string Saying(std::string_view who, int number);

// Which scenario a seed plays.
enum class Scenario { Match, Videos, Purchases, Chat, FriendTable, Count };
Scenario ScenarioOf(int seed);
// The seed that tools/soak names, if it plays this scenario; else the rows of the suite.
std::vector<int> SeedsOf(Scenario scenario, std::vector<int> rows);

class Company : public testing::TestWithParam<int>, protected Game {
protected:
    // However the scenario goes, its faults stop then, and it must be over long before its end.
    static constexpr Seconds kLastFault = 8min;
    static constexpr Seconds kLongest = 2h;

    // Signs up a regular player, whose account `edit` may change.
    explicit Company(const std::function<void(standin::Account&)>& edit = {}, bool chatOverSocket = true);
    ~Company() override;

    // Runs until `move` says that the goal is reached. It is asked for one move at a time, a reaction time apart,
    // except while the player is idle.
    void Live(const std::function<bool()>& move);
    // Until the faults are over and the client is connected again, wherever it is.
    void Calm();
    // From wherever the client is to the main menu with nothing over it.
    void GoHome();
    void Settle() {
        Calm();
        GoHome();
    }

    // The client's lane, for scenarios that add faults of their own kind.
    Weather& ClientWeather() { return _weather; }
    // Another player's, which Live() and Settle() also run. Its faults are those that a session outlives, and with
    // `relogins` also the longer cuts after which the server has forgotten the session.
    Weather& AddLane(platform::MemoryNetwork& lane, std::string who, bool relogins = false);
    // Turned once a frame.
    std::vector<std::function<void()>> pumps;
    // Looked at every frame, while the scenario lives and also while it calms down and is judged, and while the
    // player's phone is paused. They only look: they neither step nor touch the client.
    std::vector<std::function<void()>> watches;
    // Called as the player quits, while the client that goes is still there.
    std::function<void()> onQuit;
    // The moves that every scenario makes the same way: the connection's dialogs, the loading scene, a rating. True
    // if one was made.
    bool AnswerCommonDialogs();
    // Taps it if it is shown and enabled, scrolled into view first, and nothing covers it.
    bool Reach(std::string_view widget);

    void ExpectWalletAsTheAccount();
    void ExpectNothingLeftOver();

    // The player's requests, by command, as the server heard them.
    std::map<std::string, std::vector<realtime::DataObject>> asked;

    int Id() const { return _id; }
    standin::Account& Account() { return Server().GetAccounts().At(_id); }

    // Not the server's own sequence, which starts from the same seed.
    Dice dice{~static_cast<std::uint32_t>(GetParam())};

private:
    void AdvanceWorld(Seconds time) override;
    bool IsConnected();
    void Repeat(Seconds time);

    // What the client was last told of the results that only a login or a match's end tells: a match left by a quit
    // is played out by the server, and its result reaches the client only at its next login.
    struct Standing {
        int level = 0, score = 0;
    };
    Standing _told;

    int _id = 0;
    Weather _weather;
    std::list<Weather> _otherWeathers;
    Seconds _idleUntil{}, _repeatUntil{};
};

}  // namespace korvel::soak
