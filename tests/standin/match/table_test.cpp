/*
 * Plays scripted and free matches through the real server over an in-memory network, and checks
 * what a client is told, what it may ask and what is booked to its account. SitDown scripts the
 * table before it sends the search, then RunUntil moves time until a phase or count is reached.
 * From there a test falls silent, cuts a line or sends odd requests, and many end in
 * ExpectToFinish, which compares the guest's view with the table's. Turning off a guest's plays is
 * how a test takes over its moves.
 */
#include <set>

#include <fmt/core.h>

#include "standin/match/guest.h"
#include "standin/rankings.h"

namespace korvel::standin {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Tables : public MatchFixture<platform::MemoryNetwork> {
protected:
    // The guest at seat 2 bids first and, if it wants to, holds the ordered deck's diamonds as hakem.
    Guest& SitDown(int league = kPracticeLeague) {
        // With dealer 1, seat 2 speaks first, and the bots pass whenever they can, so the guest's
        // own wish settles who becomes hakem.
        matches.script = {.deals = {Deal::From(OrderedDeck(CardMode::Standard))},
                          .dealer = 1,
                          .seat = 2,
                          .bidding = BotBidding::Pass,
                          .handCount = 2};
        Guest& guest = Arrive();
        guest.Search(league);
        return guest;
    }
};

TEST_F(Tables, AMatchIsToldInTheOrderThatTheClientNeeds) {
    std::vector<std::string> told, expected{"findMatch"};
    const auto then = [&](std::initializer_list<const char*> commands, int times = 1) {
        while (times-- > 0) expected.insert(expected.end(), commands.begin(), commands.end());
    };
    // The deal moves on one seat per hand. The guest bids first in hand 1 and last in hand 2,
    // after the three bots.
    for (const int passesBefore : {0, 3}) {
        then({"startGame", "GetMaxScoreAndHakem"});
        then({"setTurn", "SetNewScore"}, passesBefore);
        then({"setTurn", "WaitScoreReading", "SetNewScore"});
        then({"setTurn", "SetNewScore"}, 3 - passesBefore);
        then({"setHakem", "UpdateTarvoBoxScores", "updateHakemHand", "startHakemCardBacking", "finishHakemCardBacking",
              "HakemGetFirstTrickRequest", "startGameAfterDealing", "setTarvo"});
        // Eleven tricks here and one below make the 48 cards of a hand. The last trick differs
        // because finishRound comes before its fourth card.
        then({"playCard", "playCard", "playCard", "playCard", "UpdateTarvoBoxScores"}, 11);
        then({"playCard", "playCard", "playCard", "finishRound", "playCard", "UpdateTarvoBoxScores"});
    }
    then({"endGame"});

    Guest& guest = SitDown();
    guest.wantsHakem = true;
    // SitDown has sent the search but no time has passed since, so the findMatch is still to come
    // and the login messages are already over.
    server.GetScript().observer = [&](const Message& message) {
        if (message.direction == Direction::ToClient) told.push_back(message.command);
    };
    ExpectToFinish(guest);
    // The observer refers to a local of this test, while the server outlives it, so it has to be
    // removed before the test returns.
    server.GetScript() = {};
    EXPECT_THAT(told, testing::ElementsAreArray(expected));
    EXPECT_TRUE(guest.Last("GetMaxScoreAndHakem").GetBool("roundsScoreInfoIsNotFound"));
    // The count runs on across hands, so the second hand starts at 48 and not at 0.
    EXPECT_EQ(guest.Last("startGameAfterDealing").GetInt("playedCardsCount"), 48);
    for (const char* key :
         {"playerCoin", "playerScore", "playerDailyScore", "playerWeeklyScore", "playerXp", "playerLevel"}) {
        EXPECT_TRUE(guest.Last("endGame").Contains(key)) << key;
    }
}

TEST_F(Tables, TellsAHandsTarvoAndResultOnlyForThatHandAndOnceKnown) {
    Guest& guest = SitDown();
    const auto answers = [&](int hand) {
        const auto count = [&](const char* command) { return std::ssize(guest.Heard(command)); };
        // A paused table sends nothing by itself. The first second lets messages under way arrive
        // before the counts are taken, so that a rise can only come from the two questions.
        matches.SetPaused(TableOf(guest).roomId, true);
        Run(1s);
        const auto tarvos = count("setTarvo"), results = count("finishRound");
        guest.Ask("tarvoAndHakem", {{"cmd", "getTarvo"}, {"clientRound", hand}});
        guest.Ask("GetFinishRoundData", {{"currentRound", hand}});
        Run(1s);
        matches.SetPaused(TableOf(guest).roomId, false);
        return std::tuple(count("setTarvo") > tarvos, count("finishRound") > results);
    };
    ASSERT_TRUE(RunTo(guest, Phase::Bidding));
    EXPECT_EQ(answers(1), std::tuple(false, false));
    // Past card 48 the second hand is being played: its tarvo is known but its result is not, and
    // for hand 1 only the result is still told.
    ASSERT_TRUE(RunUntil([&] { return guest.lastCount > 50; }));
    EXPECT_EQ(answers(2), std::tuple(true, false));
    EXPECT_EQ(answers(1), std::tuple(false, true));
    EXPECT_EQ(guest.Last("finishRound"), guest.Heard("finishRound").front());
}

TEST_F(Tables, ThePersonsSeatVaries) {
    std::set<Seat> seats;
    for (int i = 0; i < 8; ++i) {
        Guest& guest = Arrive();
        guest.Search(kPracticeLeague);
        Run(1s);
        seats.insert(guest.seat);
    }
    EXPECT_GT(seats.size(), 1u);
}

// A player who bears a bot's name never meets that bot, who would seem to be the player sitting twice.
TEST_F(Tables, NoBotAtATableBearsTheNameOfAPersonThere) {
    for (const Bot& bot : server.GetRankings().Roster()) {
        Guest& guest = Arrive();
        guest.plays = false;
        guest.account.name = bot.name;
        guest.Search(kPracticeLeague);
        ASSERT_TRUE(RunUntil([&] { return !guest.Heard("findMatch").empty(); }));
        // Counting starts at 2 because player 1 is the guest itself, who does bear the name.
        for (int k = 2; k <= kSeats; ++k) {
            EXPECT_NE(guest.Last("findMatch").GetString(fmt::format("playerName{}", k)), bot.name) << k;
        }
    }
}

TEST_F(Tables, PeopleWhoSearchTogetherShareATableAndAreBooked) {
    const League& league = *server.GetCatalogue().FindLeague(1);
    matches.script = {.seat = 3, .handCount = 2};
    Guest& first = Arrive();
    Guest& second = Arrive();
    first.wantsHakem = true;
    first.account.score = second.account.score = 100;
    first.client.SendExtension("joinFindMatch", {{"league_id", 1}, {"doubleScore", true}});
    // The second search must neither seat the guest twice nor undo the double score that the first
    // one asked for.
    first.Search(1);
    Run(1s);
    second.Search(1);
    ExpectToFinish(first);
    ExpectToFinish(second);

    ASSERT_THAT(first.Heard("findMatch"), SizeIs(1));
    // Players are numbered from the reader's own seat. From seat 3 the next seat, 0, is player 2,
    // and from seat 0 the guest at seat 3 is player 4.
    EXPECT_EQ(first.Last("findMatch").GetInt("playerDbId2"), second.account.id);
    EXPECT_EQ(second.Last("findMatch").GetString("playerId4"), std::to_string(server.UserIdOf(first.account.id)));
    for (Guest* guest : {&first, &second}) {
        const bool won = TableOf(first).winningTeam == TeamOf(guest->seat);
        // Only a win is doubled. A loss costs scoreLose with or without the double score.
        const int gain = league.scoreWin * (guest == &first ? 2 : 1);
        EXPECT_EQ(guest->Last("endGame").GetInt("playerCoin"), 10'000 - league.entry + (won ? league.prize : 0));
        EXPECT_EQ(guest->Last("endGame").GetInt("playerScore"), 100 + (won ? gain : -league.scoreLose));
        EXPECT_EQ(guest->account.xp, won ? league.xpWin : league.xpLose);
        EXPECT_EQ(guest->account.matchCount, 1);
    }
}

TEST_F(Tables, RefusesASearchThatCannotBeMet) {
    Guest& guest = Arrive();
    // One coin short of the entry, so that the smallest possible lack is refused.
    guest.account.coin = server.GetCatalogue().FindLeague(1)->entry - 1;
    for (int league : {1, kFriendsLeague, 99}) guest.Search(league);
    Run(10s);
    EXPECT_THAT(guest.Heard("findMatchError"), SizeIs(3));
    EXPECT_FALSE(matches.TableOf(guest.account.id));
}

TEST_F(Tables, IllegalAndRepeatedRequestsChangeNothing) {
    for (const char* command : {"readyToPlay", "ScoreReading", "HakemCardBackOnGroundRequest", "playCard"}) {
        // Each of these requests reaches the server three times, so the match must get through
        // bidding, discarding and play with the repeats ignored.
        server.GetScript().faults.push_back(
            {.command = command, .direction = Direction::ToServer, .times = 999, .copies = 3});
    }
    Guest& guest = SitDown();
    guest.wantsHakem = true;
    ASSERT_TRUE(RunUntil([&] { return TableOf(guest).playedCardsCount == 1; }));
    guest.plays = false;
    ASSERT_TRUE(RunUntil([&] { return TableOf(guest).turn == guest.seat; }));

    const TableState before = TableOf(guest);
    // The range goes one past the card ids at both ends, so cards that do not exist are tried as
    // well as those that are not legal.
    for (Card card = -1; card <= kRedJoker + 1; ++card) {
        if (!Contains(before.legalCards, card)) guest.Ask("playCard", {{"cardId", card}});
    }
    // A legal card, but for another room. It bypasses Ask, which would overwrite roomName with the
    // guest's own.
    guest.client.SendExtension("playCard", {{"cardId", before.legalCards.front()}, {"roomName", "Table-1"}});
    // The guest's turn has only just begun, so a claim that its time is up must not move the
    // table.
    guest.Ask("timeOut", {{"playerId", guest.seat}});
    guest.Ask("ScoreReading", {{"cmd", "SetNewScore"}, {"newScore", 165}});
    Run(2s);
    EXPECT_EQ(TableOf(guest).playedCardsCount, before.playedCardsCount);
    EXPECT_EQ(TableOf(guest).highestBid, kLowestBid);

    guest.plays = true;
    // Cards heard while plays was off were not counted, and the turn went unanswered. Asking from
    // lastCount on brings back both.
    guest.Ask("getGroundStatus", {{"lastCardNumber", guest.lastCount}});
    ExpectToFinish(guest);
}

TEST_F(Tables, ASilentHakemKeepsWhatItLaidAndHoldsNobodyUp) {
    Guest& guest = SitDown();
    guest.wantsHakem = true;
    ASSERT_TRUE(RunUntil([&] { return TableOf(guest).highestBid > 0; }));
    // The guest has to place its bid first, or it would not become hakem.
    guest.plays = false;
    ASSERT_TRUE(RunTo(guest, Phase::Discarding));
    // Two cards are too few to finish with, so the table stays in Discarding until the hakem's
    // time is over.
    guest.Ask("HakemCardBackOnGroundRequest",
              {{"cmd", "UpdateCardsID"}, {"hakemCardBackIds", Cards{30, 31}}, {"clientRound", 1}});
    guest.Ask("HakemCardBackOnGroundRequest", {{"cmd", "FinishHakemCardBacking"}, {"clientRound", 1}});
    Run(5s);
    EXPECT_EQ(TableOf(guest).phase, Phase::Discarding);

    ASSERT_TRUE(RunTo(guest, Phase::Filing));
    // The table fills up the four by itself but keeps the two cards that were laid.
    EXPECT_THAT(TableOf(guest).ground, testing::AllOf(SizeIs(4), testing::IsSupersetOf({30, 31})));
    EXPECT_TRUE(RunUntil([&] { return TableOf(guest).phase == Phase::Over; }, 20min));
}

TEST_F(Tables, AnEarlyLeadWaitsForSlowerClientsAndATimeOutForTheClock) {
    Guest& hakem = SitDown(1);
    Guest& slow = Arrive();
    slow.Search(1);
    hakem.wantsHakem = true;
    ASSERT_TRUE(RunTo(hakem, Phase::Discarding));
    // The slow guest no longer reports startGameAfterDealing, so the lead that the hakem has
    // already sent is held back in Filing.
    slow.plays = false;
    Run(5s);
    EXPECT_EQ(TableOf(hakem).phase, Phase::Filing);
    slow.Ask("startGameAfterDealing");
    // The hakem does not send its card again. The early one is played as soon as the other client
    // has reported.
    ASSERT_TRUE(RunUntil([&] { return hakem.lastCount == 1; }, 1s));

    matches.SetPaused(TableOf(hakem).roomId, true);
    // A paused table plays no card for a seat that is out of time, however long the pause lasts.
    Run(1min);
    EXPECT_EQ(hakem.lastCount, 1);
    matches.SetPaused(TableOf(hakem).roomId, false);
    ASSERT_TRUE(RunUntil([&] { return hakem.lastCount > 4 && TableOf(slow).turn == slow.seat; }));

    const int count = TableOf(slow).playedCardsCount;
    // When the turn's time has run out, the table still waits a little, and the other player's
    // timeOut is what makes it play at once.
    Run(Seconds(slow.Last("findMatch").GetInt("turnDuration")));
    EXPECT_EQ(TableOf(slow).playedCardsCount, count);
    hakem.Ask("timeOut", {{"playerId", slow.seat}});
    Run(0.3s);
    EXPECT_EQ(TableOf(slow).playedCardsCount, count + 1);
}

TEST_F(Tables, WaitsForTheFirstGameTutorial) {
    Guest& guest = SitDown(kOnboardingLeague);
    guest.plays = false;
    Run(5min);
    EXPECT_THAT(guest.Heard("startGame"), IsEmpty());
    // The table waits for this message alone: five minutes pass without a startGame, and then one
    // second is enough.
    guest.Ask("readyToPlay");
    Run(1s);
    EXPECT_THAT(guest.Heard("startGame"), SizeIs(1));
}

TEST_F(Tables, MakesGoodALostMessageThatTheClientNeverAsksAbout) {
    // Zero copies means that the message is lost. The guest asks nothing about it, so the match
    // can only finish if the server acts by itself.
    for (const Fault& lost : {Fault{.command = "findMatch", .copies = 0}, Fault{.command = "startGame", .copies = 0},
                              Fault{.command = "readyToPlay", .direction = Direction::ToServer, .copies = 0}}) {
        SCOPED_TRACE(lost.command);
        server.GetScript().faults = {lost};
        ExpectToFinish(SitDown());
    }
}

TEST_F(Tables, TheSpecialGamePlayCostsTickets) {
    Guest& guest = Arrive();
    const int cost = server.GetCatalogue().FindLeague(2)->specialGamePlayTicketCost;
    guest.account.ticket = cost;
    // The guest has tickets for exactly one use. The first request spends them all, and the second
    // is answered with isActive false and takes nothing.
    for (const bool paid : {true, false}) {
        guest.client.SendExtension("joinFindMatch", {{"league_id", 2}, {"EnableSpecialGamePlayWithTicket", true}});
        Run(5s);
        EXPECT_EQ(guest.Last("setSpecialGamePlayWithTicket").GetBool("isActive"), paid);
        EXPECT_EQ(guest.account.ticket, 0);
        guest.plays = false;
    }
}

TEST_F(Tables, AClientCutOffInAnyPhaseCatchesUp) {
    using enum Phase;
    for (const Phase phase : {Dealing, Bidding, Discarding, Filing, Playing, Waiting}) {
        // A guest that does not bid leaves the hakem to another seat, so both sides of the
        // discarding are cut off in turn.
        for (const bool hakem : {false, true}) {
            SCOPED_TRACE(testing::Message() << "phase " << static_cast<int>(phase) << ", hakem " << hakem);
            network.SetDelay(0.1s, 0.3s);
            Guest& guest = SitDown();
            guest.wantsHakem = hakem;
            ASSERT_TRUE(RunTo(guest, Dealing) && RunTo(guest, phase));
            network.Cut(8s);
            ExpectToFinish(guest);
            // This ends the guest's life, so the reference must not be used after it, and the next
            // pass starts with a new guest alone.
            guests.clear();
        }
    }
}

TEST_F(Tables, APersonWhoComesBackHandsLaterIsLedThroughThem) {
    Guest& guest = SitDown(1);
    Guest& other = Arrive();
    other.Search(1);
    matches.script.handCount = 3;
    ASSERT_TRUE(RunUntil([&] { return guest.lastCount == 10; }));
    guest.client.Disconnect();
    // Three hands make 144 cards, so past card 100 the third hand is on, while the guest left at
    // card 10 of the first.
    ASSERT_TRUE(RunUntil([&] { return TableOf(other).playedCardsCount > 100; }));
    EXPECT_EQ(other.Last("opponentLeftRoom").GetString("opponentName"), guest.account.name);

    guest.Connect();
    Run(1.5s);
    // Connecting alone leads the guest nowhere. Its answer to backToGame is to ask for the cards
    // after number 10, and the missed hands follow from there.
    EXPECT_EQ(guest.lastCount, 10);
    guest.client.SendExtension("backToGame");
    ExpectToFinish(guest);
    EXPECT_EQ(other.Last("opponentBackToGame").GetInt("opponentUserId"), server.UserIdOf(guest.account.id));
}

TEST_F(Tables, AFinishedTableStaysWhileItIsAskedAbout) {
    Guest& guest = SitDown();
    ExpectToFinish(guest);
    Run(100s);
    // The question starts the table's waiting time again. 200 seconds after the end it is still
    // there, and 130 seconds after the question it is gone.
    guest.Ask("getGroundStatus");
    Run(100s);
    EXPECT_TRUE(matches.TableOf(guest.account.id));
    Run(30s);
    EXPECT_FALSE(matches.TableOf(guest.account.id));
}

TEST_F(Tables, ABotTakesALeaversSeatAndADesertedTableCloses) {
    Guest& leaver = SitDown(1);
    Guest& other = Arrive();
    other.Search(1);
    leaver.account.score = 100;
    ASSERT_TRUE(RunTo(leaver, Phase::Playing));
    leaver.Ask("leaveRoom");
    // Leaving is final: the request to come back is answered with joined false, although the match
    // goes on.
    leaver.Ask("backToGame");
    ASSERT_TRUE(RunUntil([&] { return other.lastCount == 20; }, 45s));
    EXPECT_FALSE(leaver.Last("backToGame").GetBool("joined"));
    // The loss is booked when the player leaves, without waiting for the result.
    EXPECT_EQ(leaver.account.score, 100 - server.GetCatalogue().FindLeague(1)->scoreLose);

    // The number is taken now, because TableOf finds no table once the last person has left.
    const int roomId = TableOf(other).roomId;
    other.Ask("leaveRoom");
    Run(1s);
    EXPECT_FALSE(matches.TableAt(roomId));
    EXPECT_FALSE(server.GetRooms().Find(roomId));
}

TEST_F(Tables, SellsMessagePacksEmojiAndGifts) {
    DataObject& catalogue = server.GetCatalogue().loginData;
    catalogue.Put("messagePacksData", DataArray{DataObject{{"id", 2}, {"price", 100}}});
    catalogue.Put("emojiesPacksData", DataArray{DataObject{{"id", 1}, {"price", 50}, {"time", 600}}});
    catalogue.Put("giftData", DataArray{DataObject{{"giftId", 3}, {"giftPackId", 2}, {"price", 30}}});
    Guest& guest = Arrive();
    guest.account.coin = 200;

    const struct {
        int type, id, pack;
        const char* key;
        // The 200 coins go to 100 for the messages, 50 for the emoji and 20 for the gift. The
        // refused orders leave them alone: a pack already owned, a pack number that does not fit
        // the gift, and a price of 30 against 20 coins.
        int coin;
    } orders[] = {{2, 2, 0, "playerMessagePack", 100}, {2, 2, 0, "alreadyHas", 100}, {3, 1, 0, "endOfTime", 50},
                  {4, 3, 1, "notEnoughCoin", 50},      {4, 3, 2, "giftId", 20},      {4, 3, 2, "notEnoughCoin", 20}};
    for (const auto& [type, id, pack, key, coin] : orders) {
        guest.Ask("purchaseItem", {{"itemType", type}, {"itemId", id}, {"packId", pack}});
        Run(1s);
        EXPECT_EQ(guest.Last("purchaseItem").GetInt("itemType"), type);
        EXPECT_TRUE(guest.Last("purchaseItem").Contains(key)) << key;
        EXPECT_EQ(guest.account.coin, coin);
    }

    // A new login makes the server send the player's data afresh, which shows that the purchases
    // were kept.
    guest.client.Disconnect();
    Run(1s);
    guest.Connect();
    Run(1s);
    const DataObject& player = guest.Last("JoinZoneReceiveData").GetObject("playerData");
    EXPECT_EQ(player.GetArray("playerMessagePacks").at(0).AsObject().GetInt("messagePackId"), 2);
    // The end is 600 seconds after the purchase, and the margin of 10 covers the few seconds that
    // the test has run since.
    EXPECT_NEAR(player.GetArray("playerEmojiePacks").at(0).AsObject().GetDouble("endOfTime"), server.UnixTime() + 600,
                10);
}

}  // namespace
}  // namespace korvel::standin
