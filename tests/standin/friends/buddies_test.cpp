#include <QTemporaryDir>

#include "standin/friends/friends_fixture.h"
#include "standin/match/matches.h"

namespace korvel::standin {
namespace {

using BuddiesTest = FriendsFixture;

// Keeps the order of the reply, so that ElementsAre on the result checks the ids, their order and
// that there are no further hits.
std::vector<int> IdsOf(const DataObject& reply) {
    std::vector<int> ids;
    for (const auto& player : reply.GetArray("players")) ids.push_back(player.AsObject().GetInt("id"));
    return ids;
}

TEST_F(BuddiesTest, ARequestAndItsAnswerChangeBothListsWhichOutlastARestart) {
    const QTemporaryDir folder;
    const Options options{.dataFolder = folder.path().toStdString(), .passwordRounds = 1};
    // The players are made after this, because they must belong to the server that writes to the
    // folder.
    server.emplace(network, options);
    Peer& ava = NewPlayer();
    Peer& bob = NewPlayer();

    EXPECT_EQ(AskBuddy(ava, "addBuddyRequest", bob.id), -1);
    // A request shows up at the one asked as a temporary buddy named by the asker's id, while the
    // asker's own list stays empty until the answer.
    const auto asking = bob.Await(BuddyAdd).buddy;
    EXPECT_EQ(asking->name, std::to_string(ava.id));
    EXPECT_TRUE(asking->isTemp);
    EXPECT_TRUE(ava.client.BuddyList().empty());

    // The answer names the asker as its target. It gives both sides a BuddyAdd: bob's entry stops
    // being temporary and ava gets her first one.
    EXPECT_EQ(AskBuddy(bob, "acceptBuddyRequest", ava.id), -1);
    EXPECT_FALSE(bob.Await(BuddyAdd).buddy->isTemp);
    const auto friendOfAva = ava.Await(BuddyAdd).buddy;
    EXPECT_EQ(friendOfAva->name, std::to_string(bob.id));
    EXPECT_EQ(friendOfAva->state, "available");
    // The variables describe the friend to another player, so they carry the account's name but
    // must not give away its device id.
    EXPECT_EQ(friendOfAva->variables.GetString("$Name"), server->GetAccounts().At(bob.id).name);
    EXPECT_TRUE(friendOfAva->variables.GetBool("$IsVIP"));
    EXPECT_FALSE(friendOfAva->variables.Contains("$DeviceId"));

    bob.client.Logout();
    EXPECT_FALSE(ava.Await(BuddyOnlineStateUpdate).buddy->isOnline);
    // friendOfAva was taken before the logout; it reads "offline" now because the client updates
    // the same object.
    EXPECT_EQ(friendOfAva->state, "offline");

    // A second server on the same folder knows the friendship from the stored data alone. The old
    // peers belonged to the first server, so ava logs in through a new one.
    server.emplace(network, options);
    Peer& again = Connect();
    again.LogIn(ava.account);
    again.Await(BuddyListInit);
    ASSERT_THAT(again.client.BuddyList(), SizeIs(1));
    EXPECT_EQ(again.client.BuddyList()[0]->name, std::to_string(bob.id));
    EXPECT_FALSE(again.client.BuddyList()[0]->isTemp);
}

TEST_F(BuddiesTest, EachRefusalHasItsCode) {
    Peer& ava = NewPlayer();
    Peer& bob = NewPlayer();
    Peer& carol = NewPlayer();
    // A second account signed up on "device 1" is refused to ava with code 2, the same as ava
    // herself.
    Peer& avasTwin = Connect().SignUpAndPlay("device 1");
    // With room for one friend, a single friendship fills both lists, which makes the codes for a
    // full list reachable.
    server->GetCatalogue().loginData.Put("maxNumberFriendsInFriendList", 1);
    // The rows run in order on shared state, so none can be moved alone. Ava's repeated request
    // gives 6, and bob's second decline gives 5 as nothing is pending. When bob then asks ava
    // while her new request is open, that counts as accepting it, and another request between the
    // two gives 5. Both lists are now full: carol asking bob gives 4 (his is full), ava asking
    // carol gives 3 (her own is full). Once bob removes ava, carol's request gets through.
    const struct {
        Peer& sender;
        const char* cmd;
        PlayerId target;
        int errorCode;
    } cases[] = {
        {ava, "addBuddyRequest", ava.id, 2},      {ava, "addBuddyRequest", avasTwin.id, 2},
        {ava, "addBuddyRequest", 99999, 5},       {ava, "acceptBuddyRequest", bob.id, 5},
        {ava, "addBuddyRequest", bob.id, -1},     {ava, "addBuddyRequest", bob.id, 6},
        {bob, "declineBuddyRequest", ava.id, -1}, {bob, "declineBuddyRequest", ava.id, 5},
        {ava, "addBuddyRequest", bob.id, -1},     {bob, "addBuddyRequest", ava.id, -1},
        {ava, "addBuddyRequest", bob.id, 5},      {carol, "addBuddyRequest", bob.id, 4},
        {ava, "addBuddyRequest", carol.id, 3},    {bob, "removeBuddy", ava.id, -1},
        {bob, "removeBuddy", ava.id, 5},          {carol, "addBuddyRequest", bob.id, -1},
    };
    for (const auto& [sender, cmd, target, errorCode] : cases) {
        EXPECT_EQ(AskBuddy(sender, cmd, target), errorCode) << cmd << " " << sender.id << " to " << target;
    }
    Run(0.1s);
    // Bob's removal emptied ava's list as well, and what bob has left is carol's unanswered
    // request.
    EXPECT_THAT(ava.client.BuddyList(), IsEmpty());
    ASSERT_THAT(bob.client.BuddyList(), SizeIs(1));
    EXPECT_TRUE(bob.client.BuddyList()[0]->isTemp);
    EXPECT_EQ(bob.client.BuddyList()[0]->name, std::to_string(carol.id));
}

TEST_F(BuddiesTest, AFriendIsSeenPlayingAndChanging) {
    Peer& ava = NewPlayer();
    Peer& bob = NewPlayer();
    MakeFriends(ava, bob);
    Run(0.1s);
    const auto buddy = ava.client.BuddyList().at(0);

    bob.client.SendExtension("joinFindMatch", {{"league_id", 5}});
    ava.Await(BuddyOnlineStateUpdate);
    const TableState table = server->GetMatches().TableOf(bob.id).value();
    EXPECT_EQ(buddy->state, "inGame");
    // The code that a friend uses to watch is the table's number and not its room id; it is sent
    // back below as gameLogId.
    const int code = buddy->variables.GetInt("spectator_room_code");
    EXPECT_EQ(code, table.tableNumber);
    ava.client.SendExtension("SpectatorGamePlayRequestHandler", {{"cmd", "JoinSpectatorRoom"}, {"gameLogId", code}});
    EXPECT_EQ(ava.Await(ExtensionResponse, "SpectatorGamePlayResponseHandler").params.GetString("cmd"), "joined");

    server->GetMatches().Close(table.roomId);
    // The level is set before time runs on, so the update that reports the end of the match
    // already carries it.
    server->GetAccounts().At(bob.id).level = 9;
    ava.Await(BuddyOnlineStateUpdate);
    EXPECT_EQ(buddy->state, "available");
    EXPECT_FALSE(buddy->variables.Contains("spectator_room_code"));
    EXPECT_EQ(buddy->variables.GetInt("$Level"), 9);

    // The account is changed directly, without a request. A change that leaves the online state
    // alone comes as a BuddyVariablesUpdate that names just the variable that differs.
    server->GetAccounts().At(bob.id).name = "Bobby";
    EXPECT_THAT(ava.Await(BuddyVariablesUpdate).changedVars, ElementsAre("$Name"));
    EXPECT_EQ(buddy->variables.GetString("$Name"), "Bobby");
}

TEST_F(BuddiesTest, AResumedClientIsToldItsListAgain) {
    Peer& ava = NewPlayer();
    Peer& bob = NewPlayer();
    MakeFriends(ava, bob);
    Run(0.1s);
    // Clears the events of the first login, so that the BuddyListInit awaited below is the one
    // sent after the resume.
    ava.events.clear();
    server->Cut(ava.id);
    // Bob must log out while ava is cut off. She can't receive that event then, so the list sent
    // on resuming has to tell her.
    ava.Await(ConnectionRetry);
    bob.client.Logout();
    ava.Await(ConnectionResume);
    ava.Await(BuddyListInit);
    ASSERT_THAT(ava.client.BuddyList(), SizeIs(1));
    EXPECT_FALSE(ava.client.BuddyList()[0]->isOnline);
}

TEST_F(BuddiesTest, ANameSearchComesInPagesAndAnIdSearchFindsOne) {
    Peer& ava = NewPlayer();
    // Makes "Zed 0" to "Zed 29", which is one full page of 25 and a second of 5.
    for (int n = 0; n < 30; ++n) server->GetAccounts().Create().name = "Zed " + std::to_string(n);
    const auto search = [&](const char* name, int startIndex) {
        return ava.Ask("BuddyServerRequest",
                       {{"cmd", "SearchPlayersInfoByName"}, {"name", name}, {"startIndex", startIndex}});
    };

    // The leading space and the case of the search are ignored. The key isMoreResult is present on
    // a page that has a successor and absent on the last.
    const DataObject first = search(" zED", 0);
    EXPECT_EQ(first.GetString("cmd"), "SearchPlayersInfoByName");
    EXPECT_THAT(first.GetArray("players"), SizeIs(25));
    EXPECT_TRUE(first.Contains("isMoreResult"));
    const DataObject last = search("zed", 25);
    EXPECT_THAT(last.GetArray("players"), SizeIs(5));
    EXPECT_FALSE(last.Contains("isMoreResult"));
    // The text may stand anywhere in a name: "D 2" is found in "Zed 2" and in "Zed 20" to "Zed
    // 29", 11 in all.
    EXPECT_THAT(search("D 2", 0).GetArray("players"), SizeIs(11));
    EXPECT_THAT(search("nobody", 0).GetArray("players"), IsEmpty());

    // Results come in the order of creation, so the last of the last page is the thirtieth
    // account.
    const DataObject zed = last.GetArray("players").back().AsObject();
    EXPECT_EQ(zed.GetString("name"), "Zed 29");
    EXPECT_EQ(zed.GetInt("level"), 1);
    EXPECT_FALSE(zed.Contains("deviceId"));
    const auto byId = [&](PlayerId id) {
        return ava.Ask("BuddyServerRequest", {{"cmd", "SearchPlayerInfoById"}, {"targetBuddyPlayerID", id}});
    };
    // Both searches must describe a player with an equal record. An unknown id leaves out the key
    // "player" instead of giving an empty one.
    EXPECT_EQ(byId(zed.GetInt("id")).GetObject("player"), zed);
    EXPECT_FALSE(byId(99999).Contains("player"));
}

TEST_F(BuddiesTest, ResidentsAreFoundAlwaysOnlineAndBefriendAfterAPause) {
    const QTemporaryDir folder;
    const Options options{.dataFolder = folder.path().toStdString(), .passwordRounds = 1};
    server.emplace(network, options);
    // The second start loads what the first one stored. If it added the residents again, the
    // searches below would find two of each.
    server.emplace(network, options);
    Peer& ava = NewPlayer();
    // The residents have fixed ids below the first account id, so they use up none of the ids for
    // players.
    EXPECT_EQ(ava.id, kFirstAccountId);
    const std::pair<const char*, PlayerId> residents[] = {{"golnar", 500}, {"SIAV", 501}, {"srin", 502}};
    for (const auto& [name, id] : residents) {
        const DataObject found =
            ava.Ask("BuddyServerRequest", {{"cmd", "SearchPlayersInfoByName"}, {"name", name}, {"startIndex", 0}});
        EXPECT_THAT(IdsOf(found), ElementsAre(id)) << name;
    }

    EXPECT_EQ(AskBuddy(ava, "addBuddyRequest", 501), -1);
    // The resident's acceptance is delayed by more than two seconds: the list is still empty here,
    // and the BuddyAdd comes later, not temporary from the start.
    Run(2s);
    EXPECT_THAT(ava.client.BuddyList(), IsEmpty());
    const auto resident = ava.Await(BuddyAdd).buddy;
    EXPECT_EQ(resident->name, "501");
    EXPECT_TRUE(resident->isOnline);
    EXPECT_EQ(resident->state, "available");
    EXPECT_FALSE(resident->isTemp);
    // The friendship is entered in the resident's account too, as it is between two players.
    EXPECT_THAT(server->GetAccounts().At(501).buddies, Contains(ava.id));
}

TEST_F(BuddiesTest, APlayersRecordIsGivenForAnyId) {
    Peer& ava = NewPlayer();
    const auto record = [&](const char* id) {
        // The id goes out as text, and the record comes back as JSON inside a string, so it is
        // parsed before its fields can be read.
        return DataObject::FromJson(ava.Ask("RequestPlayerDTO", {{"PlayerID", id}}).GetString("playerDTO"));
    };
    const DataObject own = record(std::to_string(ava.id).c_str());
    EXPECT_EQ(own.GetInt("i"), ava.id);
    EXPECT_EQ(own.GetString("n"), server->GetAccounts().At(ava.id).name);
    EXPECT_EQ(record("502").GetString("n"), "Nasrin");
    // An unknown id, one that is no number and an empty one still get an answer, whose id reads as
    // 0.
    for (const char* nobody : {"99999", "x", ""}) EXPECT_EQ(record(nobody).GetInt("i"), 0) << nobody;
}

}  // namespace
}  // namespace korvel::standin
