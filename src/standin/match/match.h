// A match as the rules see it: hand after hand until a team reaches the target.
#pragma once

#include <deque>
#include <optional>
#include <random>

#include "standin/match/hand.h"

namespace korvel::standin {

inline constexpr int kPlaysPerHand = kSeats * kHandSize;

struct MatchRules {
    CardMode mode = CardMode::Standard;
    Shuffle shuffle = Shuffle::Normal;
    int targetScore = 0;
    // These three are for tests: see MatchScript.
    std::vector<Deal> deals;
    std::optional<Seat> dealer;
    std::optional<int> handCount;
};

class Match {
public:
    Match(MatchRules rules, std::mt19937::result_type seed);

    // Plays for the seat on turn, if it may. After a hand's last card the next hand is dealt or the match is won.
    bool Play(Card card);

    const MatchRules& Rules() const { return _rules; }
    // Hands count from 1.
    int HandNumber() const { return static_cast<int>(_hands.size()); }
    const Hand& HandAt(int number) const { return _hands.at(number - 1); }
    Hand& Current() { return _hands.back(); }
    const Hand& Current() const { return _hands.back(); }
    int FinishedHands() const { return HandNumber() - (_winner ? 0 : 1); }

    // A team's total after that many hands.
    int Total(int team, int hands) const;
    int HandsWon(int team) const;
    std::optional<int> WinningTeam() const { return _winner; }

private:
    Deal NextDeal();

    MatchRules _rules;
    std::mt19937 _random;
    std::deque<Hand> _hands;
    std::optional<int> _winner;
};

// The hakem if the bid was made, else an opponent.
Seat HandWinner(const Hand& hand);

}  // namespace korvel::standin
