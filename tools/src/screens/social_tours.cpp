// The friend tables: the rules of a new one, the search by number, and a table with its host and a guest.
#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/feature_configs.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "screens/tour.h"

namespace korvel {
namespace {

constexpr char kConfig[] = R"({"FeatureConfigs": {
    "Standard": {"Normal": {"MinEntrance": 500, "MaxEntrance": 50000, "TicketCurrency": 0, "TargetScores": [330, 660, 990]},
                 "Korvel": {"MinEntrance": 500, "MaxEntrance": 50000, "TicketCurrency": 1, "TargetScores": [330, 660]}},
    "Joker": {"Normal": {"MinEntrance": 1000, "MaxEntrance": 80000, "TicketCurrency": 1, "TargetScores": [330, 660]},
              "Korvel": {"MinEntrance": 1000, "MaxEntrance": 80000, "TicketCurrency": 2, "TargetScores": [330]}}},
    "IsSpeedModeActive": true, "IsSilentModeActive": true, "IsShuffleModeActive": true, "IsGameModeActive": true})";

realtime::DataObject Friend(std::string id, std::string name, int avatar, std::string state) {
    return {
        {"name", std::move(id)},
        {"isOnline", state != "offline"},
        {"isTemp", false},
        {"isBlocked", false},
        {"state", std::move(state)},
        {"variables",
         realtime::DataObject{
             {"$Name", std::move(name)}, {"$AvatarCode", avatar}, {"$Level", 4 + avatar}, {"$Score", 640 * avatar}}}};
}

std::string Seat(int id, std::string_view name, int avatar, bool vip) {
    return fmt::format(R"({{"i": {}, "n": "{}", "l": 7, "a": {}, "v": {}}})", id, name, avatar, vip);
}

// The server's side of a table is played by hand, as a table of the picture's own.
TEST_F(Tour, FriendTables) {
    Server().GetCatalogue().loginData.Put("isFriendListActive", 1).Put("timeOutInviteToFriendGame", 30);
    ArriveAsRegular([this](standin::Account& account) {
        account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
    });
    const std::string longName =
        InLanguage("شهرزاد قصه‌گوی شب‌های دراز", "Scheherazade of the Thousand Nights");
    Wire().Forge({{"t", "buddyList"},
                  {"buddies", realtime::DataArray{Friend("5101", InLanguage("نیما", "Nima"), 2, "available"),
                                                  Friend("5102", longName, 9, "available"),
                                                  Friend("5103", InLanguage("رضا", "Reza"), 7, "inGame"),
                                                  Friend("5104", InLanguage("مینا", "Mina"), 4, "offline")}},
                  {"variables", realtime::DataObject{}}});
    // A friend's invitation over the menu.
    Server().Send(
        OwnAccount().id, "BuddyServerRequest",
        {{"cmd", "InviteFriendToFriendGame"},
         {"playerIndex", 2},
         {"friend_match_dto", realtime::DataObject{{"room_id", 73105},
                                                   {"entranceFee", 12500},
                                                   {"joined_players", fmt::format(R"({{"Player1": {}}})",
                                                                                  Seat(5101, longName, 9, true))}}}});
    Picture(SceneNames::MainMenu, "invitation", 3s);
    Tap("invitation/decline");
    FriendsGameConfig::Load(kConfig);
    Statics->RoundEntranceValue = 500;
    const int self = PlayerProfileManager::playerProfile->playerId;
    const std::string name = PlayerProfileManager::playerProfile->playerName;
    int roomId = 0;
    Server().On("friendMatch", [&](const standin::Request& request) {
        if (request.params.GetString("command") == "createRoom") {
            standin::Room room{.name = "FriendRoom-1", .groupId = "friend_game_lobby", .isGame = true, .maxUsers = 4};
            room.variables = {
                {"room_id", 48213},
                {"entranceFee", 2500},
                {"reward", 5000},
                {"ticket_entrance", 1},
                {"game_mode", "Joker"},
                {"shuffleMode", "Korvel"},
                {"speedMode", "Fast"},
                {"targetScore", 660},
                {"minLevelEntry", 3},
                {"joined_players",
                 fmt::format(R"({{"Player1": {}, "Player2": {}, "Player3": {{"i": 0}}, "Player4": {}}})",
                             Seat(self, name, 6, true), Seat(4711, InLanguage("نیما", "Nima Farahani"), 3, false),
                             Seat(4712, InLanguage("مینا", "Mina"), 9, true))}};
            room.members = {request.player};
            roomId = Server().GetRooms().Create(std::move(room)).id;
        } else if (request.params.GetString("command") == "startGame") {
            request.Reply({{"status", "NotReachMinPopulationToStart"}, {"minNumberPlayerToStartFriendGame", 4}});
        } else if (request.params.GetString("command") == "getRoomInfo") {
            request.Reply({{"status", "info"},
                           {"room_id", 73105},
                           {"entranceFee", 12000},
                           {"targetScore", 990},
                           {"joined_players", fmt::format(R"({{"Player1": {}}})", Seat(4711, "Nima", 3, false))}});
        }
    });

    CustomSceneManager::OpenScene(SceneNames::FriendGame);
    Picture(SceneNames::FriendGame, "join");
    Type("tableNumber", "73105");
    Tap("find");
    Picture(SceneNames::FriendGame, "found");
    Tap("createTab");
    Picture(SceneNames::FriendGame, "create");
    Tap("create");
    WaitFor("tablePanel");
    Picture(SceneNames::FriendGame, "host");
    Tap("Player3/invite");
    Server().On("BuddyServerRequest", [](const standin::Request&) {});  // the invited friend thinks it over
    Tap(Find("inviteBuddyList")->Find("origin")->Children().front()->Find("invite"));
    Picture("inviteDialog");
    PressBack();
    Tap("start");
    Picture("alarmDialog");
    Tap("alarmDialog/ok");
    Tap("remove");
    Picture("alreadyJoinDialog");
    (void)roomId;
}

}  // namespace
}  // namespace korvel
