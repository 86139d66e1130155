/*
 * Carries one hand through bidding, discarding and twelve tricks, checking each move against the
 * stage and the seat on turn before it changes anything. The winning bid gives the hakem the
 * ground cards, the discards open the play, and the first card led fixes the tarvo. Take books the
 * discards and each full trick alike, so points, tricks won and the next leader stay in step.
 */
#include "standin/match/hand.h"

#include <algorithm>
#include <utility>

namespace korvel::standin {

Card Trick::Best(Suit tarvo) const {
    Card best = cards.front();
    for (Card card : cards) {
        if (Beats(card, best, tarvo)) best = card;
    }
    return best;
}

Seat Trick::Winner(Suit tarvo) const {
    // With leader 2 and the best card at index 3, the winner is seat (2 + 3) % 4 = 1.
    return SeatOf(static_cast<int>(std::ranges::find(cards, Best(tarvo)) - cards.begin()));
}

HandScore ScoreHand(int bid, int hakemPoints, int otherPoints) {
    // The order of the tests matters. With a bid of 120, points of 165 to 0 score 330, 115 to 50
    // score -120, and 80 to 85 score -240. A tie below the bid costs the bid once.
    if (otherPoints == 0) return {Outcome::MadeAll, 2 * hakemPoints, 0};
    if (hakemPoints >= bid) return {Outcome::Made, hakemPoints, otherPoints};
    if (hakemPoints < otherPoints) return {Outcome::FailedDouble, -2 * bid, otherPoints};
    return {Outcome::Failed, -bid, otherPoints};
}

Hand::Hand(CardMode mode, Deal deal, Seat dealer)
    : _mode(mode), _deal(std::move(deal)), _dealer(dealer), _turn(Next(dealer)), _cards(_deal.hands) {}

int Hand::BiddersLeft() const {
    return kSeats - static_cast<int>(std::ranges::count(_bids, std::optional(kPass)));
}

int Hand::LowestAllowedBid() const {
    // Before the first bid this is max(100, 0 + 5) = 100; after 120 it is 125.
    return std::max(kLowestBid, _highestBid + kBidStep);
}

bool Hand::MayPass() const {
    return BiddersLeft() > 1;
}

bool Hand::Bid(Seat seat, int bid) {
    if (_stage != Stage::Bidding || seat != _turn) return false;
    const bool allowed =
        bid == kPass ? MayPass() : bid >= LowestAllowedBid() && bid <= KorvelBid(_mode) && bid % kBidStep == 0;
    if (!allowed) return false;

    _bids[seat] = bid;
    if (bid != kPass) {
        _highestBid = bid;
        _hakem = seat;
    }
    // The highest possible bid ends the bidding at once. Three passes without a bid do not: the
    // last seat may not pass and must still bid.
    if (bid == KorvelBid(_mode) || (_highestBid > 0 && BiddersLeft() == 1)) {
        _stage = Stage::Discarding;
        _turn = _hakem;
        _cards[_hakem].insert(_cards[_hakem].end(), _deal.ground.begin(), _deal.ground.end());
        return true;
    }
    // Ends because MayPass keeps at least one seat from passing.
    do {
        _turn = Next(_turn);
    } while (_bids[_turn] == kPass);
    return true;
}

bool Hand::MayLay(const Cards& cards) const {
    return _stage == Stage::Discarding && std::ssize(cards) <= BurnCount(_mode) &&
           std::ranges::all_of(cards, [&](Card card) {
               // The count refuses a card named twice, which would otherwise leave the hakem with
               // too many cards after Discard.
               return Contains(_cards[_hakem], card) && std::ranges::count(cards, card) == 1;
           });
}

bool Hand::Discard(Seat seat, const Cards& cards) {
    if (seat != _hakem || !MayLay(cards) || std::ssize(cards) != BurnCount(_mode)) return false;
    _discards = cards;
    std::erase_if(_cards[seat], [this](Card card) { return Contains(_discards, card); });
    // The discards count as a trick of the hakem, who therefore also leads first.
    Take(seat, _discards);
    _stage = Stage::Playing;
    return true;
}

Cards Hand::LegalCards() const {
    if (_stage != Stage::Playing) return {};
    Cards legal = _cards[_turn];
    if (_trick.cards.empty()) {
        // The first lead names the tarvo, and a joker has no suit to name.
        if (_tarvo == Suit::None) std::erase_if(legal, IsJoker);
        return legal;
    }
    const Suit led = SuitOf(_trick.cards.front(), _tarvo);
    std::erase_if(legal, [&](Card card) { return SuitOf(card, _tarvo) != led; });
    // A seat that cannot follow suit may play whatever it holds.
    return legal.empty() ? _cards[_turn] : legal;
}

bool Hand::Play(Seat seat, Card card) {
    if (seat != _turn || !Contains(LegalCards(), card)) return false;
    if (_tarvo == Suit::None) _tarvo = SuitOf(card);
    std::erase(_cards[seat], card);
    _trick.cards.push_back(card);
    _turn = Next(seat);

    if (_trick.cards.size() == kSeats) {
        // Stored before Take, which replaces the current trick with an empty one and overrides the
        // turn set above.
        _tricks.push_back(_trick);
        Take(_trick.Winner(_tarvo), _tricks.back().cards);
        if (_tricks.size() == kHandSize) _stage = Stage::Over;
    }
    return true;
}

void Hand::Take(Seat seat, const Cards& cards) {
    ++_tricksWon[TeamOf(seat)];
    // Card points come to 100, or 135 with jokers; thirteen takes at 5 each add 65, giving the 165
    // or 200 of KorvelBid.
    _points[TeamOf(seat)] += kTrickPoints + PointsOf(cards);
    _turn = seat;
    _trick = {.leader = seat};
}

HandScore Hand::Score() const {
    // Final only once the stage is Over.
    return ScoreHand(_highestBid, _points[TeamOf(_hakem)], _points[TeamOf(Next(_hakem))]);
}

Cards Hand::Gathered() const {
    Cards deck = _discards;
    for (const Trick& trick : _tricks) deck.insert(deck.end(), trick.cards.begin(), trick.cards.end());
    return deck;
}

}  // namespace korvel::standin
