// The counters that a finished match books for the profiles, judged against what the match itself says.
#include "standin/profiles.h"

#include <gmock/gmock.h>

#include "standin/match/bots.h"
#include "standin/match/match.h"
#include "standin/peer.h"

namespace korvel::standin {
namespace {

// Bots choose for all four seats. Odd seeds play with CardMode::Joker and even ones with
// CardMode::Standard, so a run of seeds covers both. Each turn of the loop takes one hand through
// bidding, discarding and play.
Match PlayedMatch(unsigned seed) {
    Match match({.mode = seed % 2 ? CardMode::Joker : CardMode::Standard, .targetScore = 330}, seed);
    while (!match.WinningTeam()) {
        // Fetched anew for each hand. The cards go through match.Play and not through the hand, so
        // that the match can tell when a team has won.
        Hand& hand = match.Current();
        while (hand.CurrentStage() == Hand::Stage::Bidding) hand.Bid(hand.Turn(), Bot::ChooseBid(hand));
        hand.Discard(hand.Hakem(), Bot::ChooseDiscards(hand));
        while (hand.CurrentStage() == Hand::Stage::Playing) match.Play(Bot::ChooseCard(hand));
    }
    return match;
}

TEST(ProfileCounters, AddUpOverTheFourSeatsOfEachMatch) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        const Match match = PlayedMatch(seed);
        std::array<Account, kSeats> seats;
        int cuts = 0, hakems = 0;
        for (Seat seat = 0; seat < kSeats; ++seat) {
            const bool won = TeamOf(seat) == match.WinningTeam();
            // The same match is booked twice, under leagues 2 and 3. The totals therefore count
            // two games while each league counts one, and sums over the seats come out doubled.
            BookMatchCounters(seats[seat], 2, match, seat, won);
            BookMatchCounters(seats[seat], 3, match, seat, won);
            const MatchCounters& counters = seats[seat].counters;
            EXPECT_EQ(counters.total.games, 2);
            EXPECT_EQ(counters.total.wins, won ? 2 : 0);
            EXPECT_EQ(counters.total.losses, won ? 0 : 2);
            EXPECT_EQ(counters.byLeague.at(3).games, 1);
            cuts += counters.trumpCuts;
            hakems += counters.handsAsHakem;
        }
        // With five finished hands, say, the four seats together were hakem 5 times, booked twice:
        // 10.
        EXPECT_EQ(hakems, 2 * match.FinishedHands()) << "each hand has one hakem";
        // Seats 0 and 2 are partners, as are 1 and 3. What one side made, the other must have
        // suffered, so seat 0 is held against seat 1 and the other way round.
        for (Seat seat : {0, 1}) {
            EXPECT_EQ(seats[seat].counters.korvelsMade, seats[seat + 2].counters.korvelsMade) << "partners";
            EXPECT_EQ(seats[seat].counters.korvelsMade, seats[1 - seat].counters.korvelsSuffered) << "opponents";
        }
        EXPECT_GT(cuts, 0);
    }
}

class ProfileRequests : public ServerFixture {};

TEST_F(ProfileRequests, DescribeAnyPlayerAndNoneForAnUnknownId) {
    Peer& peer = NewPlayer();
    // This account never logs in: a profile is given for a player who is not connected. The
    // counters are set by hand so that the reply's fields can be told apart.
    Account& other = server->GetAccounts().Create();
    other.counters.byLeague[2] = {.games = 3, .wins = 1, .losses = 2};
    other.counters.trumpCuts = 4;
    const DataObject reply = peer.Ask("Profile.RequestUserProfileData", {{"playerId", other.id}, {"clientVersion", 1}});
    EXPECT_TRUE(reply.GetBool("isValidData"));
    EXPECT_EQ(reply.GetObject("userGeneralData").GetInt("id"), other.id);
    EXPECT_EQ(reply.GetObject("leaguesStatisticData").GetObject("2").GetInt("lossCount"), 2);
    EXPECT_EQ(reply.GetObject("generalStatisticsData").GetInt("breakingCount"), 4);
    // An unknown id is still answered, with isValidData false, so Ask does not run out of time.
    EXPECT_FALSE(peer.Ask("Profile.RequestUserProfileData", {{"playerId", 99}}).GetBool("isValidData"));
}

TEST_F(ProfileRequests, AnAvatarIsBoughtOnceAndWornEachTime) {
    Peer& peer = NewPlayer();
    Account& account = server->GetAccounts().At(peer.id);
    // Enough for avatar 12, which costs 500 and leaves 200, but not for avatar 30.
    account.coin = 700;
    const auto buy = [&](int code) { return peer.Ask("purchaseItem", {{"itemType", 0}, {"itemId", code}}); };
    EXPECT_TRUE(buy(30).Contains("notEnoughCoin")) << "it costs 1000";
    DataObject bought = buy(12);
    EXPECT_EQ(bought.GetInt("playerAvatar"), 12);
    EXPECT_FALSE(bought.Contains("alreadyHas"));
    EXPECT_EQ(bought.GetInt("playerCoin"), 200);
    EXPECT_EQ(account.avatarCode, 12);
    // Another avatar is asked for in between, so that the second request for 12 does not directly
    // follow the first.
    peer.Ask("purchaseItem", {{"itemType", 0}, {"itemId", 3}});
    const DataObject again = buy(12);
    EXPECT_TRUE(again.Contains("alreadyHas"));
    EXPECT_EQ(again.GetInt("playerCoin"), 200) << "uncharged";
    EXPECT_EQ(account.avatarCode, 12);
    // An unknown code gets the same answer as one that is too dear.
    EXPECT_TRUE(buy(99).Contains("notEnoughCoin")) << "no such avatar";
}

TEST_F(ProfileRequests, ANameThatHidesOrReordersItselfIsRefused) {
    Peer& peer = NewPlayer();
    Account& account = server->GetAccounts().At(peer.id);
    // So much that no refusal below can be put down to a lack of coins.
    account.coin = 1'000'000;
    // An escape takes exactly four digits after the small u, so the first row is the right-to-left
    // override followed by "0001 reyalP", which shows as "Player 1000". The rows that are taken
    // prove that joiners are not banned outright: they pass inside a Persian word and an emoji
    // sequence.
    const struct {
        const char* name;
        bool taken;
    } rows[] = {
        {"\u202E0001 reyalP", false},
        {"\u202E\u202E\u202E\u202E", false},
        {"Sara\u2066", false},
        {"Sa\u200Bra", false},
        {"\u200B\u200C", false},
        {"\u200DSara", false},
        {"\u2800\u3164", false},
        {"Sara\tKhan", false},
        {"Sara Khan", true},
        {"\u0645\u06CC\u200C\u0631\u0627", true},  // the non-joiner inside a Persian word
        {"\U0001F469\u200D\U0001F680", true},
        // Between letters that never join, a joiner only hides, and one name passes for another.
        {"Player 10\u200C00", false},
        {"Sa\u200Dra", false},
        {"\u0633\u200CA", false},
    };
    for (const auto& row : rows) {
        const DataObject reply = peer.Ask("changeNameAgain", {{"name", row.name}});
        EXPECT_EQ(reply.GetString("status"), row.taken ? "done" : "error") << row.name;
        // Names that are taken change the account, so later refusals are judged against the last
        // name accepted.
        if (!row.taken) EXPECT_NE(account.name, row.name);
    }

    Peer& newcomer = NewPlayer();
    const std::string before = server->GetAccounts().At(newcomer.id).name;
    // The answer has another name than the request, so Ask cannot be used. This request reports no
    // error for a bad name: the reply simply carries the name that the player had before.
    newcomer.client.SendExtension("changeNameAndAvatar", {{"name", "\u202Eevil"}, {"avatarCode", 0}});
    EXPECT_EQ(newcomer.Await(EventType::ExtensionResponse, "nameAndAvatarChanged").params.GetString("name"), before);
}

}  // namespace
}  // namespace korvel::standin
