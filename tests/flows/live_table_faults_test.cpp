// The live table when messages are lost, late or wrong, and when the connection breaks.
#include <random>

#include "core/match/game_play_player_data_controller.h"
#include "core/scene_names.h"
#include "flows/live_table.h"
#include "net/connection/realtime_connection.h"

namespace korvel {
namespace {

using standin::Phase;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(LiveTable, DiscardsThatOvertakeTheGroundCardsAreFiledOnceInEveryHand) {
    script.handCount = 2;
    Lose(ToClient, "updateHakemHand", 2);
    SitDownToPractise(*this);
    PlayUntilOwnTurn();
    WinEveryBidding();
    player.habits.bidsUpTo = 165;
    FinishMatch();
    EXPECT_THAT(Sent(ToServer, "startGameAfterDealing"), IsEmpty());
}

TEST_F(LiveTable, DiscardsOfAnUnknownHakemAreKeptUntilTheHakemIsKnown) {
    script.handCount = 2;
    Lose(ToClient, "setHakem", 2);
    SitDownToPractise(*this);
    PlayUntilOwnTurn();

    // The same under the name that the answer to a resumed table has for them.
    Lose(ToClient, "finishHakemCardBacking");
    PlayUntil([&] { return Truth().handNumber == 2 && Truth().phase == Phase::Filing; });
    Server().Send(id, "GetHakemFourCardBackToGround", {{"hakemBackedCardIDs", Truth().ground}});
    FinishMatch();
    EXPECT_THAT(Sent(ToServer, "GetHakemFourCardBackToGround"), IsEmpty());
}

TEST_F(LiveTable, TheServersDiscardsHoldOverThoseLaidByHand) {
    WinEveryBidding();
    Lose(ToServer, "HakemCardBackOnGroundRequest", 4);
    SitDownToPractise(*this);
    PlayUntilDiscarding();
    player.habits.discards = false;
    auto hand = Own().cards();
    std::ranges::sort(hand, std::greater(), [](const auto& card) { return card->rank; });
    for (int i = 0; i < 4; ++i) {
        player.DragToTable(hand[i]);
        RunFor(0.6s);
    }
    const auto laid = SortedIds(Table().hakemCardsBackToGround);
    ASSERT_THAT(laid, SizeIs(4));

    PlayUntilOwnTurn();
    EXPECT_THAT(Truth().ground, testing::Not(testing::UnorderedElementsAreArray(laid)));
    EXPECT_THAT(Truth().ground, testing::UnorderedElementsAreArray(SortedIds(Table().hakemCardsBackToGround)));
}

TEST_F(LiveTable, TheLastTricksOfAHandAndOfTheMatchMayComeAllAtOnce) {
    script.handCount = 2;
    SitDownToPractise(*this);
    for (const int lastCard : {48, 96}) {
        PlayUntil([&] { return Truth().playedCardsCount == lastCard - 8; });
        Lose(ToClient, "playCard", 8);
        if (lastCard == 96) Lose(ToClient, "endGame");
        Inject({.command = "getGroundStatus", .direction = ToServer, .times = 100, .copies = 0});
        const Suit tarvo = Table().tarvo;
        RunUntil([&] { return Truth().playedCardsCount == lastCard; }, 2min);

        // From the first card on: those that the table has shown already must change nothing.
        Server().GetScript().faults.clear();
        for (const char* command : {"playCard", "endGame"}) {
            for (const auto& message : Sent(ToClient, command)) Server().Send(id, command, message);
        }
        RunUntil([] { return TricksFiled() == 12 && Table().CardsOnGround.size() == 4; });
        EXPECT_EQ(Table().tarvo, tarvo);
        RunUntil([] { return TricksFiled() == 13; });
        EXPECT_FALSE(IsShown("endDialog"));
    }
    FinishMatch();
}

TEST_F(LiveTable, ADroppedCardLiesWhereItFellAndIsOfferedAgainUntilItIsEchoed) {
    SitDownToPractise(*this);
    PlayUntilOwnTurn();
    Lose(ToServer, "playCard", 2);
    PlayUntil([] { return static_cast<bool>(Own().lastPendingCard); });
    const Ref<Card> card = Own().lastPendingCard;
    const Vec2 place = card->node().WorldPosition();

    // The card and its first resend are lost; the second resend is heard and echoed, and the third is never sent.
    const Seconds resend = GameManager::resendRequestTimeOut;
    const Seconds echoAndFlight = 0.2s;  // the echo's way back and the card's way to the middle
    RunFor(2 * resend - 1s);
    EXPECT_EQ(card->node().WorldPosition(), place);
    EXPECT_FALSE(Own().isTurn);
    RunFor(1s + echoAndFlight);
    EXPECT_THAT(Table().CardsOnGround, testing::Contains(card));
    RunFor(resend + 5s);
    EXPECT_THAT(Sent(ToServer, "playCard"), SizeIs(3));
}

TEST_F(LiveTable, ALostTarvoOrCardIsAskedFor) {
    Lose(ToClient, "setTarvo");
    SitDownToPractise(*this);
    PlayUntil([] { return TricksFiled() == 3; });
    EXPECT_THAT(Sent(ToServer, "tarvoAndHakem"), SizeIs(1));
    Lose(ToClient, "playCard");
    FinishMatch();
    EXPECT_THAT(Sent(ToServer, "getGroundStatus"), SizeIs(2));
}

TEST_F(LiveTable, AHakemWhoMissedTheTarvoAsksForIt) {
    WinEveryBidding();
    Lose(ToClient, "setTarvo");
    SitDownToPractise(*this);
    PlayUntil([] { return TricksFiled() == 2; });
    EXPECT_NE(Table().tarvo, Suit::NONE);
    ASSERT_THAT(Sent(ToServer, "tarvoAndHakem"), SizeIs(1));
    EXPECT_EQ(Sent(ToServer, "tarvoAndHakem").front().GetInt("clientRound"), 1);
}

TEST_F(LiveTable, ATableThatHearsNothingRepeatsItsTimeOutAndItsQuestionThreeTimes) {
    SitDownToPractise(*this);
    PlayUntil([] { return Own().isTurn && TricksFiled() == 3; });
    Server().GetMatches().SetPaused(Truth().roomId, true);
    for (const char* command : {"timeOut", "getGroundStatus"}) Lose(ToServer, command, 10);
    const auto asked = Sent(ToServer, "getGroundStatus").size();

    RunFor(Statics->GameDuration + 5s);
    EXPECT_THAT(Sent(ToServer, "timeOut"), SizeIs(1));
    EXPECT_THAT(Sent(ToServer, "getGroundStatus"), SizeIs(asked));
    RunFor(3min);
    EXPECT_THAT(Sent(ToServer, "getGroundStatus"), SizeIs(asked + 3));
    const auto timeOuts = Sent(ToServer, "timeOut");
    ASSERT_THAT(timeOuts, SizeIs(4));
    EXPECT_THAT(timeOuts, testing::Each(timeOuts.front()));
    EXPECT_EQ(timeOuts.front().GetInt("roundId"), 1);
    EXPECT_EQ(timeOuts.front().GetInt("trickId"), Sent(ToClient, "playCard").back().GetInt("trickId"));
}

TEST_F(LiveTable, ARequestThatIsNeverAnsweredIsRepeatedThreeTimes) {
    Lose(ToServer, "startGameAfterDealing", 10);
    SitDownToPractise(*this);
    PlayUntil(Stage::Playing);
    RunFor(2min);
    EXPECT_THAT(Sent(ToServer, "startGameAfterDealing"), SizeIs(4));
}

TEST_F(LiveTable, MessagesThatMakeNoSenseLeaveTheTableStanding) {
    SitDownToPractise(*this);
    PlayUntil(Stage::Bidding);
    Server().Send(id, "setHakem", {{"hakem", 9}});
    Server().Send(id, "startHakemCardBacking", {{"forceTimeout", 5}});
    Server().Send(id, "GetMaxScoreAndHakem", {{"hakemPlayer", -1}});
    PlayUntil([] { return Own().isTurn && Table().CardsOnGround.empty(); });
    Server().GetMatches().SetPaused(Truth().roomId, true);

    int count = Table().lastServerPlayedCard;
    const auto broadcast = [&](int seat, int card, realtime::DataObject rest = {}) {
        Server().Send(id, "playCard", rest.Put("playerId", seat).Put("cardId", card).Put("playedCardsCount", ++count));
        RunFor(0.1s);
    };
    const auto asked = Sent(ToServer, "getGroundStatus").size();
    const int held = Truth().hands[0].front();
    broadcast(1, held);
    broadcast(7, held);
    broadcast(0, 99);
    EXPECT_THAT(Table().CardsOnGround, IsEmpty());
    EXPECT_THAT(Sent(ToServer, "getGroundStatus"), SizeIs(asked + 3));
    broadcast(0, held);
    EXPECT_THAT(SortedIds(Table().CardsOnGround), testing::ElementsAre(held));

    // A hand that ends without the next one's cards leaves the seats with the cards that they had.
    Lose(ToServer, "readyToPlay");
    broadcast(1, Truth().hands[1].front(), {{"roundEnd", false}, {"roundId", 2}});
    RunUntil([] { return Table().CurrentStage() == Stage::Dealing; });
    Server().Send(id, "startGame");
    RunUntil([] { return Table().CurrentStage() == Stage::Bidding; });
    EXPECT_EQ(Table().DealerUser, Table().SeatOf(*script.dealer + 1));
    EXPECT_THAT(Own().cards(), SizeIs(12));
}

// The last hand's row is the only word of it that the table gets: one missed with the link is asked for, as the row
// of any other hand is.
TEST_F(LiveTable, TheLastHandsMissedRowIsAskedForAndCountedInTheEnd) {
    script.handCount = 2;
    SitDownToPractise(*this);
    PlayUntil([&] { return Truth().handNumber == 2 && Truth().phase == Phase::Playing; });
    Lose(ToClient, "finishRound");
    FinishMatch();
    EXPECT_THAT(Sent(ToServer, "GetFinishRoundData"), SizeIs(1));
}

// After a new login the whole last hand and the end may come while the table is still dealing that hand. The dialog
// comes once the plays are shown, which here the paused server never lets them be.
TEST_F(LiveTable, TheEndWaitsForThePlaysThatTheDealHolds) {
    SitDownToPractise(*this);
    RunUntil([] { return Table().DealerUser != PlayerType::None; });
    Server().GetMatches().SetPaused(Truth().roomId, true);
    Server().Send(id, "playCard", {{"playerId", 0}, {"cardId", Truth().hands[0].front()}, {"playedCardsCount", 1}});
    Server().Send(id, "endGame", {{"playerId", 0}, {"winScore", 10}, {"loseScore", -10}});
    RunFor(20s);
    EXPECT_EQ(Table().QueuePlayCardCount(), 1);
    EXPECT_FALSE(IsShown("endDialog"));
}

// A repeat of the last table's cards, after the player has left it, could pass for this one's next card.
TEST_F(LiveTable, ACardThatNamesAnotherTableIsNotPlayedHere) {
    SitDownToPractise(*this);
    PlayUntil([] { return Own().isTurn && Table().CardsOnGround.empty(); });
    Server().GetMatches().SetPaused(Truth().roomId, true);

    const int count = Table().lastServerPlayedCard + 1;
    const int held = Truth().hands[0].front();
    const auto broadcast = [&](const std::string& room) {
        Server().Send(id, "playCard",
                      {{"playerId", 0}, {"cardId", held}, {"playedCardsCount", count}, {"roomName", room}});
        RunFor(0.1s);
    };
    const std::string here = GamePlayPlayerDataController::GetInstance().GetRoomName();
    broadcast(here + "0");
    EXPECT_THAT(Table().CardsOnGround, IsEmpty());
    EXPECT_EQ(Table().lastServerPlayedCard, count - 1);
    broadcast(here);
    EXPECT_THAT(SortedIds(Table().CardsOnGround), testing::ElementsAre(held));
}

// Read as empty objects, these would deal the hand again and end the match with server seat 0 as the winner.
TEST_F(LiveTable, RepliesWithoutTheirObjectChangeNothing) {
    SitDownToPractise(*this);
    PlayUntil(Stage::Bidding);
    const auto hand = SortedIds(Own().cards());
    for (const char* command : {"startGame", "endGame", "setTurn", "playCard"}) {
        Wire().Forge({{"t", "ext"}, {"cmd", command}});
    }
    RunFor(0.5s);
    EXPECT_EQ(Table().CurrentStage(), Stage::Bidding);
    EXPECT_EQ(SortedIds(Own().cards()), hand);
    EXPECT_FALSE(IsShown("endDialog"));
    FinishMatch();
}

TEST_F(LiveTable, ATableThatIsGoneAfterANewLoginLeadsToTheMenu) {
    SitDownToPractise(*this);
    PlayUntilOwnTurn();
    Network().Cut(16s);
    Server().GetMatches().Close(Truth().roomId);
    RunFor(17s);
    Tap("connectAgain");
    WaitFor("incompleteGame");

    // No break of the connection brings the table back, so the player still has to hear of it.
    Network().Cut(2s);
    RunUntil([this] { return IsShown("retryToConnect"); });
    RunUntil([this] { return !IsShown("retryToConnect"); });
    EXPECT_TRUE(IsShown("incompleteGame"));
    Tap("notFoundToMenu");
    WaitForScene(SceneNames::MainMenu);
}

// A short outage resumes by itself, a long one needs a new login, and after the longest the server is hands ahead.
class BrokenConnection : public LiveTable {
protected:
    using LiveTable::LiveTable;

    void PlayFor(Seconds time) {
        PlayUntil([end = Time::Real() + time] { return Time::Real() >= end; });
    }

    void Outage(Seconds time) {
        Network().Cut(time);
        RunFor(time + 0.1s);
        RunUntil([this] { return RealtimeConnection::instance->IsConnected() || IsShown("connectionLost"); });
        if (IsShown("connectionLost")) Tap("connectAgain");
    }
};

TEST_F(BrokenConnection, WhatARecoveryAsksForIsAskedAgainAfterTheNextCut) {
    script.handCount = 2;
    SitDownToPractise(*this);

    // The discards are filed in a hurry, and the cut takes the request for the cards played since.
    Lose(ToClient, "updateHakemHand");
    PlayUntil(Stage::Playing);
    Outage(35s);
    PlayUntil([] { return TricksFiled() == 3; });

    // Without its row the hand's end counts as missed, and the cut takes the request for the next deal.
    Lose(ToClient, "finishRound");
    PlayUntil(Stage::Dealing);
    EXPECT_FALSE(IsShown("scoreTable"));
    Outage(1s);
    FinishMatch();
}

// The end dialog is already open when the row comes, after the cut took the first answer.
TEST_F(BrokenConnection, TheLastHandsRowIsAskedForAgainAfterACutAndShownInTheOpenDialog) {
    script.handCount = 2;
    SitDownToPractise(*this);
    PlayUntil([&] { return Truth().handNumber == 2 && Truth().phase == Phase::Playing; });
    Lose(ToClient, "finishRound", 2);
    PlayUntil(TablePlayer::IsMatchOver);
    const std::string ownTotal = std::to_string(Truth().totals[standin::TeamOf(*script.seat)]);
    EXPECT_NE(TextOf("endDialog/team0/total"), ownTotal);

    Outage(1s);
    RunUntil([&] { return TextOf("endDialog/team0/total") == ownTotal; }, 5s);
    ExpectSameResult(*this, Truth(), *script.seat);
}

TEST_F(BrokenConnection, TheFirstDealIsAskedForAgain) {
    Lose(ToServer, "readyToPlay");
    SitDownToPractise(*this);
    RunFor(1s);
    Outage(1s);
    RunUntil([&] { return Truth().phase == Phase::Dealing; }, 1s);
}

TEST_F(BrokenConnection, AnEarlyBidPromptOpensAfterTheDealWithTheTimeThatIsLeft) {
    SitDownToPractise(*this);
    PlayUntil([&] { return Truth().phase == Phase::Dealing; });
    Outage(0s);
    Server().Send(id, "WaitScoreReading", {{"maxScore", 120}, {"forceTimeout", 20}});
    const Seconds sent = Time::Now();
    Server().GetMatches().SetPaused(Truth().roomId, true);
    RunUntil([] { return Table().CurrentStage() == Stage::Bidding; });
    EXPECT_TRUE(CanTouch("bid125"));
    WaitUntilGone("biddingDialog");
    EXPECT_NEAR((Time::Now() - sent).count(), 20.5, 0.6);
}

struct Moment {
    const char* name;
    Phase phase;
    Seconds after;
};

class CutMatch : public BrokenConnection, public testing::WithParamInterface<std::tuple<Moment, bool>> {};

TEST_P(CutMatch, EndsWithTheServersTotals) {
    const auto& [moment, isHakem] = GetParam();
    const bool isBetweenHands = moment.phase == Phase::Waiting;
    script.handCount = isBetweenHands ? 3 : 2;
    script.mode = isHakem ? standin::CardMode::Joker : standin::CardMode::Standard;
    if (isHakem) WinEveryBidding();
    player.habits.closesScoreTable = false;
    SitDownToPractise(*this);

    int hand = isBetweenHands ? 2 : 1;
    for (const Seconds outage : {6s, 35s}) {
        PlayUntil([&] { return Truth().handNumber == hand && Truth().phase == moment.phase; });
        PlayFor(moment.after);
        Outage(outage);
        ++hand;
    }
    FinishMatch();
}

INSTANTIATE_TEST_SUITE_P(
    , CutMatch,
    testing::Combine(testing::Values(Moment{"Deal", Phase::Dealing, 3s}, Moment{"Bidding", Phase::Bidding, 0.5s},
                                     Moment{"Ground", Phase::Discarding, 2s}, Moment{"Filing", Phase::Filing, 0s},
                                     Moment{"Tricks", Phase::Playing, 20s}, Moment{"ScoreTable", Phase::Waiting, 5s}),
                     testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "AsHakem" : "");
    });

class FlakyMatch : public BrokenConnection, public testing::WithParamInterface<int> {
protected:
    FlakyMatch() : BrokenConnection(GetParam()) {}
};

// The seed decides the match and the cuts. One that has ever failed belongs in the list below.
TEST_P(FlakyMatch, EndsWithTheServersTotals) {
    std::mt19937 random(GetParam());
    const auto oneOf = [&]<class T>(std::initializer_list<T> values) {
        return values.begin()[random() % values.size()];
    };
    script.handCount = 3;
    script.seat = oneOf({0, 1, 2, 3});
    script.mode = oneOf({standin::CardMode::Standard, standin::CardMode::Joker});
    if (oneOf({false, true})) WinEveryBidding();
    player.habits.closesScoreTable = oneOf({false, true});
    Network().SetDelay(10ms, 300ms);
    SitDownToPractise(*this);

    // Bursts of cuts, in which a request of one recovery is lost by the next cut.
    const auto isLastHand = [&] { return Truth().handNumber >= 3; };
    while (!isLastHand()) {
        PlayFor(0.1s * (random() % 600));
        for (int cuts = oneOf({1, 2, 3}); cuts > 0 && !isLastHand(); --cuts) {
            Outage(oneOf({0s, 1s, 3s, 10s, 17s, 40s, 100s}));
            PlayFor(0.1s * (random() % 40));
        }
    }
    FinishMatch();
}

INSTANTIATE_TEST_SUITE_P(, FlakyMatch, testing::Values(8, 18, 19));

}  // namespace
}  // namespace korvel
