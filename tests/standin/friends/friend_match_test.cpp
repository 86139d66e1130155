#include <limits>

#include "standin/match/guest.h"

namespace korvel::standin {
namespace {

class FriendMatch : public MatchFixture<platform::MemoryNetwork> {
protected:
    FriendMatch() {
        matches.script = {.handCount = 1};
        host.account.endOfSubscription = std::numeric_limits<int>::max();
    }

    // The host makes a table, the guest sits at its second seat, the host starts it, and both play it to its end.
    void PlayOut() {
        const int number = server.GetRooms().NextId();
        host.client.SendExtension(
            "friendMatch",
            {{"command", "createRoom"}, {"targetScore", 330}, {"entranceFee", 500}, {"speedMode", "Fast"}});
        Run(0.5s);
        guest.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", number}, {"playerIndex", 1}});
        Run(0.5s);
        host.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", number}});
        ExpectToFinish(host);
        ExpectToFinish(guest);
    }

    Guest& host = Arrive();
    Guest& guest = Arrive();
};

TEST_F(FriendMatch, IsPlayedToTheEndAndPaysTheWinnersTwiceTheFee) {
    const League& friends = *server.GetCatalogue().FindLeague(kFriendsLeague);
    PlayOut();

    EXPECT_EQ(host.seat, 0);
    EXPECT_EQ(guest.seat, 1);
    EXPECT_EQ(host.Last("findMatch").GetInt("turnDuration"), server.GetCatalogue().GetSpeedMode("Fast").turn.count());
    for (const Guest* person : {&host, &guest}) {
        const bool won = TableOf(host).winningTeam == TeamOf(person->seat);
        EXPECT_EQ(person->account.coin, 10'000 - 500 + (won ? 1000 : 0));
        EXPECT_EQ(person->account.xp, won ? friends.xpWin : friends.xpLose);
    }
}

// The finished table lingers for clients that missed its end, while its players may already sit at the next.
TEST_F(FriendMatch, TheNextMatchStartedWhileTheLastLingersTakesItsPlayersRequests) {
    PlayOut();
    const int last = TableOf(host).roomId;

    host.Forget();
    guest.Forget();
    PlayOut();
    EXPECT_NE(TableOf(host).roomId, last);
    EXPECT_EQ(matches.TableAt(last), std::nullopt) << "left by all, the last table closes";
}

}  // namespace
}  // namespace korvel::standin
