// Follows the server's table, and fails the test when the client strays from it or stops moving.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "soak/saboteur.h"
#include "standin/match/script.h"

namespace korvel::soak {

class Referee {
public:
    Referee(Game& game, standin::PlayerId player, const Saboteur& saboteur);

    // Once a frame.
    void Watch();
    // Of the last table at which the server has seated the player.
    Phase TablePhase() const;

    void JudgeEndDialog();
    void JudgeNotFoundDialog();
    void JudgeWallet();

private:
    // How long a value has stayed the same.
    template <class Value>
    struct Standstill {
        Seconds Of(Value current, Seconds now) {
            if (std::exchange(value, current) != current) since = now;
            return now - since;
        }

        Value value{};
        Seconds since{};
    };

    Seconds Now() const { return _game.Network().Now(); }
    void FollowServer();
    void CompareOnTurn();
    void CheckForHang();
    void CheckForMissedMove();
    void JudgeScoreTable();

    Game& _game;
    const standin::PlayerId _player;
    const Saboteur& _saboteur;
    standin::Timer _following;

    // The last that was seen of the player's table, which the server does not keep for long.
    standin::TableState _truth;
    standin::Seat _seat = 0;

    int _firstHandToReplay = 1;  // when the last fault ended, or the table opened
    bool _wasAtTable = false, _hadTurn = false;
    Standstill<std::tuple<std::string, int, int>> _client;
    Standstill<std::tuple<standin::Phase, standin::Seat, int, int>> _server;
};

}  // namespace korvel::soak
