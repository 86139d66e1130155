/*
 * Keeps the state and rules of a Klondike game. Cards are indices into cardList, and a pile is an
 * ordered list of them with its top at the back; after NewGame cards only move between piles, so
 * each lies in exactly one. A player's move has two halves: PickUp shifts cards to the drag pile
 * and remembers their source, then DropOn lays them on a target. A refused drop leaves them in the
 * drag pile until another DropOn or ReturnPicked. Turning up an uncovered table card is a separate
 * step, FlipTop.
 */
#include "lobby/solitaire/klondike.h"

#include <algorithm>

#include "engine/random.h"

namespace korvel::solitaire {
namespace {

constexpr int kSwaps = 100;

}  // namespace

Klondike::Klondike() {
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rang = 1; rang <= 13; ++rang) {
            // A card's index is suit * 13 + rang - 1: suit 2 with rang 5 is card 30.
            cardList.push_back({.suit = static_cast<SSCard::Suit>(suit), .rang = static_cast<SSCard::Rang>(rang)});
        }
    }
    // The table piles are not set here and keep the kind that SSPile starts with.
    piles[kDeck].kind = PileKind::Deck;
    piles[kWaste].kind = PileKind::Waste;
    for (int i = 0; i < kSuits; ++i) {
        piles[kFirstSuit + i].kind = PileKind::Suit;
        piles[kFirstSuit + i].suit = static_cast<SSCard::Suit>(i);
    }
    piles[kDrag].kind = PileKind::Drag;
}

void Klondike::NewGame() {
    // The drag pile is emptied too, so a new game may start while cards are picked up.
    for (SSPile& pile : piles) pile.cards.clear();
    sourcePile = -1;
    for (int card = 0; card < kCards; ++card) {
        cardList[card].frontVisible = false;
        cardList[card].cardHasScored = false;
        piles[kDeck].cards.push_back(card);
    }
    Deal();
}

// A hundred swaps of two places drawn over the whole deck: a light shuffle, as the game has always had.
void Klondike::Deal() {
    auto& deck = piles[kDeck].cards;
    for (int i = 0; i < kSwaps; ++i) {
        // The places are drawn over kCards, so the deck must be full, as NewGame leaves it.
        // Drawing the same place twice changes nothing.
        std::swap(deck[Random::Range(0, kCards)], deck[Random::Range(0, kCards)]);
    }
    for (int table = 0; table < kTables; ++table) {
        auto& cards = piles[kFirstTable + table].cards;
        for (int i = 0; i <= table; ++i) {
            cards.push_back(deck.back());
            deck.pop_back();
        }
        cardList[cards.back()].frontVisible = true;
    }
    drawCard(cardsToDraw);
}

// Stops early when the deck runs out: asked for 3 with 2 left, it moves 2. Turning the waste over
// is left to turnDeck.
void Klondike::drawCard(int count) {
    auto& deck = piles[kDeck].cards;
    for (int i = 0; i < count && !deck.empty(); ++i) {
        cardList[deck.back()].frontVisible = true;
        piles[kWaste].cards.push_back(deck.back());
        deck.pop_back();
    }
}

// Taking from the back reverses the waste, so the card drawn first is again on top of the deck and
// the next pass repeats the order.
void Klondike::turnDeck() {
    auto& waste = piles[kWaste].cards;
    while (!waste.empty()) {
        cardList[waste.back()].frontVisible = false;
        piles[kDeck].cards.push_back(waste.back());
        waste.pop_back();
    }
}

int Klondike::PileOf(int card) const {
    for (int pile = 0; pile < kPiles; ++pile) {
        if (std::ranges::find(piles[pile].cards, card) != piles[pile].cards.end()) return pile;
    }
    return -1;
}

// The cards are inserted before they are erased, since they are copied from the source. The two
// piles must differ, because a container cannot insert its own range into itself; the callers
// ensure this by moving into or out of the drag pile.
void Klondike::Move(int from, std::size_t first, int to) {
    auto& cards = piles[from].cards;
    piles[to].cards.insert(piles[to].cards.end(), cards.begin() + static_cast<std::ptrdiff_t>(first), cards.end());
    cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(first), cards.end());
}

bool Klondike::PickUp(int card) {
    if (HasPicked()) return false;
    const int pile = PileOf(card);
    if (pile < 0) return false;
    const auto& cards = piles[pile].cards;
    const bool top = cards.back() == card;
    const PileKind kind = piles[pile].kind;
    // The waste and, if redrawAllowed, a suit pile give only their top card. A table gives any
    // face-up card together with all those lying on it, and the deck gives none.
    const bool allowed = (kind == PileKind::Waste && top) || (kind == PileKind::Suit && top && redrawAllowed) ||
                         (kind == PileKind::Table && cardList[card].frontVisible);
    if (!allowed) return false;
    sourcePile = pile;
    Move(pile, static_cast<std::size_t>(std::ranges::find(cards, card) - cards.begin()), kDrag);
    return true;
}

bool Klondike::FitsTable(const SSPile& pile, const SSCard& bottom) const {
    if (pile.cards.empty()) return bottom.rang == SSCard::Rang::Koenig;
    const SSCard& top = cardList[pile.cards.back()];
    // A red 9 fits on a black 10: 10 equals 9 + 1 and the colours differ. A face-down top takes
    // nothing until FlipTop has turned it.
    return top.frontVisible && static_cast<int>(top.rang) == static_cast<int>(bottom.rang) + 1 &&
           top.isRed() != bottom.isRed();
}

bool Klondike::FitsSuit(const SSPile& pile, const SSCard& card) const {
    if (pile.cards.empty()) return card.rang == SSCard::Rang::As && card.suit == pile.suit;
    const SSCard& top = cardList[pile.cards.back()];
    return cardList[pile.cards.front()].suit == card.suit &&
           static_cast<int>(top.rang) + 1 == static_cast<int>(card.rang);
}

bool Klondike::DropOn(int pile, bool* firstOnSuit) {
    // The source pile is refused as a target, so laying cards back is left to ReturnPicked and
    // does not pass for a move.
    if (!HasPicked() || pile < 0 || pile >= kDrag || pile == sourcePile) return false;
    const auto& picked = piles[kDrag].cards;
    const SSCard& bottom = cardList[picked.front()];
    const SSPile& target = piles[pile];
    const bool fits = (target.kind == PileKind::Table && FitsTable(target, bottom)) ||
                      (target.kind == PileKind::Suit && picked.size() == 1 && FitsSuit(target, bottom));
    if (!fits) return false;
    // Must be read before Move, after which the target is no longer empty. A refused drop leaves
    // the caller's value untouched.
    if (firstOnSuit) *firstOnSuit = target.kind == PileKind::Suit && target.cards.empty();
    Move(kDrag, 0, pile);
    sourcePile = -1;
    return true;
}

void Klondike::ReturnPicked() {
    if (HasPicked() && sourcePile >= 0) Move(kDrag, 0, sourcePile);
    sourcePile = -1;
}

// True means that one card was turned; a pile outside the tables, an empty one or a face-up top
// gives false.
bool Klondike::FlipTop(int pile) {
    if (pile < kFirstTable || pile >= kFirstSuit || piles[pile].cards.empty()) return false;
    SSCard& top = cardList[piles[pile].cards.back()];
    if (top.frontVisible) return false;
    top.frontVisible = true;
    return true;
}

bool Klondike::IsWon() const {
    for (int i = 0; i < kSuits; ++i) {
        // The count is enough, because FitsSuit admits only the next rang of the same suit, so 13
        // cards run from As to Koenig.
        if (piles[kFirstSuit + i].cards.size() != 13) return false;
    }
    return true;
}

}  // namespace korvel::solitaire
