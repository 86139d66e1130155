/*
 * Checks the bidding, discarding, trick and scoring rules directly on Hand, Match and Bot, with no
 * server or network. The first tests use an ordered deck, so that card ids and their holders are
 * known in advance. The later ones play whole hands: SettleHakemAndDiscards brings a hand to its
 * playing stage, then Bot::ChooseCard picks cards until the stage ends. Seeds are fixed, so a
 * failing deal can be played again.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "standin/match/bots.h"
#include "standin/match/match.h"

namespace korvel::standin {
namespace {

using testing::ElementsAre;
using Stage = Hand::Stage;

// Seat 0 holds hearts up to the king, seat 1 the ace of hearts and low spades, and so on. Seat 0 bids first.
Hand OrderedHand(CardMode mode = CardMode::Standard) {
    return {mode, Deal::From(OrderedDeck(mode)), 3};
}

void SettleHakemAndDiscards(Hand& hand) {
    while (hand.CurrentStage() == Stage::Bidding) ASSERT_TRUE(hand.Bid(hand.Turn(), Bot::ChooseBid(hand)));
    ASSERT_TRUE(hand.Discard(hand.Hakem(), Bot::ChooseDiscards(hand)));
}

TEST(MatchRules, BidsRiseInStepsAndAPassIsFinal) {
    Hand hand = OrderedHand();
    EXPECT_FALSE(hand.Bid(1, 100)) << "out of turn";
    // These are below 100, off the steps of five, or above the 165 points of a standard hand.
    // Refusals leave the turn where it was, so seat 0 can still pass.
    for (int bid : {0, 95, 102, 170}) EXPECT_FALSE(hand.Bid(0, bid)) << bid;

    EXPECT_TRUE(hand.Bid(0, kPass));
    EXPECT_TRUE(hand.Bid(1, 110));
    EXPECT_FALSE(hand.Bid(2, 110));
    EXPECT_TRUE(hand.Bid(2, 115));
    EXPECT_TRUE(hand.Bid(3, kPass));
    // Seat 0 has passed, so the turn skips it and comes back to seat 1.
    EXPECT_EQ(hand.Turn(), 1);
    EXPECT_TRUE(hand.Bid(1, kPass));
    EXPECT_EQ(hand.CurrentStage(), Stage::Discarding);
    EXPECT_EQ(hand.Hakem(), 2);
    // Twelve dealt cards and the four from the ground.
    EXPECT_EQ(hand.CardsOf(2).size(), 16u);
}

TEST(MatchRules, TheLastBidderMustBidAndTheKorvelBidEndsIt) {
    Hand hand = OrderedHand();
    for (Seat seat : {0, 1, 2}) hand.Bid(seat, kPass);
    EXPECT_FALSE(hand.Bid(3, kPass));
    // The other three have passed, so nobody can go higher and this one bid settles the hakem.
    EXPECT_TRUE(hand.Bid(3, 100));
    EXPECT_EQ(hand.CurrentStage(), Stage::Discarding);

    Hand jokers = OrderedHand(CardMode::Joker);
    // With jokers a hand is worth 200, so 165 can still be beaten, while 200 ends the bidding
    // before seats 2 and 3 have spoken.
    jokers.Bid(0, 165);
    EXPECT_EQ(jokers.CurrentStage(), Stage::Bidding);
    jokers.Bid(1, 200);
    EXPECT_EQ(jokers.CurrentStage(), Stage::Discarding);
}

TEST(MatchRules, DiscardsAreTheFirstTrickAndJokersAreTopTarvoCards) {
    Hand hand = OrderedHand(CardMode::Joker);
    hand.Bid(0, 200);
    // Too few cards, the same card twice, and the ace of hearts, which seat 1 holds.
    for (const Cards& wrong : {Cards{3, 8, 48}, Cards{3, 3, 48, 49, 50, 51}, Cards{3, 12, 48, 49, 50, 51}}) {
        EXPECT_FALSE(hand.Discard(0, wrong));
    }
    ASSERT_TRUE(hand.Discard(0, {3, 8, 48, 49, 50, 51}));
    // The discards count 5 as a trick, and the five (3), the ten (8) and the ace (51) among them
    // add 5, 10 and 10.
    EXPECT_EQ(hand.Points(0), 5 + 5 + 10 + 10);

    EXPECT_FALSE(hand.Play(0, kRedJoker)) << "a joker names no tarvo";
    ASSERT_TRUE(hand.Play(0, 0));
    EXPECT_EQ(hand.Tarvo(), Suit::Hearts);
    // The first lead made hearts the tarvo, and seat 1 has a single heart, its ace, so nothing
    // else may be played.
    EXPECT_THAT(hand.LegalCards(), ElementsAre(12));
    EXPECT_FALSE(hand.Play(1, 13));

    const struct {
        Cards cards;
        Seat winner;
    } tricks[] = {
        {{13, 25, 38, 14}, 2},                  // the highest of the suit led
        {{25, 0, 1, 24}, 3},                    // an overcut
        {{12, kBlackJoker, 11, 10}, 2},         // a joker over the ace
        {{kBlackJoker, 12, 25, kRedJoker}, 0},  // red over black
    };
    // Seat 1 leads each trick, so the cards belong to seats 1, 2, 3 and 0. In the second row, 0
    // and 1 both cut the ace 25, and the higher cut is seat 3's.
    for (const auto& [cards, winner] : tricks) EXPECT_EQ((Trick{1, cards}.Winner(Suit::Hearts)), winner);
}

TEST(MatchRules, ScoresAHand) {
    const struct {
        // A bid that is made scores the bid, and taking all 165 scores double that, 330. A failed
        // bid is lost, and lost twice when the hakem's team also takes less than the others: 80
        // against 85 costs 240, but 100 against 100 only 105.
        int bid, taken, other, hakemScore;
    } cases[] = {
        {120, 120, 45, 120}, {100, 165, 0, 330}, {120, 115, 50, -120}, {105, 100, 100, -105}, {120, 80, 85, -240}};
    for (const auto& [bid, taken, other, hakemScore] : cases) {
        EXPECT_EQ(ScoreHand(bid, taken, other).hakemTeam, hakemScore);
        EXPECT_EQ(ScoreHand(bid, taken, other).otherTeam, other);
    }
}

TEST(MatchRules, ATiePlaysOn) {
    // The second hand is the first one seat further on, so the teams swap their scores.
    const Deal first = Deal::From(OrderedDeck(CardMode::Standard));
    Deal second = first;
    // The last hand moves to the front, so seat 0's cards go to seat 1 and so on round the table.
    std::ranges::rotate(second.hands, second.hands.end() - 1);
    Match match({.deals = {first, second}, .handCount = 2}, 1);
    while (!match.WinningTeam()) {
        Hand& hand = match.Current();
        SettleHakemAndDiscards(hand);
        while (hand.CurrentStage() == Stage::Playing) ASSERT_TRUE(match.Play(Bot::ChooseCard(hand)));
    }
    ASSERT_EQ(match.Total(0, 2), match.Total(1, 2));
    // The totals are level after the two hands asked for, so a third had to be played to find a
    // winner.
    EXPECT_EQ(match.HandNumber(), 3);
}

TEST(MatchRules, SeededMatchesAddUpAndNobodyRevokes) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        // The lowest bit of the seed picks the mode and the next one the shuffle, so 40 seeds give
        // ten matches of each pairing.
        const CardMode mode = seed % 2 ? CardMode::Joker : CardMode::Standard;
        Match match({.mode = mode, .shuffle = seed % 4 < 2 ? Shuffle::Normal : Shuffle::Korvel, .targetScore = 400},
                    seed);
        while (!match.WinningTeam()) {
            // The reference is read again after the last card, so it must go on naming the
            // finished hand when the match has started another.
            Hand& hand = match.Current();
            ASSERT_EQ(hand.Dealer(), Next(match.HandAt(1).Dealer(), match.HandNumber() - 1));
            SettleHakemAndDiscards(hand);
            while (hand.CurrentStage() == Stage::Playing) {
                const Card card = Bot::ChooseCard(hand);
                const auto follows = [&](Card each) {
                    const Cards& trick = hand.CurrentTrick().cards;
                    return trick.empty() || SuitOf(each, hand.Tarvo()) == SuitOf(trick.front(), hand.Tarvo());
                };
                // A card that does not follow the suit led is allowed only if no card in the hand
                // would. On an empty trick everything follows.
                ASSERT_TRUE(follows(card) || std::ranges::none_of(hand.CardsOf(hand.Turn()), follows));
                ASSERT_TRUE(match.Play(card));
            }
            ASSERT_EQ(hand.Points(0) + hand.Points(1), mode == CardMode::Joker ? 200 : 165);
            ASSERT_TRUE(std::ranges::is_permutation(hand.Gathered(), OrderedDeck(mode)));
        }
        const int winner = *match.WinningTeam();
        EXPECT_GE(match.Total(winner, match.HandNumber()), 400);
        EXPECT_GT(match.Total(winner, match.HandNumber()), match.Total(1 - winner, match.HandNumber()));
    }
}

TEST(Bots, MakeMostOfTheirBidsAndBeatRandomPlay) {
    constexpr int kHands = 200;
    std::mt19937 random(1);
    int made = 0;
    int pointsAgainstRandom = 0;
    for (unsigned seed = 0; seed < kHands; ++seed) {
        Hand amongBots = Match({}, seed).Current();
        SettleHakemAndDiscards(amongBots);
        // The copy is taken after the bidding and discards, so both games start from the same
        // cards, hakem and bid.
        Hand againstRandom = amongBots;
        // Both games advance by one card per pass and therefore end together, so one condition
        // serves for both.
        while (amongBots.CurrentStage() == Stage::Playing) {
            amongBots.Play(amongBots.Turn(), Bot::ChooseCard(amongBots));

            const Cards legal = againstRandom.LegalCards();
            // Team 1 plays at random only once the tarvo is named, so the opening lead is a bot's
            // in both games.
            const bool careless = TeamOf(againstRandom.Turn()) == 1 && againstRandom.Tarvo() != Suit::None;
            againstRandom.Play(againstRandom.Turn(),
                               careless ? legal[random() % legal.size()] : Bot::ChooseCard(againstRandom));
        }
        made += amongBots.Score().hakemTeam > 0;
        pointsAgainstRandom += againstRandom.Points(0);
    }
    EXPECT_GT(made, kHands * 3 / 4);
    EXPECT_GT(pointsAgainstRandom, kHands * 92) << "an even share is 82.5";
}

}  // namespace
}  // namespace korvel::standin
