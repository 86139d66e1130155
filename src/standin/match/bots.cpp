#include "standin/match/bots.h"

#include <algorithm>
#include <iterator>

namespace korvel::standin::Bot {
namespace {

constexpr std::array kSuits = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};

Cards Where(const Cards& cards, auto test) {
    Cards found;
    std::ranges::copy_if(cards, std::back_inserter(found), test);
    return found;
}

Cards OfSuit(const Cards& cards, Suit suit, Suit tarvo = Suit::None) {
    return Where(cards, [=](Card card) { return SuitOf(card, tarvo) == suit; });
}

// The points that these cards should bring in with that tarvo. The weights are fitted to bots' play.
int Estimate(const Cards& cards, Suit tarvo, CardMode mode) {
    int points = mode == CardMode::Joker ? 96 : 76;
    for (Card card : cards) {
        const int rank = RankOf(card);
        if (IsJoker(card)) {
            points += card == kRedJoker ? 22 : 16;
        } else if (SuitOf(card) == tarvo) {
            points += rank == kAce ? 18 : rank == kKing ? 11 : rank >= kTen ? 8 : 6;
        } else {
            points += rank == kAce ? 11 : rank == kKing ? 4 : 0;
        }
    }
    return points;
}

Suit BestTarvo(const Cards& cards) {
    const auto strength = [&](Suit suit) {
        int sum = 0;
        for (Card card : OfSuit(cards, suit)) sum += 20 + RankOf(card);
        return sum;
    };
    return std::ranges::max(kSuits, {}, strength);
}

// Chooses a card from what the seat on turn can know: its own cards, those that have fallen, and who failed to follow.
class Player {
public:
    explicit Player(const Hand& hand)
        : _seat(hand.Turn()),
          _declaring(TeamOf(_seat) == TeamOf(hand.Hakem())),
          _tarvo(hand.Tarvo()),
          _trick(hand.CurrentTrick()),
          _legal(hand.LegalCards()),
          _unseen(OrderedDeck(hand.Mode())) {
        See(hand.CardsOf(_seat));
        if (_seat == hand.Hakem()) See(hand.Discards());
        for (const Trick& trick : hand.FinishedTricks()) See(trick);
        See(_trick);
    }

    Card Choose() const {
        if (_tarvo == Suit::None) return Open();
        return _trick.cards.empty() ? Lead() : Follow();
    }

private:
    void See(const Cards& cards) {
        std::erase_if(_unseen, [&](Card card) { return Contains(cards, card); });
    }

    void See(const Trick& trick) {
        See(trick.cards);
        for (int i = 1; i < std::ssize(trick.cards); ++i) {
            const Suit led = Of(trick.cards.front());
            if (Of(trick.cards[i]) != led) _void[trick.SeatOf(i)][static_cast<int>(led)] = true;
        }
    }

    Suit Of(Card card) const { return SuitOf(card, _tarvo); }

    bool MayHold(Seat seat, Suit suit) const {
        return !_void[seat][static_cast<int>(suit)] && !OfSuit(_unseen, suit, _tarvo).empty();
    }

    bool MayCut(Seat seat, Suit led) const { return led != _tarvo && !MayHold(seat, led) && MayHold(seat, _tarvo); }

    bool IsMaster(Card card) const {
        return std::ranges::none_of(_unseen,
                                    [&](Card other) { return Of(other) == Of(card) && RankOf(other) > RankOf(card); });
    }

    // Whether `best` should hold against the opponents who have yet to play to this trick.
    bool Holds(Card best) const {
        const Suit led = Of(_trick.cards.empty() ? best : _trick.cards.front());
        for (int i = static_cast<int>(_trick.cards.size()) + 1; i < kSeats; ++i) {
            const Seat seat = _trick.SeatOf(i);
            if (TeamOf(seat) == TeamOf(_seat)) continue;
            if (MayCut(seat, led) && (Of(best) != _tarvo || !IsMaster(best))) return false;
            if (Of(best) == led && MayHold(seat, led) && !IsMaster(best)) return false;
        }
        return true;
    }

    // What a card may yet win if it is kept.
    int Power(Card card) const { return RankOf(card) + (Of(card) == _tarvo ? 30 : 0) + (IsMaster(card) ? 15 : 0); }

    Card Cheapest(const Cards& cards) const {
        return std::ranges::min(cards, {}, [this](Card card) { return Power(card) + 3 * PointsOf(card); });
    }

    // For a trick that the team has won: the most points for the least power.
    Card Richest(const Cards& cards) const {
        return std::ranges::min(cards, {}, [this](Card card) { return Power(card) - 2 * PointsOf(card); });
    }

    Card Open() const {
        const Cards suit = OfSuit(_legal, BestTarvo(_legal));
        const Card top = std::ranges::max(suit);
        const bool jokerOut = std::ranges::any_of(_unseen, IsJoker);
        return IsMaster(top) && !jokerOut ? top : Cheapest(suit);
    }

    Card Lead() const {
        const auto eitherOpponent = [this](auto test) { return test(Next(_seat)) || test(Next(_seat, 3)); };
        const Cards tarvos = OfSuit(_legal, _tarvo, _tarvo);
        const Cards others = Where(_legal, [this](Card card) { return Of(card) != _tarvo; });
        const auto holds = [this](Card card) { return Holds(card); };

        const bool drawing = _declaring && eitherOpponent([this](Seat seat) { return MayHold(seat, _tarvo); });
        if (drawing || others.empty()) {
            if (const Cards masters = Where(tarvos, holds); !masters.empty()) return Richest(masters);
            if (tarvos.size() > 2 || others.empty()) return Cheapest(tarvos);
        }
        if (const Cards winners = Where(others, holds); !winners.empty()) return Richest(winners);

        const Cards forPartner = Where(others, [this](Card card) { return MayCut(Next(_seat, 2), Of(card)); });
        return Cheapest(forPartner.empty() ? others : forPartner);
    }

    Card Follow() const {
        const Card best = _trick.Best(_tarvo);
        const bool ours = TeamOf(_trick.Winner(_tarvo)) == TeamOf(_seat);
        if (ours && Holds(best)) return Richest(_legal);

        const Cards higher = Where(_legal, [&](Card card) { return Beats(card, best, _tarvo); });
        const Cards sure = Where(higher, [this](Card card) { return Holds(card); });
        if (!sure.empty()) {
            // A master tarvo wins whenever it is played, so it does not cut a trick that carries nothing.
            const Card card = Richest(sure);
            const bool wasted = Of(card) != Of(_trick.cards.front()) && IsMaster(card) && PointsOf(_trick.cards) == 0 &&
                                OfSuit(_legal, _tarvo, _tarvo).size() == 1;
            return wasted ? Cheapest(_legal) : card;
        }

        // Third hand plays high, so that the last cannot win with a point card.
        const Cards plain = Where(higher, [](Card card) { return PointsOf(card) == 0; });
        if (_trick.cards.size() == 2 && !plain.empty() && (!ours || RankOf(best) < kTen))
            return std::ranges::max(plain);
        return Cheapest(_legal);
    }

    Seat _seat;
    bool _declaring;
    Suit _tarvo;
    Trick _trick;
    Cards _legal;
    Cards _unseen;
    std::array<std::array<bool, kSuits.size()>, kSeats> _void{};
};

}  // namespace

int ChooseBid(const Hand& hand) {
    const int lowest = hand.LowestAllowedBid();
    if (!hand.MayPass()) return lowest;

    // A bid is made only with points in reserve, and it takes more to outbid the partner.
    const bool overPartner = hand.HighestBid() > 0 && hand.Hakem() == Next(hand.Turn(), 2);
    const int reserve = overPartner ? 30 : 15;
    const Cards& cards = hand.CardsOf(hand.Turn());
    const int limit = std::min(Estimate(cards, BestTarvo(cards), hand.Mode()) - reserve, KorvelBid(hand.Mode()));
    if (limit < lowest) return kPass;

    // Going a third of the way at once keeps the bidding short.
    return lowest + (limit - lowest) / 3 / kBidStep * kBidStep;
}

Cards ChooseDiscards(const Hand& hand, Cards laid) {
    Cards kept = Where(hand.CardsOf(hand.Hakem()), [&](Card card) { return !Contains(laid, card); });
    const Suit tarvo = BestTarvo(kept);

    // Short suits go first, to make room for cuts, and a discarded ten or five is safely scored.
    const auto worth = [&](Card card) {
        const int rank = RankOf(card);
        if (SuitOf(card, tarvo) == tarvo) return 200 + rank;
        const bool underAce = Contains(kept, MakeCard(SuitOf(card), kAce));
        if (rank == kAce || (rank == kKing && underAce)) return 100 + rank;
        return 6 * static_cast<int>(OfSuit(kept, SuitOf(card)).size()) + rank - 2 * PointsOf(card);
    };
    while (std::ssize(laid) < BurnCount(hand.Mode())) {
        laid.push_back(std::ranges::min(kept, {}, worth));
        std::erase(kept, laid.back());
    }
    return laid;
}

Card ChooseCard(const Hand& hand) {
    return Player(hand).Choose();
}

}  // namespace korvel::standin::Bot
