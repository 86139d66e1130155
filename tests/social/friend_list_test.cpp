// The friends screen on the whole client: its tabs and rows, and the search by id and by name, a page at a time,
// against a server whose answers each test writes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "engine/application.h"
#include "engine/virtual_list.h"
#include "engine/widgets.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;
using testing::ElementsAre;

DataObject Player(int id, std::string name) {
    return {{"id", id}, {"name", std::move(name)}, {"avatarCode", 2}, {"level", 5}, {"score", 900}, {"isVip", 0}};
}

// Name and id share the index: Page(0, 25) runs from "Sara 0" with id 1000 to "Sara 24" with id
// 1024, so a test can tell from a row which id its request must carry.
DataArray Page(int first, int count) {
    DataArray players;
    for (int i = first; i < first + count; ++i) players.emplace_back(Player(1000 + i, "Sara " + std::to_string(i)));
    return players;
}

// Opens the screen and reads its lists as the player sees them.
class FriendScreen : public testing::Test, protected Game {
protected:
    void Open() {
        TapWhenShown("friends");
        WaitForScene(SceneNames::FriendList);
        RunFor(0.5s);
    }

    // Waits first because the widget may not take touches yet while a scene is still coming up.
    void TapWhenShown(std::string_view widget) {
        RunUntil([&] { return CanTouch(widget); }, 10s);
        Tap(widget);
    }

    // Serves both kinds of search, by whichever mode was chosen before. The half second is enough
    // for an answer given at once; for a slower one use WaitForNames.
    void SearchFor(std::string_view text) {
        Type("searchUserField", text);
        Tap("searchButton");
        RunFor(0.5s);
    }

    // The rows on show, from the top.
    std::vector<Ref<Node>> Rows(std::string_view list) {
        std::vector<Ref<Node>> rows;
        const VirtualList view = Find(list);
        // The window includes its last index. Indices with no bound row are skipped, so a position
        // in the result is not an index into the whole list.
        for (int index = view.Window().first; index <= view.Window().last; ++index) {
            if (const Ref<Node> row = view.BoundRow(index)) rows.push_back(row);
        }
        return rows;
    }

    std::vector<std::string> Names(std::string_view list) {
        std::vector<std::string> names;
        for (const Ref<Node>& row : Rows(list)) {
            // A loading row stands for players still to come, so it is reported by a marker and
            // its name is not read.
            names.push_back(row->Find("loading")->IsActive() ? "(loading)" : AsRead(Text(row->Find("name")).GetText()));
        }
        return names;
    }

    void WaitForNames(std::string_view list, const std::vector<std::string>& names) {
        // The whole list must match: one row too many, or a loading row, keeps the wait going
        // until it times out.
        RunUntil([&] { return IsShown(list) && Names(list) == names; }, 20s);
    }

    // One toast waits for the one before.
    void ExpectToast(std::string_view key, const FormatArgs& args = {}) {
        const std::string text = GetLocalizedString(key, LocalizeTableName::toast_message, args);
        RunUntil([&] { return ShowsText(text); }, 5s);
        // Waiting for the toast to go also keeps a later check for the same text from being met by
        // this one.
        RunUntil([&] { return !ShowsText(text); }, 10s);
    }
};

class FriendList : public FriendScreen {
protected:
    FriendList() {
        // These settings travel with the login, so they are in place before the sign-up. A test
        // that changes one afterwards has to restart the client.
        DataObject& settings = Server().GetCatalogue().loginData;
        settings.Put("isFriendListActive", 1).Put("minLevelUsingFriendList", 0).Put("maxSuggestFriendsCount", 5);
        settings.Put("SearchingFriendsByNameIsActive", true).Put("MaxPlayerCountInFriendSearch", 50);
        SignUpAsRegular(*this);
        Server().On("BuddyServerRequest", [this](const standin::Request& request) {
            asked.push_back(request.params);
            // With no `answer` set, the request is still recorded but gets no reply.
            if (answer) answer(request);
        });
    }

    std::vector<DataObject> asked;
    std::function<void(const standin::Request&)> answer;
    // A request kept back here can be answered later, which lets a test look at the screen while
    // the client is still waiting.
    std::optional<standin::Request> pending;
};

TEST_F(FriendList, ListsTheFriendsWithTheirStatesAndClearsTheirMark) {
    // The two friends carry the edge cases: a name with markup, an avatar code of 99, and an
    // offline friend whose state and room code still speak of a game.
    Wire().Forge(
        {{"t", "buddyList"},
         {"buddies", DataArray{DataObject{{"name", "11"},
                                          {"isOnline", true},
                                          {"state", "inGame"},
                                          {"variables", DataObject{{"$Name", "<b>Nima</b>"},
                                                                   {"$AvatarCode", 99},
                                                                   {"spectator_room_code", 12}}}},
                               DataObject{{"name", "12"},
                                          {"isOnline", false},
                                          {"state", "inGame"},
                                          {"variables", DataObject{{"$Name", "Mina"}, {"spectator_room_code", 9}}}}}},
         {"variables", DataObject{}}});
    RunFor(0.2s);
    // Set before the screen opens, so that there is a mark for the tab to clear, both on the badge
    // and in the stored count.
    Prefs().SetInt("newBuddiesCount", 1);
    Open();
    EXPECT_TRUE(IsShown("newBuddiesBadge"));
    Tap("friendsTab");
    EXPECT_FALSE(IsShown("newBuddiesBadge"));
    EXPECT_EQ(Prefs().GetInt("newBuddiesCount"), 0);

    const auto rows = Rows("myBuddyList");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(AsRead(Text(rows[0]->Find("name")).GetText()), "<b>Nima</b>") << "a name as typed";
    EXPECT_EQ(Image(rows[0]->Find("avatar")).GetSprite().Name(), "avatars/0") << "an avatar that does not exist";
    EXPECT_TRUE(rows[0]->Find("watch")->IsActive());
    EXPECT_EQ(Image(rows[0]->Find("status")).GetSprite().Name(), "buddies/in_game");
    // Being offline outweighs the rest: friend 12 is still "inGame" with room 9, yet gets no watch
    // button and the offline picture.
    EXPECT_FALSE(rows[1]->Find("watch")->IsActive()) << "offline";
    EXPECT_EQ(Image(rows[1]->Find("status")).GetSprite().Name(), "buddies/offline");

    Tap(rows[1]->Find("remove"));
    Tap("removeDialog/yes");
    RunFor(0.2s);
    // One request in all: opening the screen and changing tabs asked for nothing through this
    // command, and the removal went out after the "yes".
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ToJson(), R"({"targetBuddyPlayerID":12,"cmd":"removeBuddy"})");
}

TEST_F(FriendList, SearchesByIdWithoutTheSpacesAroundIt) {
    answer = [](const standin::Request& request) {
        if (request.params.GetString("cmd") != "SearchPlayerInfoById") return;
        if (request.params.GetInt("targetBuddyPlayerID") == 777) {
            request.Reply({{"cmd", "SearchPlayerInfoById"}, {"player", Player(777, "Reza")}});
        } else {
            // A reply without a "player" is how an unknown id is told; the search for 778 at the
            // end takes this path.
            request.Reply({{"cmd", "SearchPlayerInfoById"}});
        }
    };
    Open();
    Tap("findFriendsTab");
    // Ten nines exceed 2147483647, the largest 32-bit signed integer. The client turns the id down
    // itself, as the count of requests further down confirms.
    SearchFor("9999999999");
    ExpectToast("toast_entered_player_id_invalid_string_value");
    EXPECT_FALSE(IsShown("searching"));

    SearchFor("  777 ");
    EXPECT_THAT(Names("searchedBuddyList"), ElementsAre("Reza"));
    EXPECT_EQ(asked.back().ToJson(), R"({"targetBuddyPlayerID":777,"cmd":"SearchPlayerInfoById"})");
    SearchFor("777");
    ExpectToast("toast_change_entered_player_id_or_name_string_value", {true});
    // Still the one request for 777: neither the oversized id before it nor the repeated search
    // after it reached the server.
    EXPECT_EQ(asked.size(), 1u);

    Tap(Rows("searchedBuddyList").at(0)->Find("add"));
    RunFor(0.2s);
    EXPECT_EQ(asked.back().ToJson(), R"({"targetBuddyPlayerID":777,"cmd":"addBuddyRequest"})");
    EXPECT_FALSE(IsShown("searchedBuddyList")) << "a search by id ends with its request";

    SearchFor("778");
    ExpectToast("toast_player_with_entered_id_not_found_string_value");
}

TEST_F(FriendList, FetchesTheNamesAPageAtATimeUpToTheLimit) {
    answer = [](const standin::Request& request) {
        const int start = request.params.GetInt("startIndex");
        DataObject reply{{"cmd", "SearchPlayersInfoByName"}, {"players", start == 0 ? Page(0, 25) : DataArray{}}};
        // This flag is what makes the client ask for another page; a reply without it ends the
        // paging.
        if (start == 0) reply.Put("isMoreResult", true);
        request.Reply(reply);
    };
    Open();
    Tap("findFriendsTab");
    Tap("searchByName");
    SearchFor("sara");
    EXPECT_EQ(Names("searchedBuddyList").front(), "Sara 0");

    // Reaching the end asks for the next page, and a loading row shows until it comes.
    answer = [this](const standin::Request& request) { pending = request; };
    VirtualList(Find("searchedBuddyList")).SetVerticalNormalizedPosition(0);
    RunFor(0.5s);
    ASSERT_EQ(asked.size(), 2u);
    // The next page starts at the number of players already received: 0 + 25 = 25.
    EXPECT_EQ(asked[1].ToJson(), R"({"name":"sara","startIndex":25,"cmd":"SearchPlayersInfoByName"})");
    EXPECT_EQ(Names("searchedBuddyList").back(), "(loading)");

    // An empty later page takes the loading row with it.
    pending->Reply({{"cmd", "SearchPlayersInfoByName"}, {"players", DataArray{}}});
    RunFor(0.5s);
    EXPECT_EQ(Names("searchedBuddyList").back(), "Sara 24");
    EXPECT_FALSE(IsShown("searching"));
    RunFor(1s);
    // With 25 of the 50 allowed players fetched, the limit is not what stops the paging here; the
    // last reply simply carried no "isMoreResult".
    EXPECT_EQ(asked.size(), 2u) << "no page beyond the one that said there were no more";

    // Adding one of several results takes only its row.
    Tap(Rows("searchedBuddyList").back()->Find("add"));
    RunFor(0.2s);
    // The last row is "Sara 24", so its id is 1000 + 24 = 1024. Once it goes, "Sara 23" is last.
    EXPECT_EQ(asked.back().GetInt("targetBuddyPlayerID"), 1024);
    EXPECT_EQ(Names("searchedBuddyList").back(), "Sara 23");
}

TEST_F(FriendList, EndsTheWaitOnAFailedSearchAndUnderALimitOfNone) {
    answer = [](const standin::Request& request) {
        // Echoing the command lets one answer fail both the search by id and the search by name.
        request.Reply({{"cmd", request.params.GetString("cmd")}, {"hasError", true}});
    };
    Open();
    Tap("findFriendsTab");
    SearchFor("31");
    EXPECT_FALSE(IsShown("searching"));

    Tap("searchByName");
    SearchFor("sara");
    EXPECT_FALSE(IsShown("searching"));

    Server().GetCatalogue().loginData.Put("MaxPlayerCountInFriendSearch", 0);
    // The new limit reaches the client with its next login. The account already exists, so loading
    // is finished without another sign-up.
    Restart();
    FinishLoading(*this);
    Open();
    Tap("findFriendsTab");
    Tap("searchByName");
    SearchFor("sara");
    ExpectToast("toast_no_more_information_available_string_value");
    EXPECT_FALSE(IsShown("searching"));
}

TEST_F(FriendList, AnAnswerAfterTheScreenClosedGoesNowhere) {
    answer = [this](const standin::Request& request) { pending = request; };
    Open();
    Tap("findFriendsTab");
    SearchFor("31");
    // Stops here if no request was held, since `pending` is dereferenced below.
    ASSERT_TRUE(pending);
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    pending->Reply({{"cmd", "SearchPlayerInfoById"}, {"player", Player(31, "Late")}});
    // Nothing is checked after this: the test passes if the client lives through the late reply,
    // and the second gives that reply time to arrive.
    RunFor(1s);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Two players on two devices, each on the stand-in's own answers.
class Befriending : public FriendScreen {
protected:
    // Closes the running client before launching on the other device, so one player at a time is
    // connected. Returns the new player's id.
    int SignUpAs(const std::string& device, const std::string& name) {
        Close();
        Launch(device);
        return SignUpAsRegular(*this, [&](standin::Account& account) {
            account.name = name;
            account.level = 2;
        });
    }

    // For a device that has signed up before: it finishes loading and expects the account to be
    // there.
    void SwitchTo(const std::string& device) {
        Close();
        Launch(device);
        FinishLoading(*this);
    }

    // Needs a search under way whose sole result is this player, as WaitForNames compares the
    // whole list.
    void AddFirstResult(std::string_view name) {
        WaitForNames("searchedBuddyList", {std::string(name)});
        Tap(Rows("searchedBuddyList").front()->Find("add"));
        ExpectToast("toast_friend_request_sent_string_value");
    }

    // Starts from the main menu and ends on the friends tab, having looked at both the requests
    // and the friends. The player must have no other request waiting and no other friend, or the
    // exact lists will not match.
    void AcceptTheRequestOf(std::string_view name) {
        Open();
        WaitForNames("tempBuddyList", {std::string(name)});
        Tap(Rows("tempBuddyList").front()->Find("accept"));
        ExpectToast("toast_player_accepted_friend_request_string_value");
        Tap("friendsTab");
        WaitForNames("myBuddyList", {std::string(name)});
    }
};

TEST_F(Befriending, TwoPlayersBecomeFriendsByNameAndAgainById) {
    // Sara's id is kept for the second half, where Bardia searches by it.
    const int sara = SignUpAs("phone", "Sara");
    SignUpAs("tablet", "Bardia");

    SwitchTo("phone");
    Open();
    Tap("findFriendsTab");
    Tap("searchByName");
    // Part of the name in lower case is enough to find "Bardia".
    SearchFor("bard");
    AddFirstResult("Bardia");

    SwitchTo("tablet");
    // The mark shows on the main menu's button, before the screen has been opened.
    EXPECT_TRUE(IsShown("friends/newBuddiesBadge"));
    AcceptTheRequestOf("Sara");
    // Sara's client was closed by the switch of devices, so her new friend sees her offline.
    EXPECT_EQ(Image(Rows("myBuddyList").front()->Find("status")).GetSprite().Name(), "buddies/offline");

    // Bardia takes it back, and asks again by Sara's id.
    Tap(Rows("myBuddyList").front()->Find("remove"));
    Tap("removeDialog/yes");
    ExpectToast("toast_player_removed_from_friends_list_string_value");
    // The toast and the emptied list are awaited apart, and the row must be gone before the next
    // search begins.
    RunUntil([&] { return Rows("myBuddyList").empty(); }, 10s);
    Tap("findFriendsTab");
    SearchFor(std::to_string(sara));
    AddFirstResult("Sara");

    SwitchTo("phone");
    AcceptTheRequestOf("Bardia");
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    EXPECT_FALSE(IsShown("friends/newBuddiesBadge")) << "both tabs seen";
}

TEST_F(Befriending, AResidentPlayerAcceptsARequestAfterAWhile) {
    SignUpAs("phone", "Sara");
    Open();
    Tap("findFriendsTab");
    Tap("searchByName");
    SearchFor("golnar");
    AddFirstResult("Golnar");
    Tap("friendsTab");
    WaitForNames("myBuddyList", {"Golnar"});
    EXPECT_EQ(Image(Rows("myBuddyList").front()->Find("status")).GetSprite().Name(), "buddies/online");
}

}  // namespace
}  // namespace korvel
