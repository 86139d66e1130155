// The buddy list as the server sends it: the lists, their order, the unseen counts, the suggestions, the invitations'
// states and the friend commands' answers, on the whole client.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/application.h"
#include "social/buddies/buddy_list_api.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The defaults describe an accepted friend who is online, so a test names just what differs.
// Designated initializers must follow the order of the fields here, so moving a field breaks the
// lists that the tests write.
struct Friend {
    std::string name;
    bool isTemp = false;
    bool isOnline = true;
    std::string state = "available";
    DataObject variables;
};

Friend Accepted(std::string name) {
    return {.name = std::move(name)};
}

// A request not yet accepted travels as an ordinary buddy whose isTemp is true; that flag alone
// sets it apart from Accepted.
Friend Pending(std::string name) {
    return {.name = std::move(name), .isTemp = true};
}

// Builds the buddy as it stands in the server's frames. The test's own variables are merged after
// the common ones, which is how a spectator_room_code gets in beside the name and score.
DataObject BuddyOf(const Friend& buddy) {
    DataObject variables{{"$Name", "Player " + buddy.name}, {"$AvatarCode", 3}, {"$Level", 4}, {"$Score", 120}};
    variables.Merge(buddy.variables);
    return {{"name", buddy.name}, {"isOnline", buddy.isOnline}, {"isTemp", buddy.isTemp},
            {"isBlocked", false}, {"state", buddy.state},       {"variables", variables}};
}

class BuddyList : public testing::Test, protected Game {
protected:
    // The settings go into the catalogue before the sign-up, because the client gets them with its
    // login. The observer comes after it, so `sent` starts without anything that the login itself
    // asked for.
    BuddyList() {
        DataObject& settings = Server().GetCatalogue().loginData;
        settings.Put("isFriendListActive", 1).Put("minLevelUsingFriendList", 0).Put("maxSuggestFriendsCount", 3);
        settings.Put("timeOutInviteToFriendGame", 20);
        id = SignUpAsRegular(*this);
        Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction == standin::Direction::ToServer && message.command == "BuddyServerRequest") {
                sent.push_back(message.params);
            }
        };
    }

    static BuddyListAPI& Buddies() { return *BuddyListAPI::Instance(); }

    // The whole list, as after a login.
    void SendList(const std::vector<Friend>& buddies) {
        // The forged frame replaces a server's answer, so a test decides the list to the last
        // field. The short run afterwards lets the client take the frame in before anything is
        // checked.
        DataArray list;
        for (const Friend& buddy : buddies) list.emplace_back(BuddyOf(buddy));
        Wire().Forge({{"t", "buddyList"}, {"buddies", list}, {"variables", DataObject{}}});
        RunFor(0.2s);
    }

    // Brings one more buddy on top of the list already held, where SendList hands over a whole new
    // one.
    void Add(const Friend& buddy) {
        Wire().Forge({{"t", "buddyAdd"}, {"buddy", BuddyOf(buddy)}});
        RunFor(0.2s);
    }

    // Reads the names by index, as a list on the screen would, so the result also shows the order.
    std::vector<std::string> MyBuddies() {
        std::vector<std::string> names;
        for (int i = 0; i < Buddies().GetListItemCount(BuddyListType::MyBuddies); ++i) {
            names.push_back(Buddies().GetMyBuddy(i)->name);
        }
        return names;
    }

    static DataObject Player(int playerId) { return {{"id", playerId}, {"name", "P"}, {"level", 2}, {"isVip", 0}}; }

    std::vector<int> Suggested() {
        std::vector<int> ids;
        for (int i = 0; i < Buddies().GetListItemCount(BuddyListType::SuggestedBuddy); ++i) {
            ids.push_back(Buddies().GetSuggestedBuddy(i).GetInt("id"));
        }
        return ids;
    }

    // Waits for the toast to appear and then to go. Without the second wait a toast still on the
    // screen could stand in the way of the next one expected.
    void ExpectToast(std::string_view key) {
        const std::string text = GetLocalizedString(key, LocalizeTableName::toast_message);
        RunUntil([&] { return ShowsText(text); }, 5s);
        RunUntil([&] { return !ShowsText(text); }, 10s);
    }

    int id = 0;
    // The parameters of each buddy request that the client sent since the fixture was built,
    // oldest first.
    std::vector<DataObject> sent;
};

TEST_F(BuddyList, CountsOnlyTheFriendsThatThePlayerHasNotSeen) {
    EXPECT_FALSE(Buddies().PlayerContainsInBuddies(11)) << "before the first list";
    EXPECT_EQ(Buddies().GetListItemCount(BuddyListType::MyBuddies), 0);

    // As on a fresh install, whose first list holds them.
    Prefs().DeleteKey("myBuddyIDs");
    // With no stored ids to compare with, the three friends are taken as known: they are stored,
    // and none counts as new. The request from 21 is not stored with them, but counts as unseen at
    // once.
    SendList({Accepted("11"), Accepted("12"), Accepted("13"), Pending("21")});
    EXPECT_EQ(Prefs().GetString("myBuddyIDs"), "11,12,13");
    EXPECT_EQ(BuddyListAPI::NewBuddiesCount(), 0) << "nothing is new on the very first list";
    EXPECT_EQ(BuddyListAPI::NewTempBuddiesCount(), 1);
    EXPECT_TRUE(Buddies().PlayerContainsInTempBuddies(21));
    EXPECT_FALSE(Buddies().PlayerContainsInMyBuddies(21));

    // 14 is not among the stored 11, 12 and 13, so it is the first new friend.
    Add(Accepted("14"));
    EXPECT_EQ(BuddyListAPI::NewBuddiesCount(), 1);
    // The next rebuild finds nothing fresh and stores the list of unseen names empty; the friend stays unseen.
    Add(Pending("22"));
    EXPECT_EQ(BuddyListAPI::NewTempBuddiesCount(), 2) << "two requests while the player stayed away";
    // The count adds up over rebuilds: 14 is still unseen when 15 comes, which makes two.
    Add(Accepted("15"));
    EXPECT_EQ(BuddyListAPI::NewBuddiesCount(), 2);

    // A request that the player accepted was pending, and is no new friend.
    SendList({Accepted("11"), Accepted("12"), Accepted("13"), Accepted("14"), Accepted("15"), Accepted("21"),
              Pending("22")});
    EXPECT_EQ(BuddyListAPI::NewBuddiesCount(), 2);
    EXPECT_EQ(BuddyListAPI::NewTempBuddiesCount(), 2);

    // An empty list takes the unseen friends and requests with it, so no count outlives the
    // buddies it was made of.
    SendList({});
    EXPECT_EQ(BuddyListAPI::NewBuddiesCount(), 0);
    EXPECT_EQ(BuddyListAPI::NewTempBuddiesCount(), 0);
}

TEST_F(BuddyList, ListsOnlineFriendsFirstAndThoseAtWatchableTablesFirstAmongThem) {
    // 42 is online with a room code and leads. 10 precedes 9 because the text "1" sorts before
    // "9". Among those offline, 8 comes before 30 though "3" sorts before "8", since its room code
    // counts there too. The pending 50 is no friend yet and is missing.
    SendList({{.name = "9"},
              {.name = "30", .isOnline = false},
              {.name = "10"},
              {.name = "42", .state = "inGame", .variables = {{"spectator_room_code", 7}}},
              {.name = "8", .isOnline = false, .variables = {{"spectator_room_code", 12}}},
              {.name = "friend"},
              {.name = "50", .isTemp = true}});
    EXPECT_THAT(MyBuddies(), ElementsAre("42", "10", "9", "8", "30"))
        << "ids sort as text; a name that is none is left out";
    EXPECT_TRUE(Buddies().IsThereAnyBuddyOnSpectatorLive());
}

TEST_F(BuddyList, KeepsTheLatestSuggestionsOfPlayersWhoAreNoBuddies) {
    // The limit is three. The second 31 is a duplicate and does not renew its place: the list is
    // still 31, 32, 33 when 34 arrives and pushes out 31, the oldest. Had 31 moved to the end, 32
    // would have gone instead.
    for (const int player : {31, 32, 33, 31, 34}) Buddies().AddNewSuggestBuddies(Player(player));
    EXPECT_THAT(Suggested(), ElementsAre(32, 33, 34));

    // An accepted friend and a pending one both leave the suggestions. They stand side by side on
    // purpose of the check: a removal that skips the entry after an erased one would leave 33.
    SendList({Accepted("32"), Pending("33")});
    EXPECT_THAT(Suggested(), ElementsAre(34)) << "two neighbours who became buddies";
    // The removal hands back the entry it took out, and nothing when the id is no longer there.
    EXPECT_EQ(Buddies().RemoveBuddyFromSuggestionList(34)->GetInt("id"), 34);
    EXPECT_FALSE(Buddies().RemoveBuddyFromSuggestionList(34));

    // JSON cut off in the middle counts as no suggestions, and the update writes a valid empty
    // list back over it.
    Prefs().SetString("SuggestUsers", "[{\"id\":");
    Buddies().InitialOrUpdateSuggestedBuddies(false);
    EXPECT_THAT(Suggested(), ElementsAre());
    EXPECT_EQ(Prefs().GetString("SuggestUsers"), "[]");
}

TEST_F(BuddyList, SuggestsThePeopleMetAtATableWhoAreNoBotsNorBuddies) {
    SendList({Accepted("4343")});
    // Seats 2 and 3 of the match become people before the client sees the frame; other frames pass
    // unchanged. 4343 is already a buddy from the list sent before, so only 4242 is left to
    // suggest.
    Wire().tamper = [](DataObject& frame) {
        if (frame.GetString("cmd") != "findMatch") return true;
        DataObject seating = frame.GetObject("params");
        seating.Put("playerIsNpc2", false).Put("playerDbId2", 4242).Put("playerName2", "Roya");
        seating.Put("playerIsNpc3", false).Put("playerDbId3", 4343);
        frame.Put("params", seating);
        return true;
    };
    SitDownToPractise(*this);
    EXPECT_THAT(Suggested(), ElementsAre(4242));
    EXPECT_EQ(Buddies().GetSuggestedBuddy(0).GetString("name"), "Roya");
}

TEST_F(BuddyList, AnInvitedFriendMayBeInvitedAgainAfterADeclineOrTheTimeOut) {
    Server().On("BuddyServerRequest", [](const standin::Request&) {});  // No answer but the test's.
    const auto sentState = [&](int friendId) { return Buddies().InviteState(friendId).GetBool("isInviteSended"); };
    Buddies().SendInviteBuddyToFriendGame(11, 400);
    Buddies().SendInviteBuddyToFriendGame(12, 400);
    RunFor(0.5s);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].ToJson(), R"({"frontUserId":11,"roomId":400,"cmd":"InviteFriendToFriendGame"})");
    EXPECT_TRUE(sentState(11));

    Server().Send(id, "BuddyServerRequest",
                  {{"cmd", "AcceptFriendGameInvite"}, {"userId", 11}, {"isInviteAccepted", true}});
    RunFor(0.5s);
    EXPECT_TRUE(Buddies().InviteState(11).GetBool("isInviteAccepted"));
    // The time-out is 20 seconds and both invitations are now about 21 seconds old. The one to 12
    // has lapsed, while the accepted one to 11 stands.
    RunFor(20s);
    EXPECT_TRUE(sentState(11)) << "an answer ends the time-out";
    EXPECT_FALSE(sentState(12));

    Buddies().SendInviteBuddyToFriendGame(12, 400);
    // The decline comes well within the new time-out, so the state falls back because of the
    // answer and not the clock.
    Server().Send(id, "BuddyServerRequest", {{"cmd", "declineFriendGameInvite"}, {"userId", 12}});
    RunFor(0.5s);
    EXPECT_FALSE(sentState(12));
    // Forgets the invitations altogether: even the accepted one to 11 has no state left.
    Buddies().ReNewInvtedBuddyToFriendGamesStatus();
    EXPECT_TRUE(Buddies().InviteState(11).empty());
}

TEST_F(BuddyList, TellsHowEachFriendCommandEnded) {
    struct Row {
        std::string cmd;
        // Empty means that the reply carries no errorCode at all, which differs from -1, the code
        // that comes with the success toasts below.
        std::optional<int> errorCode;
        std::string_view toast;
    };
    for (const auto& [cmd, errorCode, toast] : std::vector<Row>{
             {"addBuddyRequest", -1, "toast_friend_request_sent_string_value"},
             {"addBuddyRequest", 6, "toast_friend_request_already_sent_for_this_player_string_value"},
             {"addbuddyrequest", {}, "toast_cannot_request_this_player_now_string_value"},
             {"acceptBuddyRequest", 4, "toast_other_party_list_full_no_request_string_value"},
             {"removeBuddy", -1, "toast_player_removed_from_friends_list_string_value"},
             {"declineBuddyRequest", 3, "toast_cannot_reject_this_player_now_string_value"},
         }) {
        SCOPED_TRACE(cmd);
        DataObject reply{{"cmd", cmd}};
        if (errorCode) reply.Put("errorCode", *errorCode);
        Server().Send(id, "BuddyServerRequest", reply);
        ExpectToast(toast);
    }
}

TEST_F(BuddyList, MarksTheMenuForUnseenFriendsAndFriendsAtWatchableTables) {
    Server().GetCatalogue().loginData.Put("minLevelUsingFriendGame", 1);
    // The changed level reaches the client with a login, hence the restart before the menu is
    // looked at.
    Restart();
    FinishLoading(*this);
    ASSERT_TRUE(CanTouch("friends"));
    EXPECT_FALSE(IsShown("friends/newBuddiesBadge"));
    SendList({Accepted("11")});
    Add(Pending("12"));
    EXPECT_TRUE(IsShown("friends/newBuddiesBadge"));
    EXPECT_FALSE(IsShown("friends/liveFriend"));
    EXPECT_FALSE(IsShown("watch/liveFriend"));
    // Changes the variables of one buddy without a new list. The room code alone must light both
    // live marks.
    Wire().Forge({{"t", "buddyVariables"}, {"name", "11"}, {"variables", DataObject{{"spectator_room_code", 5}}}});
    RunFor(0.2s);
    EXPECT_TRUE(IsShown("friends/liveFriend"));
    EXPECT_TRUE(IsShown("watch/liveFriend"));

    Tap("watch");
    WaitForScene(SceneNames::FriendGame);
    EXPECT_THAT(Fakes().analytics.events, testing::Contains(testing::HasSubstr("click_spectator_btn_mainmenu")));
}

TEST_F(BuddyList, TheWatchButtonNeedsItsSwitchesAndTheLevel) {
    struct Case {
        bool shortcut, watching;
        int minLevel;
        bool shown;
    };
    // The first case meets all three conditions and each of the others breaks just one, so a
    // failure points to the condition that was ignored.
    for (const auto& [shortcut, watching, minLevel, shown] :
         {Case{true, true, 1, true}, Case{false, true, 1, false}, Case{true, false, 1, false},
          Case{true, true, 99, false}}) {
        Server()
            .GetCatalogue()
            .loginData.Put("SpectatorLobbyShortcutButtonIsActive", shortcut)
            .Put("SpectatorGamePlayIsActive", watching)
            .Put("minLevelUsingFriendGame", minLevel);
        Restart();
        FinishLoading(*this);
        // Three cases expect no button, and a look taken too early would pass even if the button
        // came a moment later.
        RunFor(0.5s);
        EXPECT_EQ(IsShown("watch"), shown) << shortcut << watching << minLevel;
    }
}

}  // namespace
}  // namespace korvel
