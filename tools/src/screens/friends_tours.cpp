// The friends screen: requests, players to befriend, search results and friends.
#include "core/scene_names.h"
#include "screens/tour.h"

namespace korvel {
namespace {

using realtime::DataArray;
using realtime::DataObject;

// Builds one entry of the forged buddy list. The entry's own "name" holds the id, while the name
// that people read goes into the "$Name" variable. Level and score follow from the avatar, so
// avatar 2 gives level 5 and score 1700, and a changed avatar changes three values in the picture.
DataObject Buddy(std::string id, std::string name, int avatar, bool online, std::string state, bool temp,
                 DataObject more = {}) {
    DataObject variables{
        {"$Name", std::move(name)}, {"$AvatarCode", avatar}, {"$Level", 3 + avatar}, {"$Score", 850 * avatar}};
    // Adds the variables that a single buddy needs, such as the spectator room code of 5101.
    variables.Merge(more);
    return {{"name", std::move(id)}, {"isOnline", online},        {"isTemp", temp},
            {"isBlocked", false},    {"state", std::move(state)}, {"variables", std::move(variables)}};
}

// A search result is a flat object, unlike a buddy, and carries VIP as 1 or 0. Level and score
// come from the id, so that rows differ yet stay the same from run to run: id 6100 gives level 2 +
// 7 = 9 and score 244000 % 7000 = 6000.
DataObject Player(int id, std::string name, int avatar, bool vip) {
    return {{"id", id},
            {"name", std::move(name)},
            {"avatarCode", avatar},
            {"level", 2 + id % 9},
            {"score", 40 * id % 7000},
            {"isVip", vip ? 1 : 0}};
}

TEST_F(Tour, FriendList) {
    // The login data is set before the arrival, since the client gets it as it logs in.
    Server().GetCatalogue().loginData.Put("isFriendListActive", 1).Put("minLevelUsingFriendList", 0);
    Server().GetCatalogue().loginData.Put("SearchingFriendsByNameIsActive", true).Put("maxSuggestFriendsCount", 10);
    ArriveAsRegular();
    const std::string longName =
        InLanguage("شهرزاد قصه‌گوی شب‌های دراز", "Scheherazade of the Thousand Nights");
    // Eight lasting buddies and two temporary ones, mixing online, offline and in-game states,
    // with the long name in both groups to strain the layout.
    Wire().Forge({{"t", "buddyList"},
                  {"buddies", DataArray{Buddy("5101", InLanguage("نیما", "Nima"), 2, true, "inGame", false,
                                              {{"spectator_room_code", 77}, {"$IsVIP", true}}),
                                        Buddy("5102", longName, 9, true, "available", false),
                                        Buddy("5103", InLanguage("مینا", "Mina"), 4, false, "offline", false),
                                        Buddy("5104", InLanguage("رضا", "Reza"), 7, true, "inGame", false),
                                        Buddy("5105", InLanguage("پریسا رضایی", "Parisa Rezaei"), 12, true, "available",
                                              false, {{"$IsVIP", true}}),
                                        Buddy("5106", InLanguage("بهرام", "Bahram"), 1, false, "offline", false),
                                        Buddy("5107", InLanguage("نگار", "Negar"), 20, true, "inGame", false),
                                        Buddy("5108", InLanguage("مهرداد", "Mehrdad"), 15, false, "offline", false),
                                        Buddy("5201", InLanguage("کاوه", "Kaveh"), 11, true, "available", true),
                                        Buddy("5202", longName, 14, false, "offline", true)}},
                  {"variables", DataObject{}}});
    RunFor(0.5s);
    Picture(SceneNames::MainMenu, "friends");

    // Must stand before the search button is tapped. Other commands under this request name get no
    // reply from here.
    Server().On("BuddyServerRequest", [](const standin::Request& request) {
        if (request.params.GetString("cmd") != "SearchPlayersInfoByName") return;
        DataArray players;
        // Ids 6100 to 6105 with avatars 0 to 15 in steps of three; the third player is the VIP.
        for (int i = 0; i < 6; ++i)
            players.emplace_back(Player(6100 + i, InLanguage("سارا ", "Sara ") + std::to_string(i + 1), i * 3, i == 2));
        request.Reply({{"cmd", "SearchPlayersInfoByName"}, {"players", players}});
    });
    TapWhenReady("friends");
    Picture(SceneNames::FriendList, "requests");
    Tap("friendsTab");
    Picture(SceneNames::FriendList, "friends");
    // The row is reached through the list's first child, so the forged buddies must have made
    // their rows by now.
    Tap(Find("myBuddyList")->Find("origin")->Children().front()->Find("remove"));
    Picture("removeDialog");
    Tap("removeDialog/no");

    Tap("findFriendsTab");
    Picture(SceneNames::FriendList, "find-empty");
    Tap("searchByName");
    // The typed text does not choose the results: the handler above answers with the same six
    // players whatever is searched.
    Type("searchUserField", "sara");
    Tap("searchButton");
    Picture(SceneNames::FriendList, "find-results");
}

}  // namespace
}  // namespace korvel
