/*
 * Players create, join, rearrange and start friend tables, and the tests read the outcome from the
 * replies, the events and the table's room. The table is a room in the lobby's group whose
 * variables hold its rules, with the seats as JSON text under "joined_players"; the host has the
 * first seat. Create and Join of the fixture await the RoomJoin and AskTable awaits a reply with a
 * status, so a refusal is tested through AskTable or Ask. Starting a table makes a match with a
 * room of its own in the watchable group, while the friend room stays until its people leave. The
 * room pointers are the clients' own, so they show each change once its event has been awaited.
 */
#include "standin/friends/friends_fixture.h"
#include "standin/match/matches.h"
#include "standin/match/watchers.h"

namespace korvel::standin {
namespace {

using FriendTablesTest = FriendsFixture;
using Seats = std::array<int, 4>;

TEST_F(FriendTablesTest, ACreatedTableIsARoomOfTheLobbyWithItsRules) {
    // One player subscribes to the lobby before the table exists and another after. The first is
    // told by events, the second by the list that comes with the subscription.
    Peer& early = NewPlayer();
    early.client.SubscribeRoomGroup(kFriendLobbyGroup);
    early.Await(RoomGroupSubscribe);
    Peer& host = NewPlayer();
    const auto room = Create(
        host, {{"game_mode", "Joker"}, {"shuffleMode", "Korvel"}, {"entranceFee", 500}, {"isTableSilent", true}});

    EXPECT_EQ(room->name, "FriendRoom-" + std::to_string(room->id));
    EXPECT_EQ(room->groupId, kFriendLobbyGroup);
    EXPECT_TRUE(room->isGame);
    const DataObject& rules = room->variables;
    EXPECT_EQ(rules.GetInt("room_id"), room->id);
    EXPECT_EQ(rules.GetInt("entranceFee"), 500);
    // The reward is twice the fee, here 2 * 500. A table with these modes costs a ticket as well.
    EXPECT_EQ(rules.GetInt("reward"), 1000);
    EXPECT_EQ(rules.GetInt("ticket_entrance"), 1);
    EXPECT_EQ(rules.GetString("game_mode"), "Joker");
    EXPECT_EQ(rules.GetString("shuffleMode"), "Korvel");
    EXPECT_EQ(rules.GetString("speedMode"), "Normal");
    EXPECT_TRUE(rules.GetBool("isTableSilent"));
    EXPECT_FALSE(rules.GetBool("gameStarted"));
    EXPECT_FALSE(rules.GetString("chatRoomName").empty());
    // The other seats hold 0, which stands for nobody.
    EXPECT_EQ(SeatsOf(room), (Seats{host.id, 0, 0, 0}));
    const DataObject seats = DataObject::FromJson(rules.GetString("joined_players"));
    EXPECT_EQ(seats.GetObject("Player1").GetString("n"), server->GetAccounts().At(host.id).name);

    // A new table is announced twice to the lobby: as a room by RoomAdd, and by the message
    // SendNewAddRoom that names the same room.
    EXPECT_EQ(early.Await(RoomAdd).room->id, room->id);
    EXPECT_EQ(early.Await(ExtensionResponse, "SendNewAddRoom").params.GetInt("realtime_room_id"), room->id);
    Peer& late = NewPlayer();
    late.client.SubscribeRoomGroup(kFriendLobbyGroup);
    late.Await(RoomGroupSubscribe);
    ASSERT_THAT(late.client.GetRoomListFromGroup(kFriendLobbyGroup), SizeIs(1));
    // A late subscriber must get the same variables as the host, or its lobby would show other
    // rules.
    EXPECT_EQ(late.client.GetRoomListFromGroup(kFriendLobbyGroup)[0]->variables, rules);

    late.client.SendExtension("friendMatch", {{"command", "joinMainFriendGameRoom"}});
    EXPECT_EQ(late.Await(RoomJoin).room->name, kMainFriendRoom);
}

TEST_F(FriendTablesTest, ATableThatCannotBeHadIsRefusedWithAStatus) {
    Peer& host = NewPlayer();
    Account& account = server->GetAccounts().At(host.id);
    // A copy of the untouched account. The reference above writes into the server's own account,
    // and each case is set back from this copy, so a drained ticket or an ended subscription
    // doesn't spill into the next one.
    const Account before = account;
    // The changes are laid over the rules of the cheapest table, so each row breaks one condition.
    // A fee of 3000 is a valid rule, but more than the 2000 coins of a new player, hence
    // "notEnoughCoin" and not "invalidRules". The entry level binds the host too: a new player
    // can't open a table for level 2.
    const struct {
        DataObject changes;
        std::function<void()> prepare;
        const char* status;
    } cases[] = {
        {{{"entranceFee", 50}}, {}, "invalidRules"},
        {{{"entranceFee", 5050}}, {}, "invalidRules"},
        {{{"targetScore", 400}}, {}, "invalidRules"},
        {{{"speedMode", "Lightning"}}, {}, "invalidRules"},
        {{{"game_mode", "Spades"}}, {}, "invalidRules"},
        {{{"entranceFee", 3000}}, {}, "notEnoughCoin"},
        {{{"game_mode", "Joker"}, {"shuffleMode", "Korvel"}, {"entranceFee", 500}},
         [&] { account.ticket = 0; },
         "notEnoughTicket"},
        {{{"minLevelEntry", 2}}, {}, "notEnoughLevel"},
        {{}, [&] { account.endOfSubscription = 0; }, "notVip"},
    };
    for (const auto& [changes, prepare, status] : cases) {
        account = before;
        if (prepare) prepare();
        EXPECT_EQ(host.Ask("friendMatch", Rules(changes)).GetString("status"), status) << changes.ToJson();
    }
    // None of the refusals may have put the host into a room.
    EXPECT_THAT(host.client.JoinedRooms(), IsEmpty());

    account = before;
    // A missing speed falls back to "Normal", whereas an unknown one such as "Lightning" is
    // refused above.
    DataObject withoutSpeed = Rules();
    withoutSpeed.Remove("speedMode");
    host.client.SendExtension("friendMatch", withoutSpeed);
    EXPECT_EQ(host.Await(RoomJoin).room->variables.GetString("speedMode"), "Normal");
}

TEST_F(FriendTablesTest, AJoinIsASeatOrAStatus) {
    Peer& host = NewPlayer();
    server->GetAccounts().At(host.id).level = 5;
    const auto room = Create(host, {{"entranceFee", 1000}, {"minLevelEntry", 3}});
    const int number = room->variables.GetInt("room_id");
    std::vector<Peer*> guests;
    for (int i = 0; i < 4; ++i) {
        guests.push_back(&NewPlayer());
        // Exactly the level asked for, which is enough to enter.
        server->GetAccounts().At(guests.back()->id).level = 3;
    }
    Peer& poor = NewPlayer();
    Peer& novice = NewPlayer();
    server->GetAccounts().At(poor.id).level = 3;
    // One coin short of the fee of 1000, with a sufficient level, so that the coins alone are the
    // reason for the refusal.
    server->GetAccounts().At(poor.id).coin = 999;

    EXPECT_EQ(AskTable(poor, "getRoomInfo", {{"roomId", 9999}}).GetString("status"), "notExist");
    // Looking at a table has no conditions: the same player who is refused a seat below gets its
    // full description.
    const DataObject info = AskTable(poor, "getRoomInfo", {{"roomId", number}});
    EXPECT_EQ(info.GetString("status"), "info");
    EXPECT_EQ(info.GetInt("realtime_room_id"), room->id);
    EXPECT_EQ(info.GetInt("entranceFee"), 1000);
    EXPECT_EQ(info.GetString("joined_players"), room->variables.GetString("joined_players"));
    EXPECT_EQ(AskTable(poor, "joinRoom", {{"roomId", 9999}}).GetString("status"), "notExist");
    EXPECT_EQ(AskTable(poor, "joinRoom", {{"roomId", number}}).GetString("status"), "notEnoughCoin");
    const DataObject tooLow = AskTable(novice, "joinRoom", {{"roomId", number}});
    EXPECT_EQ(tooLow.GetString("status"), "notEnoughLevel");
    // The refusal names the level that is needed, so the client can show it.
    EXPECT_EQ(tooLow.GetInt("minLevelEntry"), 3);

    // playerIndex counts from 0, so 3 is the seat "Player4".
    Join(*guests[0], room, {{"playerIndex", 3}});
    EXPECT_EQ(host.Await(UserEnterRoom).user->name, std::to_string(guests[0]->id));
    Join(*guests[1], room);
    // The seat asked for is a wish. Seat 3 is taken by now, so the guest gets the first free one,
    // seat 2, just as the guest before who named none got seat 1.
    Join(*guests[2], room, {{"playerIndex", 3}, {"friendList", true}});
    EXPECT_EQ(SeatsOf(room), (Seats{host.id, guests[1]->id, guests[2]->id, guests[0]->id}));
    // The fifth player meets all conditions and is refused for want of a seat.
    EXPECT_EQ(AskTable(*guests[3], "joinRoom", {{"roomId", number}}).GetString("status"), "full");
}

TEST_F(FriendTablesTest, TheHostMovesAndRemovesPlayersAndIsAlwaysAnsweredWithTheSeats) {
    Peer& host = NewPlayer();
    Peer& ava = NewPlayer();
    Peer& bob = NewPlayer();
    const auto room = Create(host);
    Join(ava, room);
    Join(bob, room);
    const int number = room->variables.GetInt("room_id");
    // The rows build on each other, from host, ava, bob and an empty seat. Position 1 exchanges
    // seats 1 and 2, position 2 exchanges them back, and position 3 exchanges seats 3 and 2, which
    // also works with an empty seat. The host's seat never moves: positions 0 and -1 change
    // nothing, and neither does a request from ava, who isn't the host.
    const struct {
        Peer& sender;
        int position;
        Seats seats;
    } moves[] = {
        {host, 1, {host.id, bob.id, ava.id, 0}},  {host, 2, {host.id, ava.id, bob.id, 0}},
        {host, 3, {host.id, ava.id, 0, bob.id}},  {host, 0, {host.id, ava.id, 0, bob.id}},
        {host, -1, {host.id, ava.id, 0, bob.id}}, {ava, 1, {host.id, ava.id, 0, bob.id}},
    };
    for (const auto& [sender, position, seats] : moves) {
        // Drops earlier updates, so that the one awaited below answers this move.
        host.events.clear();
        sender.client.SendExtension(
            "friendMatch", {{"command", "changePlayerTeam"}, {"roomId", number}, {"player_position", position}});
        // The seats are sent even if the move changed nothing, so a client that waits for an
        // answer gets one.
        EXPECT_THAT(host.Await(RoomVariablesUpdate).changedVars, ElementsAre("joined_players")) << position;
        EXPECT_EQ(SeatsOf(room), seats) << position;
    }

    // A negative id, one that is not at the table and the host's own remove nobody, but are
    // answered with the seats all the same.
    for (const PlayerId kicked : {-1, 424242, host.id}) {
        host.events.clear();
        host.client.SendExtension("friendMatch",
                                  {{"command", "kickUser"}, {"kickedUserId", kicked}, {"roomId", number}});
        host.Await(RoomVariablesUpdate);
        EXPECT_EQ(SeatsOf(room), (Seats{host.id, ava.id, 0, bob.id})) << kicked;
    }
    host.events.clear();
    host.client.SendExtension("friendMatch", {{"command", "kickUser"}, {"kickedUserId", ava.id}, {"roomId", number}});
    EXPECT_TRUE(ava.Await(UserExitRoom).user->isItMe);
    host.Await(RoomVariablesUpdate);
    // The awaited update has been taken out of the events, so what remains is exactly one exit:
    // the host hears once that the player left the room and once about the seats.
    ASSERT_THAT(host.events, SizeIs(1));
    EXPECT_EQ(host.events.front().type, UserExitRoom);
    EXPECT_EQ(SeatsOf(room), (Seats{host.id, 0, 0, bob.id}));

    // Logging out frees the seat as leaving does, without a request to the table.
    bob.client.Logout();
    host.Await(RoomVariablesUpdate);
    EXPECT_EQ(SeatsOf(room), (Seats{host.id, 0, 0, 0}));
}

TEST_F(FriendTablesTest, AHostWhoLeavesTakesTheTableAlong) {
    Peer& lobby = NewPlayer();
    lobby.client.SubscribeRoomGroup(kFriendLobbyGroup);
    Peer& host = NewPlayer();
    Peer& guest = NewPlayer();
    const auto room = Create(host);
    Join(guest, room);
    const int number = room->variables.GetInt("room_id");

    host.client.LeaveRoom(room->id);
    EXPECT_EQ(guest.Await(UserExitRoom).user->name, std::to_string(host.id));
    // The seats are not rewritten when the host goes; the guest learns it from the exit event
    // alone.
    EXPECT_EQ(SeatsOf(room)[0], host.id);
    // The table's number is void at once, for joining and for asking, although its room stays
    // listed in the lobby as long as the guest is in it.
    EXPECT_EQ(AskTable(lobby, "joinRoom", {{"roomId", number}}).GetString("status"), "notExist");
    EXPECT_EQ(AskTable(lobby, "getRoomInfo", {{"roomId", number}}).GetString("status"), "notExist");
    EXPECT_THAT(lobby.client.GetRoomListFromGroup(kFriendLobbyGroup), SizeIs(1));

    guest.client.LeaveRoom(room->id);
    EXPECT_EQ(lobby.Await(RoomRemove).room->id, room->id);
    // The last one to leave takes the room with it, on the server as well as in the lobby.
    EXPECT_EQ(server->GetRooms().Find(room->id), nullptr);
}

TEST_F(FriendTablesTest, TheHostStartsAMatchOfTheTablesRulesWithBotsInTheEmptySeats) {
    Peer& lobby = NewPlayer();
    lobby.client.SubscribeRoomGroup(kFriendLobbyGroup);
    Peer& host = NewPlayer();
    Peer& guest = NewPlayer();
    const auto room = Create(host, {{"entranceFee", 200}, {"targetScore", 660}, {"shuffleMode", "Korvel"}});
    const int number = room->variables.GetInt("room_id");
    // The host alone is below the minimum of two people, and bots don't count towards it. The
    // reply carries the minimum for the client to show.
    const DataObject tooFew = AskTable(host, "startGame", {{"roomId", number}});
    EXPECT_EQ(tooFew.GetString("status"), "NotReachMinPopulationToStart");
    EXPECT_EQ(tooFew.GetInt("minNumberPlayerToStartFriendGame"), 2);
    // Seat 2 is opposite the host and leaves seats 1 and 3 empty, so bots must fill gaps on both
    // sides of the guest.
    Join(guest, room, {{"playerIndex", 2}});
    // A guest who tries to start the table gets the same status as for a table that doesn't exist.
    EXPECT_EQ(AskTable(guest, "startGame", {{"roomId", number}}).GetString("status"), "notExist");

    // Sent without AskTable, because success is answered with "findMatch" and not with a
    // "friendMatch" reply.
    host.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", number}});
    const DataObject seating = host.Await(ExtensionResponse, "findMatch").params;
    const DataObject& config = seating.GetObject("match_config");
    EXPECT_EQ(config.GetInt("leagueId"), kFriendsLeague);
    EXPECT_EQ(config.GetInt("targetScore"), 660);
    EXPECT_EQ(config.GetString("shuffleMode"), "Korvel");
    EXPECT_EQ(config.GetInt("entranceFee"), 200);
    // The position counts from 0 and is the receiver's own, 0 for the host and 2 for the guest.
    // The numbers at the end of the keys count from 1, so playerDbId3 is the guest in seat 2 and
    // playerIsNpc2 the bot in seat 1.
    EXPECT_EQ(seating.GetInt("player1Position"), 0);
    EXPECT_EQ(seating.GetInt("playerDbId3"), guest.id);
    EXPECT_TRUE(seating.GetBool("playerIsNpc2"));
    EXPECT_EQ(guest.Await(ExtensionResponse, "findMatch").params.GetInt("player1Position"), 2);
    EXPECT_EQ(lobby.Await(ExtensionResponse, "FriendGameStarted").params.GetInt("room_id"), number);
    host.Await(RoomVariablesUpdate);
    EXPECT_TRUE(room->variables.GetBool("gameStarted"));
    // The fee is taken from both people at the start, 2000 - 200 each.
    for (const Peer* person : {&host, &guest}) EXPECT_EQ(server->GetAccounts().At(person->id).coin, 2000 - 200);

    const TableState match = server->GetMatches().TableOf(host.id).value();
    // Bots have the id 0 in the match, like empty seats in the friend room.
    EXPECT_EQ(match.players, (std::array<int, 4>{host.id, 0, guest.id, 0}));
    EXPECT_EQ(server->GetRooms().Find(match.roomId)->groupId, kWatchableGroup);
    // The started table still knows its number, and refuses newcomers with a status of its own.
    EXPECT_EQ(AskTable(lobby, "joinRoom", {{"roomId", number}}).GetString("status"), "gameHasBeenStarted");

    host.client.LeaveRoom(room->id);
    guest.client.LeaveRoom(room->id);
    // The friend room can go while the match has only begun, since the match is played in another
    // room.
    EXPECT_EQ(lobby.Await(RoomRemove).room->id, room->id);
}

// The watch list knows a started table by the friend-table record of its watch room, confirmed with the subscription.
TEST_F(FriendTablesTest, AStartedTableIsWatchableWithItsRules) {
    Peer& watcher = NewPlayer();
    Peer& host = NewPlayer();
    Peer& guest = NewPlayer();
    const auto room = Create(host, {{"entranceFee", 200}, {"targetScore", 660}, {"shuffleMode", "Korvel"}});
    const int number = room->variables.GetInt("room_id");
    // No seat is named, so the guest gets the first free one and is "Player2" below.
    Join(guest, room, {});
    host.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", number}});
    host.Await(ExtensionResponse, "findMatch");
    const TableState match = server->GetMatches().TableOf(host.id).value();

    // The watcher subscribes after the start, so what it knows about the table must come with the
    // subscription, without an event of its own.
    watcher.client.SubscribeRoomGroup(kWatchableGroup);
    watcher.Await(RoomGroupSubscribe);
    const auto watched = watcher.client.GetRoomById(match.roomId);
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->groupId, kWatchableGroup);
    EXPECT_EQ(watched->variables.GetInt("GameLogID"), match.tableNumber);
    // tableInfo is an object within the variables, but the seats in it are JSON text again and
    // need parsing.
    const DataObject& table = watched->variables.GetObject("tableInfo");
    EXPECT_EQ(table.GetInt("targetScore"), 660);
    EXPECT_EQ(table.GetString("shuffleMode"), "Korvel");
    EXPECT_TRUE(table.GetBool("gameStarted"));
    const DataObject seats = DataObject::FromJson(table.GetString("joined_players"));
    EXPECT_EQ(seats.GetObject("Player1").GetInt("i"), host.id);
    EXPECT_EQ(seats.GetObject("Player2").GetInt("i"), guest.id);
}

TEST_F(FriendTablesTest, AnInvitationReachesAFriendAndTheAnswerTheHost) {
    Peer& host = NewPlayer();
    Peer& ava = NewPlayer();
    Peer& bob = NewPlayer();
    Peer& stranger = NewPlayer();
    Peer& player = NewPlayer();
    // All but the stranger become friends of the host, and "player" is then sent into a league
    // match. That makes one who may not be invited and one who is busy.
    for (Peer* other : {&ava, &bob, &player}) MakeFriends(host, *other);
    const auto room = Create(host);
    const int number = room->variables.GetInt("room_id");
    player.client.SendExtension("joinFindMatch", {{"league_id", 5}});
    Run(0.5s);

    const auto invite = [&](Peer& sender, const Peer& invited) {
        sender.client.SendExtension(
            "BuddyServerRequest",
            {{"cmd", "InviteFriendToFriendGame"}, {"frontUserId", invited.id}, {"roomId", number}});
    };
    const auto answerOf = [&](Peer& to) { return to.Await(ExtensionResponse, "BuddyServerRequest").params; };
    // Neither is bothered with the invitation: the host gets a refusal in their name, in the form
    // that a real one would have.
    for (const Peer* unready : {&stranger, &player}) {
        invite(host, *unready);
        const DataObject answer = answerOf(host);
        EXPECT_EQ(answer.GetString("cmd"), "DeclineFriendGameInvite");
        EXPECT_EQ(answer.GetInt("userId"), unready->id);
        EXPECT_FALSE(answer.GetBool("isInviteAccepted"));
    }

    invite(host, ava);
    const DataObject invitation = answerOf(ava);
    EXPECT_EQ(invitation.GetString("cmd"), "InviteFriendToFriendGame");
    EXPECT_EQ(invitation.GetInt("playerIndex"), 2) << "the host's partner";
    EXPECT_EQ(invitation.GetObject("friend_match_dto").GetInt("room_id"), number);
    EXPECT_EQ(invitation.GetObject("friend_match_dto").GetString("joined_players"),
              room->variables.GetString("joined_players"));
    // The stranger claims to accept without having been invited or sitting at the table. The host
    // must not hear of it, which shows in that the next answer to the host is ava's.
    stranger.client.SendExtension("BuddyServerRequest",
                                  {{"cmd", "AcceptFriendGameInvite"}, {"roomId", number}, {"managerId", host.id}});
    // The friend takes the seat first and accepts afterwards; the acceptance then goes to the
    // host, and ava is told to open the table.
    Join(ava, room, {{"friendList", true}, {"playerIndex", 2}, {"clientVersion", 1}});
    ava.client.SendExtension("BuddyServerRequest",
                             {{"cmd", "AcceptFriendGameInvite"}, {"roomId", number}, {"managerId", host.id}});
    const DataObject accepted = answerOf(host);
    EXPECT_EQ(accepted.GetString("cmd"), "AcceptFriendGameInvite");
    EXPECT_EQ(accepted.GetInt("userId"), ava.id);
    EXPECT_TRUE(accepted.GetBool("isInviteAccepted"));
    EXPECT_EQ(answerOf(ava).GetString("cmd"), "OpenFriendGameScene");

    invite(host, bob);
    // With ava in seat 2, the proposal falls back to the first free seat.
    EXPECT_EQ(answerOf(bob).GetInt("playerIndex"), 1) << "the partner's seat is taken";
    bob.client.SendExtension("BuddyServerRequest", {{"cmd", "DeclineFriendGameInvite"}, {"managerId", host.id}});
    EXPECT_EQ(answerOf(host).GetString("cmd"), "DeclineFriendGameInvite");
    // Ava isn't the host, and bob isn't her friend. The refusal comes back to her, and bob sees
    // nothing of it.
    invite(ava, bob);
    EXPECT_EQ(answerOf(ava).GetString("cmd"), "DeclineFriendGameInvite");
    Run(1s);
    // The awaited replies have been taken out, so any response counted here would be one too many:
    // to the stranger, to bob from ava's invitation, or a second one to the host.
    EXPECT_EQ(stranger.Count(ExtensionResponse) + bob.Count(ExtensionResponse) + host.Count(ExtensionResponse), 0);
}

// The bot that plays for the resident is not shown as one: the table and its watchers see the resident.
TEST_F(FriendTablesTest, AResidentTakesTheSeatItIsInvitedToAndABotPlaysForIt) {
    Peer& host = NewPlayer();
    Peer& other = NewPlayer();
    for (Peer* person : {&host, &other}) {
        ASSERT_EQ(AskBuddy(*person, "addBuddyRequest", 500), -1);
        // A resident accepts after a pause, and it has to be a friend before it can be invited.
        person->Await(BuddyAdd);
    }
    const auto room = Create(host);
    const auto otherRoom = Create(other);
    const auto invite = [&](Peer& sender, const realtime::RoomPtr& to) {
        sender.client.SendExtension("BuddyServerRequest",
                                    {{"cmd", "InviteFriendToFriendGame"}, {"frontUserId", 500}, {"roomId", to->id}});
        return sender.Await(ExtensionResponse, "BuddyServerRequest").params;
    };

    const Seconds asked = network.Now();
    EXPECT_EQ(invite(host, room).GetString("cmd"), "AcceptFriendGameInvite");
    // The answer of a resident takes at least two seconds on the network's clock, as if somebody
    // had thought about it.
    EXPECT_GE(network.Now() - asked, 2s);
    // The resident sits in the seat across from the host without sending a join of its own.
    EXPECT_EQ(SeatsOf(room), (Seats{host.id, 0, 500, 0}));
    // A resident can sit at one table at a time, so the second host is refused although they are
    // friends.
    EXPECT_EQ(invite(other, otherRoom).GetString("cmd"), "DeclineFriendGameInvite");

    host.client.SendExtension("friendMatch", {{"command", "startGame"}, {"roomId", room->id}});
    const DataObject seating = host.Await(ExtensionResponse, "findMatch").params;
    EXPECT_EQ(seating.GetString("playerName3"), "Golnar");
    EXPECT_FALSE(seating.GetBool("playerIsNpc3"));
    EXPECT_EQ(seating.GetInt("playerDbId3"), 500);
    EXPECT_TRUE(seating.GetBool("playerIsNpc2")) << "an empty seat's bot";
    host.Await(BuddyOnlineStateUpdate);
    const auto resident = host.client.BuddyList().at(0);
    EXPECT_EQ(resident->state, "inGame");
    // For its friends the resident is in a match like any player, with the number under which the
    // table can be watched.
    EXPECT_EQ(resident->variables.GetInt("spectator_room_code"), server->GetMatches().TableOf(host.id)->tableNumber);

    other.client.SubscribeRoomGroup(kWatchableGroup);
    other.Await(RoomGroupSubscribe);
    const auto watched = other.client.GetRoomById(server->GetMatches().TableOf(host.id)->roomId);
    ASSERT_TRUE(watched);
    const DataObject seats =
        DataObject::FromJson(watched->variables.GetObject("tableInfo").GetString("joined_players"));
    EXPECT_EQ(seats.GetObject("Player3").GetInt("i"), 500);
    // The bot in the empty seat keeps the id 0 for watchers, in contrast to the one that plays for
    // the resident.
    EXPECT_EQ(seats.GetObject("Player2").GetInt("i"), 0);
}

}  // namespace
}  // namespace korvel::standin
