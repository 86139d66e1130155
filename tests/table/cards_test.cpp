// The cards' layer alone: piles, packs and won tricks.
#include <gtest/gtest.h>

#include <set>

#include "core/data/player_profile_manager.h"
#include "support/bare_engine.h"
#include "table/cards/cards_manager.h"
#include "table/cards/trick_collection.h"

namespace korvel {
namespace {

class TableCards : public testing::Test, protected BareEngine {
protected:
    Ref<TrickCollectionItem> FileTrick(int firstId, int team) {
        const auto trick = cards->tricks->NextTrick();
        for (int id = firstId; id < firstId + 4; ++id) trick->cardsPile->Add(cards->CardOf(id % 52));
        cards->players[team].cardDast->Add(trick);
        RunFor(1s);
        return trick;
    }

    bool ShowsFace(int id) const { return cards->CardOf(id)->node().Get<bool>("faceUp"); }

    Ref<CardsManager> cards = Root()->Spawn("table/cards/TableCards.qml")->Attach<CardsManager>();
};

TEST_F(TableCards, TheGroundHasAPlaceForEveryCardHoweverMany) {
    cards->LoadCards(GameCoreMode::Joker);
    cards->groundPile->SetOpen(true);
    cards->groundPile->SetCardPosition(CardPosition::GroundOn);
    std::set<float> columns, rows;
    for (int id = 0; id < 7; ++id) {
        EXPECT_EQ(IsShown("emptyPlace"), id > 0 && id < 6);
        cards->groundPile->Add(cards->CardOf(id));
        RunFor(1s);
    }
    for (const auto& card : cards->groundPile->Cards()) {
        EXPECT_TRUE(ShowsFace(card->id));
        columns.insert(card->node().LocalPosition().x);
        rows.insert(std::round(card->node().LocalPosition().y));
    }
    EXPECT_EQ(columns.size(), 7u);
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(TableCards, AnUnknownPackIsTheFirst) {
    PlayerProfileManager::playerProfile->cardPackCode = 7;
    cards->LoadCards(GameCoreMode::Standard);
    EXPECT_EQ(cards->SELECTED_BACK_CARD_SPRITE.Name(), "cards/backs/0");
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

    EXPECT_FALSE(opensOnTap(ours));
    cards->tricks->mayOpen = [] { return true; };
    EXPECT_FALSE(opensOnTap(discards));
    EXPECT_TRUE(opensOnTap(ours));
    EXPECT_TRUE(opensOnTap(theirs));
    EXPECT_FALSE(ShowsFace(4));
    RunFor(3.5s);
    EXPECT_FALSE(ShowsFace(8));

    // The next deal takes the cards of an open trick, and its closing must not touch them.
    EXPECT_TRUE(opensOnTap(theirs));
    cards->ResetAllCards(false);
    cards->players[0].AddCard(cards->CardOf(8));
    RunFor(4s);
    EXPECT_TRUE(ShowsFace(8));
    EXPECT_FALSE(cards->CardOf(8)->node().Get<bool>("marked"));
}

TEST_F(TableCards, AFourteenthTrickSharesTheLastPile) {
    cards->LoadCards(GameCoreMode::Standard);
    for (int trick = 0; trick < 14; ++trick) FileTrick(4 * trick, 0);
    EXPECT_EQ(cards->players[0].cardDast->CardsCount(), 13);
}

TEST_F(TableCards, LOOK) {
    cards->LoadCards(GameCoreMode::Joker);
    cards->ResetAllCards(true); RunFor(1.1s); SavePicture("/tmp/table/1.png"); RunFor(2s);
    int ids[] = {8,21,34,47,9,10,11,12,3,22,25,30,38,40,49,50,52,53};
    for (int id : ids) cards->players[0].AddCard(cards->CardOf(id));
    int n = 0;
    for (auto& c : cards->cardsPile->Cards()) cards->players[1 + n++ % 3].AddCard(c);
    for (auto& p : cards->players) p.OpenHand();
    cards->groundPile->SetOpen(true);
    cards->groundPile->SetCardPosition(CardPosition::GroundOn);
    RunFor(1s); SavePicture("/tmp/table/2.png");
    for (int id : {8,21,34,47}) cards->groundPile->Add(cards->CardOf(id));
    cards->CardOf(12)->PickUp(); cards->CardOf(12)->DragTo({-2,-3});
    RunFor(1s); SavePicture("/tmp/table/3.png");
    cards->CardOf(12)->Release();
    cards->groundPile->SetOpen(false);
    n = 0;
    for (int id : {8,21,34,47}) cards->players[n++].playedCardPlace->Add(cards->CardOf(id));
    cards->CardOf(34)->SetHighestCard(true);
    cards->MakeRoomForWonTricks(true);
    for (int t = 0; t < 8; t++) FileTrick(t<4? 13+t*4 : 26+(t-4)*2, t%4==0)->cardsPile->Cards().front()->ShowTrickNumber(t+5);
    cards->players[0].SetCardPlayability(std::vector{CardValue::FromId(0)});
    RunFor(1s); SavePicture("/tmp/table/4.png");
}

}  // namespace
}  // namespace korvel
