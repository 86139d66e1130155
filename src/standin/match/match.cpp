/*
 * Runs a match as a growing list of hands: Play passes a card to the last hand, and when that hand
 * is over the totals decide between a winner and another deal. Totals are summed from the hands on
 * request, so there is no running score to keep in step. One seeded generator draws both the
 * dealer and the shuffles.
 */
#include "standin/match/match.h"

#include <algorithm>
#include <utility>

namespace korvel::standin {

Match::Match(MatchRules rules, std::mt19937::result_type seed) : _rules(std::move(rules)), _random(seed) {
    // value_or evaluates the draw even when the dealer is fixed, so fixing it leaves the shuffles
    // of a seed unchanged.
    const Seat dealer = _rules.dealer.value_or(static_cast<Seat>(_random() % kSeats));
    _hands.emplace_back(_rules.mode, NextDeal(), dealer);
}

Deal Match::NextDeal() {
    if (_hands.size() < _rules.deals.size()) return _rules.deals[_hands.size()];
    if (_rules.shuffle == Shuffle::Korvel && !_hands.empty()) {
        // The gathered tricks are only cut, so suits stay together and hands run long.
        Cards deck = Current().Gathered();
        std::ranges::rotate(deck, deck.begin() + static_cast<int>(_random() % deck.size()));
        return Deal::From(deck);
    }
    Cards deck = OrderedDeck(_rules.mode);
    std::ranges::shuffle(deck, _random);
    return Deal::From(deck);
}

bool Match::Play(Card card) {
    Hand& hand = Current();
    if (!hand.Play(hand.Turn(), card)) return false;
    if (hand.CurrentStage() != Hand::Stage::Over) return true;

    const int first = Total(0, HandNumber());
    const int second = Total(1, HandNumber());
    const bool due =
        _rules.handCount ? HandNumber() >= *_rules.handCount : std::max(first, second) >= _rules.targetScore;
    // Equal totals never end the match: at the target or past handCount, another hand is dealt
    // until they differ.
    if (due && first != second) {
        _winner = first > second ? 0 : 1;
    } else {
        _hands.emplace_back(_rules.mode, NextDeal(), Next(hand.Dealer()));
    }
    return true;
}

int Match::Total(int team, int hands) const {
    int total = 0;
    for (int number = 1; number <= hands; ++number) {
        const Hand& hand = HandAt(number);
        total += team == TeamOf(hand.Hakem()) ? hand.Score().hakemTeam : hand.Score().otherTeam;
    }
    return total;
}

int Match::HandsWon(int team) const {
    // The hand still being played has no winner yet and stays out of the range.
    return static_cast<int>(std::count_if(_hands.begin(), _hands.begin() + FinishedHands(),
                                          [=](const Hand& hand) { return TeamOf(HandWinner(hand)) == team; }));
}

Seat HandWinner(const Hand& hand) {
    return hand.Score().hakemTeam > 0 ? hand.Hakem() : Next(hand.Hakem());
}

}  // namespace korvel::standin
