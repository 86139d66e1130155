// The cards' layer alone: piles, packs and won tricks.
#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "support/bare_engine.h"
#include "support/temp_folder.h"
#include "table/cards/cards_manager.h"
#include "table/cards/trick_collection.h"

namespace korvel {
namespace {

class TableCards : public testing::Test, protected BareEngine {
protected:
    // Ids wrap at 52, so a firstId of 52 takes cards 0 to 3 again. The second lets the cards come
    // to rest before the test goes on.
    Ref<TrickCollectionItem> FileTrick(int firstId, int team) {
        const auto trick = cards->tricks->NextTrick();
        for (int id = firstId; id < firstId + 4; ++id) trick->cardsPile->Add(cards->CardOf(id % 52));
        cards->players[team].cardDast->Add(trick);
        RunFor(1s);
        return trick;
    }

    // The window as drawn now: a digest of its PNG.
    std::size_t Picture() {
        // The folder goes when the function returns; the stream, declared later, is closed before
        // that.
        const TempFolder folder;
        const std::string file = folder.Path() + "/window.png";
        SavePicture(file);
        std::ifstream png(file, std::ios::binary);
        return std::hash<std::string>{}({std::istreambuf_iterator<char>(png), {}});
    }

    bool ShowsFace(int id) const { return cards->CardOf(id)->node().Get<bool>("faceUp"); }

    Ref<CardsManager> cards = Root()->Spawn("table/cards/TableCards.qml")->Attach<CardsManager>();
};

TEST_F(TableCards, TheGroundHasAPlaceForEveryCardHoweverMany) {
    cards->LoadCards(GameCoreMode::Joker);
    cards->WaitForHakemCardHolder->SetOpen(true);
    cards->WaitForHakemCardHolder->SetCardPosition(CardPosition::GroundOn);
    std::set<float> columns, rows;
    for (int id = 0; id < 7; ++id) {
        // Asked before the card is added: an empty place shows while one to five cards lie there,
        // but not with none or with six. The seventh card therefore needs a place beyond those
        // six.
        EXPECT_EQ(IsShown("emptyPlace"), id > 0 && id < 6);
        cards->WaitForHakemCardHolder->Add(cards->CardOf(id));
        RunFor(1s);
    }
    for (const auto& card : cards->WaitForHakemCardHolder->Cards()) {
        EXPECT_TRUE(ShowsFace(card->id));
        columns.insert(card->node().LocalPosition().x);
        // Rounded, so that tiny differences in height don't count as further rows.
        rows.insert(std::round(card->node().LocalPosition().y));
    }
    EXPECT_EQ(columns.size(), 7u);
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(TableCards, AnUnknownPackIsTheFirst) {
    // The code counts from 0, so 7 asks for pack8, which can't be loaded.
    PlayerProfileManager::playerProfile->cardPackCode = 7;
    ExpectError("Failed to load Sprite atlas \"pack8\"");
    cards->LoadCards(GameCoreMode::Standard);
    // Loading needs frames, so the cards can't be ready straight after the call.
    EXPECT_FALSE(cards->AreCardsLoaded());
    RunUntil([this] { return cards->AreCardsLoaded(); });
    EXPECT_EQ(cards->SELECTED_BACK_CARD_SPRITE.Name(), "cards/pack1/card_list_56");
    EXPECT_EQ(cards->CardOf(0)->node().Get<Color>("numberColor"), Color::Rgb(0xFBF6E9));
    for (const auto& card : cards->Cards) EXPECT_TRUE(Sprite(card->node().Get<std::string>("face")).Exists());
    // The standard game has ids 0 to 51; 52 would be a joker.
    EXPECT_FALSE(cards->CardOf(52));
}

TEST_F(TableCards, AWonTrickOpensForAWhileButNeverTheDiscards) {
    cards->LoadCards(GameCoreMode::Standard);
    cards->MakeRoomForWonTricks(true);
    const auto discards = FileTrick(0, 0), ours = FileTrick(4, 0), theirs = FileTrick(8, 1);
    discards->isFisrtHakemTrick = true;
    const auto opensOnTap = [&](Ref<TrickCollectionItem> trick) {
        Tap(&trick->node());
        RunFor(1s);
        return ShowsFace(trick->cardsPile->Cards().front()->id);
    };

    // `mayOpen` isn't set yet, and without it a tap opens nothing.
    EXPECT_FALSE(opensOnTap(ours));
    cards->tricks->mayOpen = [] { return true; };
    EXPECT_FALSE(opensOnTap(discards));
    EXPECT_TRUE(opensOnTap(ours));
    EXPECT_TRUE(opensOnTap(theirs));
    // Card 4 is hidden again about two seconds after its tap, by which time theirs has been
    // opened. Theirs then gets 3.5 seconds more to close by itself.
    EXPECT_FALSE(ShowsFace(4));
    RunFor(3.5s);
    EXPECT_FALSE(ShowsFace(8));

    // The next deal takes the cards of an open trick, and its closing must not touch them.
    EXPECT_TRUE(opensOnTap(theirs));
    cards->ResetAllCards(false);
    cards->players[0].AddCard(cards->CardOf(8));
    // Long enough for the closing of the trick opened just before the reset to have come due.
    RunFor(4s);
    EXPECT_TRUE(ShowsFace(8));
    EXPECT_FALSE(cards->CardOf(8)->node().Get<bool>("inHandCartOuter"));
}

TEST_F(TableCards, ATapOnAClosedPileFansItOutForFiveSeconds) {
    cards->LoadCards(GameCoreMode::Standard);
    cards->tricks->mayOpen = [] { return true; };
    FileTrick(0, 0);
    const auto top = FileTrick(4, 0);
    // Here MakeRoomForWonTricks hasn't been called, so the tap fans out the pile and turns no
    // card, although `mayOpen` allows it.
    Tap(&top->node());
    RunFor(4.8s);
    EXPECT_TRUE(top->Pile()->HandIsOpen());
    EXPECT_FALSE(ShowsFace(4));
    // 4.8 + 0.7 = 5.5 seconds after the tap, so the two checks lie on either side of the five.
    RunFor(0.7s);
    EXPECT_FALSE(top->Pile()->HandIsOpen());
}

// A card's number and its shade are made only when first wanted, so each must show from then on, and follow.
TEST_F(TableCards, AWonTrickIsNumberedOnItsBackAndAnUnplayableCardDimmed) {
    cards->LoadCards(GameCoreMode::Standard);
    RunUntil([this] { return cards->AreCardsLoaded(); });
    const Ref<Card> first = FileTrick(0, 0)->cardsPile->Cards().front();
    EXPECT_TRUE(ShownTexts().empty());

    first->ShowTrickNumber(7);
    Step();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"7"});
    first->ShowTrickNumber(12);
    Step();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"12"});
    // Turned to its face, the card must hide the number on its back.
    first->node().Set("turn", 1.f);
    Step();
    EXPECT_TRUE(ShownTexts().empty());
    // Turned back before the reset, or the number would be missing merely because the face shows.
    first->node().Set("turn", 0.f);
    first->ResetTrickNumber();
    Step();
    EXPECT_TRUE(ShownTexts().empty());

    const Ref<Card> held = cards->CardOf(20);
    cards->players[0].AddCard(held);
    RunFor(1s);
    // The digest covers the whole window, so the card must have stopped moving first. The last
    // comparison holds only if the shade goes away without a trace.
    const std::size_t lit = Picture();
    held->SetCardPlayability(false);
    RunFor(1s);
    EXPECT_NE(Picture(), lit);
    held->SetCardPlayability(true);
    RunFor(1s);
    EXPECT_EQ(Picture(), lit);
}

TEST_F(TableCards, AFourteenthTrickSharesTheLastPile) {
    cards->LoadCards(GameCoreMode::Standard);
    // The fourteenth trick starts at 4 * 13 = 52 and so takes the first trick's cards again. The
    // count must stay at 13.
    for (int trick = 0; trick < 14; ++trick) FileTrick(4 * trick, 0);
    EXPECT_EQ(cards->players[0].cardDast->CardsCount(), 13);
}

}  // namespace
}  // namespace korvel
