#include "soak/saboteur.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "support/table_player.h"

namespace korvel::soak {
namespace {

struct PhaseInfo {
    const char* name;
    Seconds usualLength;
};

constexpr std::array<PhaseInfo, 9> kPhases{{{"search", 6s},
                                            {"seating", 5s},
                                            {"deal", 8s},
                                            {"bidding", 6s},
                                            {"discards", 6s},
                                            {"filing", 3s},
                                            {"tricks", 80s},
                                            {"scores", 5s},
                                            {"end", 3s}}};

// However badly a match goes, the faults stop.
constexpr Seconds kLastFault = 1h;
constexpr double kOddsInRarePhases = 0.45;
constexpr std::size_t kCardsToRepeat = 6;

}  // namespace

Saboteur::Saboteur(Game& game, Dice& dice, standin::PlayerId player)
    : _game(game),
      _dice(dice),
      _player(player),
      _usualDelay(dice.OneOf<Seconds>({0ms, 40ms, 200ms})),
      _oddsPerPhase(dice.OneOf({0.15, 0.3, 0.5})) {
    if (dice.Chance(0.25)) _leavesIn = static_cast<Phase>(dice.Below(kPhases.size()));
    RestoreDelay();
    _game.Server().GetScript().observer = [this](const standin::Message& message) { OnMessage(message); };
}

Saboteur::~Saboteur() {
    _game.Server().GetScript().observer = nullptr;
}

void Saboteur::Act(Phase phase) {
    // The client gives a broken connection up after 15 s. In the longest cuts the server plays whole hands alone.
    static constexpr std::array<Kind, 11> kKinds{{{"delay", 2s, 30s, &Saboteur::Delay},
                                                  {"stall", 0.5s, 20s, &Saboteur::Stall},
                                                  {"cut", 0s, 2s, &Saboteur::Cut},
                                                  {"cut", 0s, 13s, &Saboteur::Cut},
                                                  {"relogin", 16s, 45s, &Saboteur::Cut},
                                                  {"relogin", 16s, 5min, &Saboteur::Cut},
                                                  {"repeat", 2s, 30s, &Saboteur::Repeat},
                                                  {"pause", 0.5s, 60s, &Saboteur::Pause},
                                                  {"idle", 5s, 90s, &Saboteur::Idle},
                                                  {"taps", 0.5s, 4s, &Saboteur::TapAround},
                                                  {"back", 0s, 2s, &Saboteur::PressBack}}};

    if (std::exchange(_phase, phase) != phase) Plan();
    if (phase == Phase::Menus) return;

    if (_leaveAt && Now() >= *_leaveAt) {
        _leaveAt.reset();
        Inject({"leave", 0s, 0s, &Saboteur::Leave});
    } else if (!_due.empty() && Now() >= *_due.begin()) {
        _due.erase(_due.begin());
        Inject(kKinds[_dice.Below(kKinds.size())]);
    }
}

// Some hands stay calm, or one fault could always undo the harm of another before it showed.
void Saboteur::Plan() {
    if (_phase == Phase::Menus || Now() > kLastFault) return _due.clear();
    if (_phase == Phase::Scores) _isStormyHand = _dice.Chance(0.6);

    // Most races are with the messages that open a phase.
    const Seconds length = kPhases.at(static_cast<int>(_phase)).usualLength;
    const auto moment = [&] { return Now() + _dice.Between<Seconds>(0s, _dice.Chance(0.25) ? Seconds(0.2) : length); };
    const bool comesOnce = _phase < Phase::Deal || _phase == Phase::End;
    const double odds = comesOnce ? kOddsInRarePhases : _isStormyHand ? _oddsPerPhase : 0;
    while (_dice.Chance(odds)) _due.insert(moment());
    if (_leavesIn == _phase) {
        _leavesIn.reset();
        _leaveAt = moment();
    }
}

void Saboteur::Inject(const Kind& kind) {
    const Seconds time = _dice.Between(kind.shortest, kind.longest);
    fmt::print(stderr, "[{:.2f}] fault {} in {} for {:.2f} s\n", Time::Real().count(), kind.name,
               kPhases.at(static_cast<int>(_phase)).name, time.count());

    const Seconds end = Now() + time;
    // The next one strikes the recovery from this one.
    if (_dice.Chance(0.3)) _due.insert(end + _dice.Between<Seconds>(0s, 4s));
    (this->*kind.inject)(time);
    _troubleUntil = std::max({_troubleUntil, end, Now()});
}

void Saboteur::OnMessage(const standin::Message& message) {
    if (message.direction != standin::Direction::ToClient) return;
    // Also those of a table that the player has left, which name that table.
    if (message.command == "playCard") {
        if (_recentCards.size() == kCardsToRepeat) _recentCards.erase(_recentCards.begin());
        _recentCards.push_back(message.params);
    }
    if (Now() < _repeatUntil) _game.Server().GetScript().faults = {{.command = message.command, .copies = 2}};
}

void Saboteur::Delay(Seconds time) {
    _game.Network().SetDelay(0.1s, _dice.Between<Seconds>(0.3s, 2.5s));
    _delayEnd = _game.Server().After(time, [this] { RestoreDelay(); });
}

void Saboteur::RestoreDelay() {
    _game.Network().SetDelay(_usualDelay / 4, _usualDelay);
}

void Saboteur::Stall(Seconds time) {
    _game.Network().Stall(time);
}

void Saboteur::Cut(Seconds time) {
    _game.Network().Cut(time);
}

// The last cards come again, and for a while every message comes twice.
void Saboteur::Repeat(Seconds time) {
    for (const auto& card : std::exchange(_recentCards, {})) _game.Server().Send(_player, "playCard", card);
    _repeatUntil = Now() + time;
}

void Saboteur::Pause(Seconds time) {
    _game.Suspend(time);
}

void Saboteur::Idle(Seconds time) {
    _idleUntil = Now() + time;
}

void Saboteur::TapAround(Seconds time) {
    const auto anywhere = [this] { return Vec2{_dice.Between(-5.3f, 5.3f), _dice.Between(-9.5f, 9.5f)}; };
    Fumble(time, [&] {
        Vec2 place = anywhere();
        _game.Press(place);
        if (_dice.Chance(0.3)) _game.Move(place = anywhere());
        _game.Release(place);
    });
}

void Saboteur::PressBack(Seconds time) {
    Fumble(time, [this] { _game.PressBack(); });
}

// It stops short of the menus, where a stray tap could delete the account, and of an end dialog not yet read.
void Saboteur::Fumble(Seconds time, const std::function<void()>& slip) {
    const Seconds end = Now() + time;
    const std::string scene = Scenes().ActiveName();
    do {
        slip();
        _touchedAt = Time::Now();
        _game.RunFor(_dice.Between<Seconds>(0s, 0.4s));
    } while (Now() < end && Scenes().ActiveName() == scene && !TablePlayer::IsMatchOver());
}

// By the table's own way out, or by closing the application.
void Saboteur::Leave(Seconds) {
    _game.PressBack();
    _game.RunFor(0.4s);
    const char* button = _game.IsShown("exitGame") ? "exitGame" : "leaveDialog/confirm";
    if (_dice.Chance(0.2) || !_game.TryTap(button)) _game.Restart();
    _touchedAt = Time::Now();
}

}  // namespace korvel::soak
