/*
 * Checks the card rules on the Klondike model alone, then plays the same model through presses in
 * its scene. Piles hold card numbers, which index cardList, and the last number in a pile is its
 * top card. A move is PickUp, then DropOn, then ReturnPicked if the drop was refused. A test that
 * changes the piles behind the scene's back must call LayOut before it clicks, or the nodes would
 * not match the model.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "engine/scenes.h"
#include "lobby/solitaire/ss_game_script.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using solitaire::Klondike;
using solitaire::SSCard;
using Suit = SSCard::Suit;
using Rang = SSCard::Rang;

// Ranks count from 1, so 1 is taken off to give numbers from 0 to 51: suit 2 with rank 13 is 2 *
// 13 + 13 - 1 = 38.
int CardOf(Suit suit, Rang rang) {
    return static_cast<int>(suit) * 13 + static_cast<int>(rang) - 1;
}

// A game with nothing dealt, on which a case lays its cards.
struct Table {
    Klondike game;

    // Only the piles are emptied; cardList keeps its cards, because Put looks them up there.
    Table() {
        for (auto& pile : game.piles) pile.cards.clear();
    }
    // Lays the card on top of the pile. It is not taken from any other pile, so a case must lay
    // each card only once.
    int Put(int pile, Suit suit, Rang rang, bool up = true) {
        const int card = CardOf(suit, rang);
        game.cardList[card].frontVisible = up;
        game.piles[pile].cards.push_back(card);
        return card;
    }
};

TEST(Klondike, TablePilesTakeTheOtherColourOneLowerAndEmptyOnesAKing) {
    struct Case {
        std::string what;
        Suit onSuit;
        Rang onRang;
        bool onUp;
        Suit suit;
        Rang rang;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"red six on a black seven", Suit::Spade, Rang::Sieben, true, Suit::Heart, Rang::Sechs, true},
        {"red six on a red seven", Suit::Diamond, Rang::Sieben, true, Suit::Heart, Rang::Sechs, false},
        {"red six on a face-down seven", Suit::Club, Rang::Sieben, false, Suit::Heart, Rang::Sechs, false},
        {"red six on a black eight", Suit::Club, Rang::Acht, true, Suit::Heart, Rang::Sechs, false},
    };
    for (const Case& test : cases) {
        Table table;
        const int target = Klondike::kFirstTable + 1;
        table.Put(target, test.onSuit, test.onRang, test.onUp);
        const int card = table.Put(Klondike::kWaste, test.suit, test.rang);
        ASSERT_TRUE(table.game.PickUp(card)) << test.what;
        EXPECT_EQ(table.game.DropOn(target), test.fits) << test.what;
        // Called after either outcome: a refused card goes back to the waste, and after an
        // accepted drop nothing is left to return.
        table.game.ReturnPicked();
        EXPECT_EQ(table.game.PileOf(card), test.fits ? target : Klondike::kWaste) << test.what;
    }

    Table table;
    const int queen = table.Put(Klondike::kFirstTable, Suit::Heart, Rang::Dame);
    table.Put(Klondike::kFirstTable, Suit::Club, Rang::Bube);
    // Picking up the queen takes the jack on her along. The empty pile refuses them, then takes a
    // king with his queen, so it ends with 2 cards.
    ASSERT_TRUE(table.game.PickUp(queen));
    EXPECT_FALSE(table.game.DropOn(Klondike::kFirstTable + 3));
    table.game.ReturnPicked();
    const int king = table.Put(Klondike::kFirstTable + 4, Suit::Spade, Rang::Koenig);
    table.Put(Klondike::kFirstTable + 4, Suit::Heart, Rang::Dame);
    ASSERT_TRUE(table.game.PickUp(king));
    EXPECT_TRUE(table.game.DropOn(Klondike::kFirstTable + 3));
    EXPECT_THAT(table.game.piles[Klondike::kFirstTable + 3].cards, SizeIs(2));
}

TEST(Klondike, SuitPilesTakeOneCardInOrderAndFaceDownCardsStay) {
    Table table;
    const int ace = table.Put(Klondike::kWaste, Suit::Heart, Rang::As);
    // Each suit has its own pile, at the suit's value after the first one.
    const int hearts = Klondike::kFirstSuit + static_cast<int>(Suit::Heart);
    ASSERT_TRUE(table.game.PickUp(ace));
    EXPECT_FALSE(table.game.DropOn(Klondike::kFirstSuit));  // the diamonds' pile
    bool first = false;
    EXPECT_TRUE(table.game.DropOn(hearts, &first));
    EXPECT_TRUE(first);

    const int two = table.Put(Klondike::kFirstTable, Suit::Heart, Rang::Zwei);
    table.Put(Klondike::kFirstTable, Suit::Spade, Rang::As);
    ASSERT_TRUE(table.game.PickUp(two));
    // The two of hearts alone would fit on its ace. It is refused because the ace of spades was
    // picked up with it, and both must then return to their pile.
    EXPECT_FALSE(table.game.DropOn(hearts));
    table.game.ReturnPicked();
    EXPECT_THAT(table.game.piles[Klondike::kFirstTable].cards, SizeIs(2));

    const int hidden = table.Put(Klondike::kFirstTable + 1, Suit::Club, Rang::Neun, false);
    EXPECT_FALSE(table.game.PickUp(hidden));
    EXPECT_TRUE(table.game.FlipTop(Klondike::kFirstTable + 1));
    EXPECT_FALSE(table.game.FlipTop(Klondike::kFirstTable + 2));  // empty
}

TEST(Klondike, ADealLaysOutSevenPilesAndDrawsOne) {
    Klondike game;
    game.NewGame();
    for (int i = 0; i < Klondike::kTables; ++i) {
        const auto& cards = game.piles[Klondike::kFirstTable + i].cards;
        ASSERT_THAT(cards, SizeIs(i + 1));
        EXPECT_TRUE(game.cardList[cards.back()].frontVisible);
        // The first pile has a single card, which is top and bottom at once and so lies face up.
        if (i > 0) EXPECT_FALSE(game.cardList[cards.front()].frontVisible);
    }
    EXPECT_THAT(game.piles[Klondike::kWaste].cards, SizeIs(1));
    EXPECT_THAT(game.piles[Klondike::kDeck].cards, SizeIs(52 - 28 - 1));
    // Asks for more than the 23 cards left; the draw just empties the deck.
    game.drawCard(30);
    EXPECT_THAT(game.piles[Klondike::kDeck].cards, IsEmpty());
    game.turnDeck();
    EXPECT_THAT(game.piles[Klondike::kWaste].cards, IsEmpty());
    EXPECT_FALSE(game.cardList[game.piles[Klondike::kDeck].cards.front()].frontVisible);
}

class SolitaireScene : public Test, protected Game {
protected:
    // The base starts the game first, so sign-up and loading can run here. The script is fetched
    // last, since it belongs to the loaded scene.
    SolitaireScene() : Game({.launch = true}) {
        SignUpAsRegular(*this);
        Scenes().Load(SceneNames::SpiderSolitaireMode);
        WaitForScene(SceneNames::SpiderSolitaireMode);
        RunFor(0.5s);
        script = Scenes().ActiveRoot()->GetComponent<SSGameScript>();
    }
    Klondike& Model() { return script->Game(); }
    // The scene names a card's node by the numbers of its suit and rank, joined by an underscore.
    Ref<Node> CardNode(int card) {
        const SSCard& c = Model().cardList[card];
        return Scenes().ActiveRoot()->Find(fmt::format("{}_{}", static_cast<int>(c.suit), static_cast<int>(c.rang)));
    }
    Vec2 Centre(int card) { return CardNode(card)->WorldPosition(); }
    // PlaceOf measures from the board's top left corner with y going down, while ToWorld takes a
    // point from the centre with y going up. On a board of 1000 by 600, the place (100, 50)
    // becomes (100 + 70 - 500, 300 - 50 - 90) = (-330, 160), which is then scaled to world units.
    Vec2 PileCentre(int pile) {
        const Ref<Node> board = Scenes().ActiveRoot()->Find("board");
        const Vec2 place = script->PlaceOf(pile);
        const Vec2 size = board->Size() * kLayoutUnitsPerWorldUnit;
        return board->ToWorld(Vec2{place.x + 70 - size.x / 2, size.y / 2 - place.y - 90} *
                              (1 / kLayoutUnitsPerWorldUnit));
    }
    void Click(Vec2 world) {
        Press(world);
        Release(world);
        RunFor(0.3s);
    }

    Ref<SSGameScript> script;
};

TEST_F(SolitaireScene, TheDeckDealsAndADoubleClickGivesBack) {
    ASSERT_THAT(Model().piles[Klondike::kWaste].cards, SizeIs(1));
    Click(PileCentre(Klondike::kDeck));
    EXPECT_THAT(Model().piles[Klondike::kWaste].cards, SizeIs(2));

    const int top = Model().piles[Klondike::kWaste].cards.back();
    const Vec2 at = Centre(top);
    // Pressed by hand, because Click waits 0.3 seconds after each release and the two presses
    // would be too far apart to test a double click.
    Press(at);
    Release(at);
    Press(at);
    Release(at);
    RunFor(0.3s);
    EXPECT_EQ(Model().PileOf(top), Klondike::kWaste);
    EXPECT_FALSE(Model().HasPicked());
    // An empty table pile clicked with nothing picked up stays as it is.
    Model().piles[Klondike::kFirstTable].cards.clear();
    script->LayOut();
    Click(PileCentre(Klondike::kFirstTable));
    EXPECT_FALSE(Model().HasPicked());
}

TEST_F(SolitaireScene, TheLastKingHomeWinsAndTheGameEndsInTheMenu) {
    Klondike& game = Model();
    for (auto& pile : game.piles) pile.cards.clear();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rang = 1; rang <= 13; ++rang) {
            const int card = suit * 13 + rang - 1;
            game.cardList[card].frontVisible = true;
            // Every card is home but the king of suit 2, which waits on the waste, so a single
            // drag wins the game.
            const bool last = suit == 2 && rang == 13;
            game.piles[last ? Klondike::kWaste : Klondike::kFirstSuit + suit].cards.push_back(card);
        }
    }
    script->LayOut();
    const int king = game.piles[Klondike::kWaste].cards.back();
    Press(Centre(king));
    // Drags the king instead of clicking it, so the win comes through the scene's own handling of
    // the drop.
    Move(PileCentre(Klondike::kFirstSuit + 2));
    Release(PileCentre(Klondike::kFirstSuit + 2));
    RunFor(0.5s);
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(script->State(), SSGameScript::GameState::gamewon);
    WaitFor("wonPanel/again");
    RunFor(5s);  // the fireworks go on

    Tap("wonPanel/again");
    // The same script and model go on with a new deal, which again has one card on the waste.
    EXPECT_EQ(script->State(), SSGameScript::GameState::playing);
    EXPECT_THAT(game.piles[Klondike::kWaste].cards, SizeIs(1));

    // Lost, and left.
    Tap("close");
    Tap("closeDialog/confirm");
    WaitForScene(SceneNames::MainMenu);
}

}  // namespace
}  // namespace korvel
