// Invitations to a friend table with the stand-in's own answers: the host's list of friends in the client and the
// invited friend a plain realtime client beside it, or the other way round.
#include <gmock/gmock.h>

#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/localization.h"
#include "engine/virtual_list.h"
#include "net/network_manager.h"
#include "social/buddies/buddy_list_api.h"
#include "social/buddies/friend_game_invite_notification.h"
#include "standin/match/matches.h"
#include "standin/peer.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using realtime::DataObject;
using realtime::EventType;

// The offline friend gets an account but no client. The resident is one of the server's own
// players, whose row shows the name Golnar.
constexpr standin::PlayerId kOfflineFriend = 600, kResident = 500;

// The player's own client is the Game base, and the friends are peers stepped along with it.
// SignIn has to come first in a test, because the helpers write the player's id into buddy lists
// and messages, and it is 0 until then.
class Invitations : public Test, protected Game {
protected:
    // The invitation time-out of 4 seconds, set before the login that delivers it. The waits of 3,
    // 4.5 and 5 seconds in the tests are chosen around this number.
    Invitations() { Server().GetCatalogue().loginData.Put("timeOutInviteToFriendGame", 4); }

    // Makes an account that is past the tutorials, with a subscription that ends a day from now
    // (86400 seconds). English is selected because StateOf returns texts from the screen, which
    // the tests compare with English words.
    void SignIn(int coin = 5000) {
        id = SignUpAsRegular(*this, [&](standin::Account& account) {
            account.coin = coin;
            account.level = 4;
            account.name = "Sara";
            account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 86400;
            Prefs().SetInt("TutorialsCompleted", 1);
        });
        Strings().Select(kEnglish);
        RunFor(1s);
        // The announcement does not have to appear, but it would lie over the menu's buttons if it
        // did.
        if (IsShown("announcementDialog")) PressBack();
    }

    // A friend on another device, online in the game.
    standin::Peer& NewFriend(std::string name) {
        // Whatever a peer waits for, this callback advances the game and handles the events of all
        // the peers, so a wait in one does not hold up the others.
        standin::Peer& peer = peers.emplace_back(Network(), Server().Port(), [this] {
            Step();
            for (standin::Peer& each : peers) each.client.ProcessEvents();
        });
        // The device name is built before the next line moves the name away.
        peer.Connected().SignUpAndPlay("device of " + name);
        Server().GetAccounts().At(peer.id).name = std::move(name);
        MakeFriends(peer.id);
        return peer;
    }

    // Friendship is entered on both sides, because each account has its own list.
    void MakeFriends(standin::PlayerId other) {
        auto& accounts = Server().GetAccounts();
        accounts.At(id).buddies.push_back(other);
        accounts.At(other).buddies.push_back(id);
        accounts.Save();
    }

    // Waits for exactly this number of friends, so every friend made so far has to be counted.
    void WaitForFriends(int count) {
        RunUntil([&] { return BuddyListAPI::Instance()->GetListItemCount(BuddyListType::MyBuddies) == count; }, 10s);
    }

    // The peer makes a table; its number.
    int HostAt(standin::Peer& host, int fee = 100) {
        host.client.SendExtension("friendMatch", {{"command", "createRoom"},
                                                  {"game_mode", "Standard"},
                                                  {"shuffleMode", "Normal"},
                                                  {"targetScore", 330},
                                                  {"entranceFee", fee},
                                                  {"minLevelEntry", 1},
                                                  {"speedMode", "Normal"},
                                                  {"isTableSilent", false},
                                                  {"isTablePrivate", false}});
        return host.Await(EventType::RoomJoin).room->variables.GetInt("room_id");
    }

    // A friend at a table of its own, who has invited the player; the table's number.
    struct Host {
        standin::Peer& peer;
        int number;
    };
    // Sets the avatar before the invitation is sent, so that the pop-up can show it. It returns
    // only when the pop-up is visible, and therefore does not suit an invitation that should be
    // declined at once.
    Host InvitedBy(std::string name, int fee = 100, int avatarCode = 0) {
        standin::Peer& peer = NewFriend(std::move(name));
        Server().GetAccounts().At(peer.id).avatarCode = avatarCode;
        const int number = HostAt(peer, fee);
        RunFor(1.5s);  // for the friend to be listed
        InviteMe(peer, number);
        WaitFor("invitation");
        return {peer, number};
    }

    void InviteMe(standin::Peer& host, int number) {
        host.client.SendExtension("BuddyServerRequest",
                                  {{"cmd", "InviteFriendToFriendGame"}, {"frontUserId", id}, {"roomId", number}});
    }

    // Invitations to a peer and the player's answers arrive under the same extension name, so
    // callers tell them apart by the cmd parameter.
    static DataObject AnswerTo(standin::Peer& peer) {
        return peer.Await(EventType::ExtensionResponse, "BuddyServerRequest").params;
    }

    // Counts what has been heard so far and does not wait. A test that expects 0 has to let time
    // pass first.
    static auto AnswersHeard(const standin::Peer& peer) {
        return std::ranges::count_if(peer.events, [](const realtime::Event& event) {
            return event.type == EventType::ExtensionResponse && event.cmd == "BuddyServerRequest";
        });
    }

    void OpenTableAsHost() {
        Tap("friendTables");
        WaitForScene(SceneNames::FriendGame);
        RunFor(1s);
        Tap("createTab");
        Tap("create");
        WaitFor("tablePanel");
    }

    // The host's invitation list open over a new table, with one friend in it.
    standin::Peer& InvitationListWith(std::string name) {
        // Waiting for exactly one friend makes this helper fit only a player who has no other
        // friends yet.
        standin::Peer& peer = NewFriend(std::move(name));
        WaitForFriends(1);
        OpenTableAsHost();
        Tap("Player2/invite");
        WaitFor("inviteDialog");
        return peer;
    }

    // An invited friend who sits down at the table and says yes.
    void AcceptAndSit(standin::Peer& peer, int number) {
        // Takes the seat first and says yes second, without waiting between the two. The managerId
        // is the host, here the player.
        peer.client.SendExtension("friendMatch", {{"command", "joinRoom"},
                                                  {"roomId", number},
                                                  {"friendList", true},
                                                  {"playerIndex", 1},
                                                  {"clientVersion", 1}});
        peer.client.SendExtension("BuddyServerRequest",
                                  {{"cmd", "AcceptFriendGameInvite"}, {"roomId", number}, {"managerId", id}});
    }

    // The rows of the invitation list, by the name that each shows.
    Ref<Node> Row(std::string_view name) {
        // Only rows bound to the list's current window are searched, so a friend scrolled out of
        // view is not found. Fail has to throw, since nothing is returned after it.
        const VirtualList list = Find("inviteBuddyList");
        for (int index = list.Window().first; index <= list.Window().last; ++index) {
            const Ref<Node> row = list.BoundRow(index);
            if (row && AsRead(Text(row->Find("name")).GetText()) == name) return row;
        }
        Fail("no row of " + std::string(name));
    }

    // Gives the word invite while the button is there, and otherwise the message in its place,
    // such as Invited or Accepted.
    std::string StateOf(std::string_view name) {
        const Ref<Node> row = Row(name);
        return row->Find("invite")->IsActive() ? "invite" : Text(row->Find("message")).GetText();
    }

    // Also waits for the toast to go, so that a later toast with the same text is not mistaken for
    // this one.
    void ExpectToast(std::string_view key, const FormatArgs& args = {}) {
        const std::string text = GetLocalizedString(key, LocalizeTableName::toast_message, args);
        RunUntil([&] { return ShowsText(text); }, 5s);
        RunUntil([&] { return !ShowsText(text); }, 10s);
    }

    const FriendGameInviteNotification& PopUp() { return *FriendGameInviteNotification::Instance(); }

    int id = 0;
    // A list keeps its elements in place as it grows, which the references returned by NewFriend
    // and held in Host depend on.
    std::list<standin::Peer> peers;
};

TEST_F(Invitations, TheHostInvitesFriendsFromAnEmptySeat) {
    SignIn();
    standin::Peer& bardia = NewFriend("Bardia");
    Server().GetAccounts().Insert({.id = kOfflineFriend, .name = "Dara", .shouldChangeName = false, .level = 3});
    MakeFriends(kOfflineFriend);
    MakeFriends(kResident);
    // Bardia, Dara and the resident make three.
    WaitForFriends(3);
    OpenTableAsHost();
    // The host sits in the first seat, so no invitation is offered there.
    EXPECT_FALSE(IsShown("Player1/invite"));
    Tap("Player2/invite");
    WaitFor("inviteDialog");

    // Nobody offline is asked.
    Tap(Row("Dara")->Find("invite"));
    ExpectToast("toast_player_offline_no_request_possible_string_value");
    EXPECT_EQ(StateOf("Dara"), "invite");

    Tap(Row("Bardia")->Find("invite"));
    ExpectToast("toast_request_sent_string_value");
    EXPECT_EQ(StateOf("Bardia"), "Invited");
    // What the peer receives here is the invitation itself; the table's number is taken from it
    // for joining later.
    const DataObject invitation = AnswerTo(bardia);
    EXPECT_EQ(invitation.GetString("cmd"), "InviteFriendToFriendGame");
    EXPECT_EQ(invitation.GetInt("playerIndex"), 2) << "the host's partner";
    const int number = invitation.GetObject("friend_match_dto").GetInt("room_id");

    // A decline, or no answer, brings the button back.
    bardia.client.SendExtension("BuddyServerRequest", {{"cmd", "DeclineFriendGameInvite"}, {"managerId", id}});
    RunUntil([&] { return StateOf("Bardia") == "invite"; }, 5s);
    Tap(Row("Bardia")->Find("invite"));
    AnswerTo(bardia);
    // The time-out is 4 seconds: after 3 the row must still say Invited, and within the next 2 the
    // button must be back.
    RunFor(3s);
    EXPECT_EQ(StateOf("Bardia"), "Invited");
    RunUntil([&] { return StateOf("Bardia") == "invite"; }, 2s);

    Tap(Row("Bardia")->Find("invite"));
    AnswerTo(bardia);
    AcceptAndSit(bardia, number);
    RunUntil([&] { return StateOf("Bardia") == "Accepted"; }, 5s);
    // Longer than the 4 seconds, so a time-out still running from the invitation would have
    // changed the row by now.
    RunFor(4.5s);
    EXPECT_EQ(StateOf("Bardia"), "Accepted") << "no time-out after an answer";

    // A resident takes the seat by itself.
    Tap(Row("Golnar")->Find("invite"));
    RunUntil([&] { return StateOf("Golnar") == "Accepted"; }, 10s);
    PressBack();
    EXPECT_FALSE(IsShown("inviteDialog"));
    RunUntil([&] { return TextOf("Player2/name") == "Bardia" && TextOf("Player3/name") == "Golnar"; }, 10s);
    EXPECT_FALSE(IsShown("Player2/invite"));
    // The fourth seat is still free, and the start goes ahead with three players.
    EXPECT_TRUE(CanTouch("Player4/invite"));

    Tap("start");
    WaitFor("countdown");
    WaitForScene(SceneNames::GamePlay, 10s);
    EXPECT_EQ(bardia.Await(EventType::ExtensionResponse, "findMatch").params.GetString("cmd"), "joinRoom");
}

// Each dialog of the table screen closes by its cross and leaves the player at the table.
TEST_F(Invitations, TheTableScreensDialogsCloseByTheirCross) {
    SignIn();
    OpenTableAsHost();
    Tap("Player2/invite");
    WaitFor("inviteDialog");
    Tap("inviteDialog/close");
    WaitUntilGone("inviteDialog");

    // The host is alone at the table, so the start brings up a dialog instead of the countdown.
    Tap("start");
    WaitFor("alarmDialog");
    Tap("alarmDialog/close");
    WaitUntilGone("alarmDialog");

    PressBack();
    WaitFor("alreadyJoinDialog");
    Tap("alreadyJoinDialog/close");
    WaitUntilGone("alreadyJoinDialog");
    EXPECT_TRUE(IsShown("tablePanel"));
    EXPECT_TRUE(Statics->FriendRoom);
}

// The list may outlive the table, whose room a lost connection forgets at once.
TEST_F(Invitations, WithoutATableNobodyIsInvited) {
    SignIn();
    standin::Peer& bardia = InvitationListWith("Bardia");
    // Cleared by hand to reach the state after a lost connection while the list stays open.
    Statics->FriendRoom = nullptr;
    Tap(Row("Bardia")->Find("invite"));
    RunFor(1s);
    EXPECT_EQ(StateOf("Bardia"), "invite");
    EXPECT_EQ(AnswersHeard(bardia), 0);
}

TEST_F(Invitations, TheInvitedFriendAcceptsFromTheMenu) {
    SignIn();
    auto [bardia, number] = InvitedBy("Bardia", 300, 99);
    EXPECT_EQ(TextOf("invitation/name"), "Bardia");
    EXPECT_EQ(TextOf("invitation/fee"), "300");
    EXPECT_EQ(Image(Find("invitation/avatar")).GetSprite().Name(), "avatars/0") << "an avatar that no picture has";
    RunFor(2s);
    // About 2 of the 4 seconds have gone, which leaves 1 - 2/4 = 0.5. The bounds of 0.7 and 0.3
    // allow for 1.2 to 2.8 seconds.
    const float fill = Image(Find("invitation/countdown")).Fill();
    EXPECT_THAT(fill, AllOf(Gt(0.3f), Lt(0.7f)));

    Tap("invitation/accept");
    WaitForScene(SceneNames::FriendGame);
    WaitFor("tablePanel");
    // Sara is the name that SignIn gave the player, so this shows the player seated at the
    // friend's table.
    RunUntil([this] { return TextOf("Player3/name") == "Sara"; });
    WaitUntilGone("invitation", 1s);
    const DataObject accepted = AnswerTo(bardia);
    EXPECT_EQ(accepted.GetString("cmd"), "AcceptFriendGameInvite");
    EXPECT_EQ(accepted.GetInt("userId"), id);
}

// The player finds the table by its number while the invitation to it shows, which then closes with no answer.
TEST_F(Invitations, JoiningTheTableAnotherWayClosesItsInvitation) {
    SignIn();
    auto [bardia, number] = InvitedBy("Bardia");
    Tap("friendTables");
    WaitForScene(SceneNames::FriendGame);
    Type("tableNumber", std::to_string(number));
    Tap("find");
    WaitFor("result");
    Tap("join");
    WaitFor("tablePanel");
    WaitUntilGone("invitation", 2s);
    // Outlasts the 4 seconds of the invitation, so a countdown still running behind the closed
    // pop-up would have sent its decline by now.
    RunFor(5s);
    EXPECT_EQ(AnswersHeard(bardia), 0);
}

TEST_F(Invitations, ADeclineATimeOutABusyPlayerAndTooFewCoinsEachAnswerNo) {
    // With 400 coins the player cannot pay Bardia's fee of 500 but could pay Nima's 100, so Nima's
    // two refusals have other causes: first the pop-up already showing, later the time-out.
    SignIn(400);
    auto [bardia, first] = InvitedBy("Bardia", 500, 7);
    EXPECT_EQ(Image(Find("invitation/avatar")).GetSprite().Name(), "avatars/7");
    standin::Peer& nima = NewFriend("Nima");
    const int second = HostAt(nima);
    RunFor(1.5s);
    InviteMe(nima, second);
    EXPECT_EQ(AnswerTo(nima).GetString("cmd"), "DeclineFriendGameInvite") << "one at a time";
    Tap("invitation/decline");
    EXPECT_EQ(AnswerTo(bardia).GetString("cmd"), "DeclineFriendGameInvite");
    WaitUntilGone("invitation");

    // The same invitation once more, now accepted: the missing coins turn the yes into a decline,
    // and no table is joined.
    InviteMe(bardia, first);
    WaitFor("invitation");
    Tap("invitation/accept");
    ExpectToast("toast_not_enough_money_to_play_frieand_game_string_value", {500});
    EXPECT_EQ(AnswerTo(bardia).GetString("cmd"), "DeclineFriendGameInvite");
    EXPECT_FALSE(Statics->FriendRoom);

    InviteMe(nima, second);
    WaitFor("invitation");
    // Nobody touches this pop-up. The decline must come by itself, and no sooner than 4 seconds
    // after it was seen.
    const Seconds shown = Network().Now();
    EXPECT_EQ(AnswerTo(nima).GetString("cmd"), "DeclineFriendGameInvite");
    EXPECT_GE(Network().Now() - shown, 4s);
    WaitUntilGone("invitation");
}

// A match that starts closes the pop-up without an answer; the host's own time-out frees the friend's row.
TEST_F(Invitations, AStartingMatchClosesTheInvitationAndDropsThoseThatCome) {
    SignIn();
    auto [bardia, number] = InvitedBy("Bardia");
    // Stands in for a match that is about to start. While it is set, an invitation is dropped
    // without a word, so the friend hears nothing even after 5 seconds.
    NetworkManager::Instance()->SetIsGameStarting(true);
    WaitUntilGone("invitation", 1s);
    InviteMe(bardia, number);
    RunFor(5s);
    EXPECT_FALSE(IsShown("invitation"));
    EXPECT_EQ(AnswersHeard(bardia), 0);
}

TEST_F(Invitations, AtTheTableAnInvitationIsDeclinedAtOnce) {
    SignIn();
    standin::Peer& bardia = NewFriend("Bardia");
    const int number = HostAt(bardia);
    SitDownToPractise(*this);
    // Sitting down leaves the player at a table; with the starting flag still set the invitation
    // would be dropped silently, as in the test above, and not declined.
    NetworkManager::Instance()->SetIsGameStarting(false);
    InviteMe(bardia, number);
    EXPECT_EQ(AnswerTo(bardia).GetString("cmd"), "DeclineFriendGameInvite");
    EXPECT_FALSE(PopUp().IsShowing());
}

// Only the pop-up's accept opens the friend-table screen, and never over a match.
TEST_F(Invitations, TheServerOpensTheFriendTablesOutsideAMatchOnly) {
    SignIn();
    // The table's data holds only its number, 12, and nothing about a host, so there is nobody to
    // show in a pop-up.
    Server().Send(
        id, "BuddyServerRequest",
        {{"cmd", "InviteFriendToFriendGame"}, {"playerIndex", 1}, {"friend_match_dto", DataObject{{"room_id", 12}}}});
    RunFor(1s);
    EXPECT_FALSE(PopUp().IsShowing()) << "a table without its host";
    // A watcher leaves the watched table first.
    WatchTable(*this, Server().GetMatches().OpenBotsTable());
    // Noted before the scene changes, because the room has to be looked up on the server after the
    // player has left it.
    const int watched = Statics->_spectatorRoomId;
    Server().Send(id, "BuddyServerRequest", {{"cmd", "OpenFriendGameScene"}});
    WaitForScene(SceneNames::FriendGame);
    RunUntil(
        [&] {
            const standin::Room* room = Server().GetRooms().Find(watched);
            // A room that has closed counts as left, just like one whose members no longer include
            // the player.
            return !room || std::ranges::find(room->members, id) == room->members.end();
        },
        5s);
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    WaitForScene(SceneNames::MainMenu);
    SitDownToPractise(*this);
    // The same message that opened the screen for a watcher must do nothing while the player is in
    // a match.
    Server().Send(id, "BuddyServerRequest", {{"cmd", "OpenFriendGameScene"}});
    RunFor(2s);
    EXPECT_EQ(CustomSceneManager::GetActiveScene(), SceneNames::GamePlay);
}

TEST(InvitationCountdown, FillsFromOneToNothingAndIsFiniteWithoutTime) {
    EXPECT_FLOAT_EQ(CountdownFill(0s, 4s), 1);
    // One of 4 seconds gone leaves 1 - 1/4 = 0.75. Past the end the fill stays at 0 and does not
    // turn negative, and a total of 0 gives 0 where a plain division 0/0 would not be a number.
    EXPECT_FLOAT_EQ(CountdownFill(1s, 4s), 0.75f);
    EXPECT_FLOAT_EQ(CountdownFill(5s, 4s), 0);
    EXPECT_FLOAT_EQ(CountdownFill(0s, 0s), 0);
    EXPECT_FLOAT_EQ(CountdownFill(0.02s, 0s), 0);
}

// A friend who accepted and was then removed from the table may be invited again.
TEST_F(Invitations, AFriendRemovedAfterAcceptingMayBeInvitedAgain) {
    SignIn();
    standin::Peer& bardia = InvitationListWith("Bardia");
    Tap(Row("Bardia")->Find("invite"));
    const int number = AnswerTo(bardia).GetObject("friend_match_dto").GetInt("room_id");
    AcceptAndSit(bardia, number);
    RunUntil([&] { return StateOf("Bardia") == "Accepted"; }, 5s);
    // Closes the invitation list, since the button that removes a player is on the table panel
    // beneath it.
    PressBack();
    RunUntil([&] { return TextOf("Player2/name") == "Bardia"; }, 10s);
    Tap("Player2/kick");
    // The seat has to be free again before its invite button can be used.
    RunUntil([&] { return TextOf("Player2/name") != "Bardia"; }, 10s);
    Tap("Player2/invite");
    WaitFor("inviteDialog");
    // The earlier yes must be forgotten with the removal; a row still saying Accepted would offer
    // no button.
    EXPECT_EQ(StateOf("Bardia"), "invite");
}

}  // namespace
}  // namespace korvel
