// Makes the network and the player misbehave, at seeded moments in every phase of a match, and prints what it does.
#pragma once

#include <optional>
#include <set>

#include "dice.h"
#include "support/game.h"

namespace korvel::soak {

// The server's phases, and the way to the table. No fault begins in the menus.
enum class Phase { Search, Seating, Deal, Bidding, Discards, Filing, Tricks, Scores, End, Menus };

class Saboteur {
public:
    Saboteur(Game& game, Dice& dice, standin::PlayerId player);
    ~Saboteur();

    // Once a frame. A fault may run frames of its own.
    void Act(Phase phase);

    // Negative while a fault lasts.
    Seconds CalmFor() const { return Now() - _troubleUntil; }
    bool KeepsPlayerIdle() const { return Now() < _idleUntil; }
    // Whether a recent touch or key may have been the one that leaves the table.
    bool MayHaveLeft() const { return Time::Now() < _touchedAt + 2s; }

private:
    struct Kind {
        const char* name;
        Seconds shortest, longest;
        void (Saboteur::*inject)(Seconds);
    };

    Seconds Now() const { return _game.Network().Now(); }
    void Plan();
    void Inject(const Kind& kind);
    void OnMessage(const standin::Message& message);

    void Delay(Seconds time);
    void Stall(Seconds time);
    void Cut(Seconds time);
    void Repeat(Seconds time);
    void Pause(Seconds time);
    void Idle(Seconds time);
    void TapAround(Seconds time);
    void PressBack(Seconds time);
    void Leave(Seconds time);

    void Fumble(Seconds time, const std::function<void()>& slip);
    void RestoreDelay();

    Game& _game;
    Dice& _dice;
    const standin::PlayerId _player;
    const Seconds _usualDelay;
    const double _oddsPerPhase;
    std::optional<Phase> _leavesIn;

    Phase _phase = Phase::Menus;
    bool _isStormyHand = true;
    std::multiset<Seconds> _due;
    std::optional<Seconds> _leaveAt;
    Seconds _troubleUntil{}, _idleUntil{}, _repeatUntil{};
    Seconds _touchedAt{};  // In game time, which stands still in a pause.
    standin::Timer _delayEnd;
    std::vector<realtime::DataObject> _recentCards;
};

}  // namespace korvel::soak
