// Faults on one player's lane of the network, at seeded moments until a last one, printed as they strike. The client's
// lane also carries the player's own: pauses, idle spells, Back presses and quits, which its scenario supplies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dice.h"
#include "platform/memory_network.h"
#include "standin/timers.h"

namespace korvel::soak {

using platform::Seconds;

class Weather {
public:
    struct Kind {
        std::string name;
        Seconds shortest, longest;
        std::function<void(Seconds)> inject;
    };

    // `meanGap` between faults, none after `lastFault`. Without `relogins`, no cut outlasts a session.
    Weather(Dice& dice, platform::MemoryNetwork& lane, std::string who, Seconds meanGap, Seconds lastFault,
            bool relogins = true);

    void Add(Kind kind) { _kinds.push_back(std::move(kind)); }
    // Once a frame.
    void Act();

    // Negative while a fault lasts.
    Seconds CalmFor() const { return _lane.Now() - _troubleUntil; }
    bool IsOver() const { return _lane.Now() > _lastFault && CalmFor() > Seconds::zero(); }
    int Count() const { return _count; }

private:
    void PlanNext();
    void RestoreDelay();

    Dice& _dice;
    platform::MemoryNetwork& _lane;
    const std::string _who;
    const Seconds _meanGap, _lastFault, _usualDelay;
    std::vector<Kind> _kinds;
    Seconds _next{}, _troubleUntil{}, _delayUntil{};
    int _count = 0;
};

}  // namespace korvel::soak
