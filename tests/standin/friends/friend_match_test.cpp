#include <limits>

#include "standin/match/guest.h"

namespace korvel::standin {
namespace {

using FriendMatch = MatchFixture<platform::MemoryNetwork>;

TEST_F(FriendMatch, IsPlayedToTheEndAndPaysTheWinnersTwiceTheFee) {
    const League& friends = *server.GetCatalogue().FindLeague(kFriendsLeague);
    matches.script = {.handCount = 1};
    Guest& host = Arrive();
    Guest& guest = Arrive();
    host.account.endOfSubscription = std::numeric_limits<int>::max();
    const int number = server.GetRooms().NextId();
    host.client.SendExtension(
        "friendMatch", {{"command", "createRoom"}, {"targetScore", 330}, {"entranceFee", 500}, {"speedMode", "Fast"}});
    Run(0.5s);
    guest.client.SendExtension("friendMatch", {{"command", "joinRoom"}, {"roomId", number}, {"playerIndex", 1}});
    Run(0.5s);
    host.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", number}});
    ExpectToFinish(host);
    ExpectToFinish(guest);

    EXPECT_EQ(host.seat, 0);
    EXPECT_EQ(guest.seat, 1);
    EXPECT_EQ(host.Last("findMatch").GetInt("turnDuration"), server.GetCatalogue().GetSpeedMode("Fast").turn.count());
    for (const Guest* person : {&host, &guest}) {
        const bool won = TableOf(host).winningTeam == TeamOf(person->seat);
        EXPECT_EQ(person->account.coin, 10'000 - 500 + (won ? 1000 : 0));
        EXPECT_EQ(person->account.xp, won ? friends.xpWin : friends.xpLose);
    }
}

}  // namespace
}  // namespace korvel::standin
