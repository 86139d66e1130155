// Klondike's cards, piles and rules, apart from their pictures: the offline game plays on this.
#pragma once

#include <array>
#include <vector>

namespace korvel::solitaire {

struct SSCard {
    enum class Suit { Diamond = 0, Heart = 1, Spade = 2, Club = 3, back = 4, leer = 5 };
    enum class Rang { As = 1, Zwei, Drei, Vier, Fuenf, Sechs, Sieben, Acht, Neun, Zehn, Bube, Dame, Koenig };

    Suit suit = Suit::Diamond;
    Rang rang = Rang::As;
    bool frontVisible = false;
    bool cardHasScored = false;

    bool isRed() const { return suit == Suit::Diamond || suit == Suit::Heart; }
};

enum class PileKind { Deck, Waste, Table, Suit, Drag };

// Bottom to top, as indexes into the game's cards.
struct SSPile {
    PileKind kind = PileKind::Table;
    SSCard::Suit suit = SSCard::Suit::Diamond;  // of a suit pile
    std::vector<int> cards;
};

class Klondike {
public:
    // The piles' places in `piles`.
    static constexpr int kDeck = 0, kWaste = 1, kFirstTable = 2, kFirstSuit = 9, kDrag = 13, kPiles = 14;
    static constexpr int kTables = 7, kSuits = 4, kCards = 52;

    Klondike();

    // Every card back on the deck face down, shuffled, and dealt.
    void NewGame();
    void drawCard(int count);
    void turnDeck();

    // Takes the card, and those above it on a table pile, into the drag pile. False when the card may not be taken.
    bool PickUp(int card);
    // Puts what is picked up on the pile if the rules allow it. A suit pile's first card is its ace: `firstOnSuit`.
    bool DropOn(int pile, bool* firstOnSuit = nullptr);
    void ReturnPicked();
    // A face-down top card of a table pile turns up; an empty pile does nothing.
    bool FlipTop(int pile);

    bool IsWon() const;
    int PileOf(int card) const;
    bool HasPicked() const { return !piles[kDrag].cards.empty(); }

    std::vector<SSCard> cardList;
    std::array<SSPile, kPiles> piles;
    int cardsToDraw = 1;
    bool redrawAllowed = true;
    int sourcePile = -1;

private:
    void Deal();
    bool FitsTable(const SSPile& pile, const SSCard& bottom) const;
    bool FitsSuit(const SSPile& pile, const SSCard& card) const;
    void Move(int from, std::size_t first, int to);
};

}  // namespace korvel::solitaire
