/*
 * Strikes one network lane with random faults, one whenever the planned moment comes. Act first
 * ends a delay that has run out, then draws a kind and a length, plans the next moment and
 * injects. Everything is drawn from the shared dice, so adding or reordering a draw changes what a
 * seed replays.
 */
#include "soak/weather.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/time.h"

namespace korvel::soak {

// The client gives a broken connection up after 15 s, and a server forgets a session after 30 s: the longer cuts need
// a new login.
Weather::Weather(Dice& dice, platform::MemoryNetwork& lane, std::string who, Seconds meanGap, Seconds lastFault,
                 bool relogins)
    : _dice(dice),
      _lane(lane),
      _who(std::move(who)),
      _meanGap(meanGap),
      _lastFault(lastFault),
      _usualDelay(dice.OneOf<Seconds>({Seconds(0), Seconds(0.04), Seconds(0.2)})) {
    RestoreDelay();
    _kinds = {{"delay", Seconds(2), Seconds(30),
               [this](Seconds time) {
                   _lane.SetDelay(Seconds(0.1), _dice.Between(Seconds(0.3), Seconds(2.5)));
                   _delayUntil = _lane.Now() + time;
               }},
              {"stall", Seconds(0.5), Seconds(20), [this](Seconds time) { _lane.Stall(time); }},
              {"cut", Seconds(0), Seconds(2), [this](Seconds time) { _lane.Cut(time); }},
              {"cut", Seconds(0), Seconds(13), [this](Seconds time) { _lane.Cut(time); }},
              {"relogin", Seconds(16), Seconds(60), [this](Seconds time) { _lane.Cut(time); }}};
    // Removes "relogin", which must therefore stay last in the list above.
    if (!relogins) _kinds.pop_back();
    PlanNext();
}

void Weather::Act() {
    // Runs before the return below, so a delay still ends after the last fault. Zero means that
    // none is running.
    if (_delayUntil != Seconds::zero() && _lane.Now() >= _delayUntil) {
        _delayUntil = {};
        RestoreDelay();
    }
    if (_lane.Now() < _next || _lane.Now() > _lastFault) return;
    const Kind& kind = _kinds[_dice.Below(_kinds.size())];
    const Seconds time = _dice.Between(kind.shortest, kind.longest);
    fmt::print(stderr, "[{:.2f}] fault {} on {} at {:.2f} for {:.2f} s\n", Time::Real().count(), kind.name, _who,
               _lane.Now().count(), time.count());
    ++_count;
    const Seconds end = _lane.Now() + time;
    PlanNext();
    kind.inject(time);
    // An injection may itself take time, and an earlier fault may last longer. With an end at 105
    // s, a return at 112 s and earlier trouble until 120 s, the result is 120 s.
    _troubleUntil = std::max({_troubleUntil, end, _lane.Now()});
}

// A mean gap of 10 s gives 0.2 to 20 s, counted from the start of the fault.
void Weather::PlanNext() {
    // The next one may strike the recovery from this one.
    _next = _lane.Now() + _dice.Between(Seconds(0.2), 2 * _meanGap);
}

void Weather::RestoreDelay() {
    _lane.SetDelay(_usualDelay / 4, _usualDelay);
}

}  // namespace korvel::soak
