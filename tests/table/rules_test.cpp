// The table's arithmetic, without a screen: the rules of a trick, arcs, the order of a hand, and seat records.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/data/player_profile.h"
#include "core/match/game_play_player_data_controller.h"
#include "table/cards/pile_layout.h"
#include "table/model/trick_evaluator.h"

namespace korvel {
namespace {

using enum Suit;

// "h10 sA bj rj"; the jokers take the tarvo's suit.
std::vector<CardValue> Cards(const std::string& names, Suit tarvo = NONE) {
    static const std::vector<std::string> kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    std::vector<CardValue> cards;
    std::istringstream words(names);
    for (std::string word; words >> word;) {
        // Lower-case j marks a joker; a jack has a capital J, as in "hJ".
        if (word[1] == 'j') {
            cards.push_back(CardValue::FromId(word[0] == 'b' ? 52 : 53));
            cards.back().suit = tarvo;
        } else {
            const auto rank = std::ranges::find(kRanks, word.substr(1)) - kRanks.begin();
            // Thirteen ids to a suit in the order h, s, d, c: "s10" is 1 * 13 + 8 = 21.
            cards.push_back(CardValue::FromId(static_cast<int>(std::string("hsdc").find(word[0]) * 13 + rank)));
        }
    }
    return cards;
}

std::vector<int> Ids(const std::vector<CardValue>& cards) {
    std::vector<int> ids;
    for (const CardValue& card : cards) ids.push_back(card.id);
    return ids;
}

TEST(TrickEvaluator, APlayerFollowsSuitAndJokersAreTarvoCards) {
    const struct {
        Suit tarvo;
        const char *ground, *hand, *allowed;
    } cases[] = {
        {SPADES, "h5", "h2 s3 d4 rj", "h2"}, {SPADES, "h5", "s3 d4 rj", "s3 d4 rj"}, {SPADES, "s5", "h2 bj", "bj"},
        {SPADES, "rj", "h2 s3", "s3"},       {NONE, "", "h2 s3 bj rj", "h2 s3"},     {NONE, "h5", "s3 rj", "s3"},
    };
    for (const auto& [tarvo, ground, handNames, allowed] : cases) {
        const auto hand = Cards(handNames, tarvo);
        // Counts the whole hand, with jokers under the suit they took. That is why "h2 bj" must
        // play the joker on s5.
        const auto holds = [&](Suit suit) { return std::ranges::count(hand, suit, &CardValue::suit) > 0; };
        auto playable = hand;
        std::erase_if(playable, [&](CardValue card) {
            return !TrickEvaluator::IsPlayedCardAllowed(Cards(ground, tarvo), card, holds);
        });
        // Only ids are compared, so the expected cards need no tarvo.
        EXPECT_EQ(Ids(playable), Ids(Cards(allowed))) << ground << " | " << handNames;
    }
}

TEST(TrickEvaluator, TellsACutFromTakingTheLead) {
    const struct {
        const char* trick;
        bool lastCuts;
        const char* highest;
    } cases[] = {
        {"s5", false, "s5"},       {"bj", true, "bj"},       {"s5 sA", false, "sA"},    {"s5 dA", false, "s5"},
        {"sA h2", true, "h2"},     {"s5 h7 hK", true, "hK"}, {"s5 h7 h3", false, "h7"}, {"s5 h7 sA", false, "h7"},
        {"h5 hA", false, "hA"},    {"hA bj", true, "bj"},    {"s5 bj rj", true, "rj"},  {"s5 rj bj", false, "rj"},
        {"s5 bj hA", false, "bj"},
    };
    for (const auto& [names, lastCuts, highest] : cases) {
        const auto trick = Cards(names, HEARTS);
        // The trick passed in already contains the card in question. Hearts are the tarvo: hK over
        // h7 on a spade lead is a cut, while hA on h5 takes the lead without cutting, as hearts
        // were led. A winning joker counts as a cut even on hearts or alone.
        EXPECT_EQ(TrickEvaluator::CanNewCardBeatTrick(trick, trick.back(), HEARTS), lastCuts) << names;
        EXPECT_EQ(TrickEvaluator::GetHighestCard(trick, HEARTS)->id, Cards(highest)[0].id) << names;
    }
}

TEST(PileLayout, CardsSpanTheChordWithinTheAngleLimit) {
    // Height 1 over a chord of 6 gives a circle of radius (9 + 1) / 2 = 5. The outer cards sit on
    // the chord's ends at x = -3 and 3, the middle one at the top.
    const auto fan = HoldersOnArc({.height = 1, .width = 6, .maxCardAngle = 90}, 3);
    EXPECT_NEAR(fan[0].position.x, -3, 1e-4);
    EXPECT_NEAR(fan[0].position.y, 0, 1e-4);
    EXPECT_NEAR(fan[1].position.y, 1, 1e-4);
    EXPECT_GT(fan[0].angle, 0);

    const auto limited = HoldersOnArc({.height = 1, .width = 6, .maxCardAngle = 5}, 4);
    // Four cards have three gaps of at most 5 degrees, so the fan spans 15 and no longer fills the
    // chord.
    EXPECT_NEAR(limited.front().angle - limited.back().angle, 15, 1e-3);
    // With no height the cards lie on a straight line, still out to half the width. A single card,
    // below, goes to the top of the arc.
    EXPECT_NEAR(HoldersOnArc({.width = 4, .maxCardAngle = 5}, 2)[1].position.x, 2, 1e-3);
    EXPECT_EQ(HoldersOnArc({.height = 1, .width = 6, .maxCardAngle = 5}, 1)[0].position, (Vec2{0, 1}));

    // With true, 6 and 11 cards get 0.9375 each: 5.625 and 10.3125. For 18 that would be 16.875,
    // but the width is held at 10.
    EXPECT_FLOAT_EQ(AutoHandWidth(10, 6, true), 5.625f);
    EXPECT_FLOAT_EQ(AutoHandWidth(10, 6, false), 5);
    EXPECT_FLOAT_EQ(AutoHandWidth(10, 11, true), 10.3125f);
    EXPECT_FLOAT_EQ(AutoHandWidth(10, 18, true), 10);
}

TEST(PileLayout, AnArcOfNoSizeIsAStack) {
    for (const CardHolder& holder : HoldersOnArc({.maxCardAngle = 5}, 3)) {
        EXPECT_EQ(holder.position, Vec2{});
        EXPECT_EQ(holder.angle, 0);
    }
    // A width just above zero must not slip past the stack case into a division that yields
    // infinity or NaN.
    for (const CardHolder& holder : HoldersOnArc({.width = 1e-4f, .maxCardAngle = 5}, 3)) {
        EXPECT_TRUE(std::isfinite(holder.position.x) && std::isfinite(holder.angle));
    }
}

TEST(PileLayout, JokersJoinATarvoSuitOfAtLeastTwo) {
    const auto sorted = [](const char* hand, Suit tarvo) { return Ids(InHandOrder(Cards(hand, tarvo))); };
    // With no tarvo the joker goes last, after the suits, each of which runs upwards.
    EXPECT_EQ(sorted("rj c2 s9 s3 hA", NONE), Ids(Cards("hA s3 s9 c2 rj")));
    EXPECT_EQ(sorted("rj c2 s9 bj s3 hA", SPADES), Ids(Cards("hA s3 s9 bj rj c2")));
    // One spade and a joker don't make two: the joker itself isn't counted, so it stays at the
    // end.
    EXPECT_EQ(sorted("rj c2 s9 hA", SPADES), Ids(Cards("hA s9 c2 rj")));
}

TEST(SeatData, IsReadFromTheReceiversSide) {
    GamePlayPlayerDataController seats;
    seats.ExtractDataFromDataObject({{"player1Position", 2},
                                     {"player2Position", 3},
                                     {"player3Position", 0},
                                     {"player4Position", 1},
                                     {"playerDbId2", 1007},
                                     {"playerIsVip1", true},
                                     {"gamePrizeCoinCount", 180},
                                     {"gameVipPrizeCoinCount", 20}},
                                    PlayerProfile{.playerId = 1001});
    using enum PlayerType;
    // The positions count from 0: server player 1 at position 2 is local Player3, and server
    // player 4 at position 1 is local Player2.
    EXPECT_EQ(seats.ConvertNetworkPlayerToLocalPlayer(Player1), Player3);
    EXPECT_EQ(seats.ConvertLocalPlayerToNetworkPlayer(Player2), Player4);
    EXPECT_EQ(seats.ConvertNetworkPlayerToLocalPlayer(None), None);
    EXPECT_EQ(seats.allPlayers[0].id, 1001);
    // playerDbId2 lands at index 1 without a turn of seats, though server player 2 sits at
    // position 3. The id at index 0 comes from the profile, and a player with no id sent gets -1.
    EXPECT_EQ(seats.allPlayers[1].id, 1007);
    EXPECT_EQ(seats.allPlayers[2].id, -1);
    EXPECT_TRUE(seats.allPlayers[2].cardIds.empty());
    // The two amounts are added: 180 + 20.
    EXPECT_EQ(seats.GamePrize, 200);

    // Seat 9 doesn't exist and must do no harm. Whatever the seat, the player's own userId has to
    // stay empty.
    for (const int serverSeat : {1, 2, 9}) {
        seats.UpdateBackedToGameOpponentUserId({{"opponentPlayerType", serverSeat}, {"opponentUserId", 1234}});
    }
    EXPECT_EQ(seats.allPlayers[3].userId, "1234");
    EXPECT_EQ(seats.localData().userId, "");
}

}  // namespace
}  // namespace korvel
