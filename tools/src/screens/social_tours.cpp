// The friend tables: the open ones and the live ones to watch, the rules of a new one, the search by number, a table
// with its host and a guest, and the notice of a newcomer seen from the main menu.
#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/feature_configs.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "screens/tour.h"
#include "social/friend_tables/friend_game.h"
#include "social/friend_tables/friend_joined_notif.h"

namespace korvel {
namespace {

// The rules of a new table, by game mode and then by shuffle mode. The pairs differ in entrance
// range, ticket price and number of target scores, from three for the plain game to one for Joker
// with Korvel, so the create tab has something to vary.
constexpr char kConfig[] = R"({"FeatureConfigs": {
    "Standard": {"Normal": {"MinEntrance": 500, "MaxEntrance": 50000, "TicketCurrency": 0, "TargetScores": [330, 660, 990]},
                 "Korvel": {"MinEntrance": 500, "MaxEntrance": 50000, "TicketCurrency": 1, "TargetScores": [330, 660]}},
    "Joker": {"Normal": {"MinEntrance": 1000, "MaxEntrance": 80000, "TicketCurrency": 1, "TargetScores": [330, 660]},
              "Korvel": {"MinEntrance": 1000, "MaxEntrance": 80000, "TicketCurrency": 2, "TargetScores": [330]}}},
    "IsSpeedModeActive": true, "IsSilentModeActive": true, "IsShuffleModeActive": true, "IsGameModeActive": true})";

// The state is read for isOnline before it is moved into its own field; braces evaluate their
// items from left to right, so that order must stay. Level and score follow from the avatar:
// avatar 9 gives level 13 and score 5760.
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

// One seated player as JSON text. The doubled braces are fmt's way to write a single one. The name
// goes in as it is, so it must hold no quote or backslash.
std::string Seat(int id, std::string_view name, int avatar, bool vip) {
    return fmt::format(R"({{"i": {}, "n": "{}", "l": 7, "a": {}, "v": {}}})", id, name, avatar, vip);
}

// Makes the text of a whole table, with the seats numbered from Player1 to Player4. Empty seats
// are filled with id 0, so one player gives Player1 with the data and three seats of {"i": 0}.
// Players beyond the fourth are left out.
std::string Seats(const std::vector<std::string>& players) {
    std::string json;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        const std::string player = seat < players.size() ? players[seat] : R"({"i": 0})";
        // The comma goes before a seat, not after it, so the first has none and the text stays
        // valid JSON.
        json += fmt::format("{}\"Player{}\": {}", seat ? ", " : "", seat + 1, player);
    }
    return "{" + json + "}";
}

// Three open tables of others, and two live matches, one of them watched.
void ListTables(standin::Server& server, const std::function<std::string(std::string, std::string)>& inLanguage) {
    // Tables with one, two and four players, to show different numbers of free seats. One name
    // carries markup, so that the picture shows how the list draws it.
    const std::vector<std::vector<std::string>> seated = {
        {Seat(5101, inLanguage("سارا", "Sara"), 4, true)},
        {Seat(5102, inLanguage("رضا", "Reza Karimi"), 11, false), Seat(5103, inLanguage("لیلا", "Leila"), 2, false)},
        {Seat(5104, inLanguage("کاوه", "Kaveh"), 7, false), Seat(5105, "<b>Ali</b>", 15, true),
         Seat(5106, inLanguage("نگار", "Negar"), 20, false), Seat(5107, inLanguage("بهرام", "Bahram"), 1, false)},
    };
    for (std::size_t i = 0; i < seated.size(); ++i) {
        standin::Room room{.name = fmt::format("FriendRoom-{}", 10 + i),
                           .groupId = "friend_game_lobby",
                           .isGame = true,
                           .maxUsers = 4};
        // The values depend on the index, so that each row shows another mix. The second table,
        // with i = 1, has room 30211, entrance 3000, reward 6000, one ticket, Joker, silence and a
        // minimum level of 3. The seats travel as JSON text, not as a nested object.
        room.variables = {{"room_id", 30210 + static_cast<int>(i)},     {"entranceFee", 1500 * static_cast<int>(i + 1)},
                          {"reward", 3000 * static_cast<int>(i + 1)},   {"ticket_entrance", static_cast<int>(i)},
                          {"game_mode", i == 1 ? "Joker" : "Standard"}, {"shuffleMode", i == 2 ? "Korvel" : "Normal"},
                          {"speedMode", i == 0 ? "Fast" : "Normal"},    {"isTableSilent", i == 1},
                          {"minLevelEntry", 2 + static_cast<int>(i)},   {"joined_players", Seats(seated[i])}};
        server.GetRooms().Create(std::move(room));
    }
    // Both matches seat the full table of four. The first has a reward of 8000 and no spectators,
    // the second 24,000 and seven, with Joker and a target of 990. Here the table's data lies one
    // level deeper than in an open room, under tableInfo.
    for (int i = 0; i < 2; ++i) {
        realtime::DataObject table{{"entranceFee", 4000},          {"reward", i ? 24000 : 8000},
                                   {"targetScore", i ? 990 : 330}, {"game_mode", i ? "Joker" : "Standard"},
                                   {"shuffleMode", "Normal"},      {"joined_players", Seats(seated[2])}};
        standin::Room room{
            .name = fmt::format("Spectator-{}", i),
            .groupId = "spectator_room",
            .maxUsers = 20,
            .variables = {{"GameLogID", 88120 + i}, {"spectatorsCount", i ? 7 : 0}, {"tableInfo", table}}};
        server.GetRooms().Create(std::move(room));
    }
}

// The server's side of a table is played by hand, as a table of the picture's own.
TEST_F(Tour, FriendTables) {
    // Set before the arrival, as the login carries it to the client.
    Server().GetCatalogue().loginData.Put("isFriendListActive", 1).Put("timeOutInviteToFriendGame", 30);
    ArriveAsRegular([this](standin::Account& account) {
        account.endOfSubscription = static_cast<int>(Server().UnixTime()) + 7 * 86400;
    });
    const std::string longName =
        InLanguage("شهرزاد قصه‌گوی شب‌های دراز", "Scheherazade of the Thousand Nights");
    // Two friends who are free, one in a game and one offline. The invite list further down draws
    // on them, so it needs at least one who can be invited.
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
    // The invitation is turned down to clear the screen for the rest of the tour.
    Tap("invitation/decline");
    // The rules and the entrance step are set by hand, and before the screen opens, since the
    // create tab is built on them.
    FriendsGameConfig::Load(kConfig);
    Statics->RoundEntranceValue = 500;
    // The player's own id and name are taken from the client's profile, so that the table made
    // below seats this player as its host.
    const int self = PlayerProfileManager::playerProfile->playerId;
    const std::string name = PlayerProfileManager::playerProfile->playerName;
    int roomId = 0;
    // Plays the server for three commands and leaves others without a reply. It takes the locals
    // by reference, so they must live as long as requests can come in. It has to be registered
    // before the first search or creation.
    Server().On("friendMatch", [&](const standin::Request& request) {
        if (request.params.GetString("command") == "createRoom") {
            standin::Room room{.name = "FriendRoom-1", .groupId = "friend_game_lobby", .isGame = true, .maxUsers = 4};
            // The room's values are fixed and do not depend on what the create tab asks for. The
            // host sits first, two guests take the second and fourth seats, and the third is left
            // empty for the invitation that follows.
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
            // The player who asked becomes a member at once. There is no reply to createRoom: the
            // client learns of its table through the room itself.
            room.members = {request.player};
            roomId = Server().GetRooms().Create(std::move(room)).id;
        } else if (request.params.GetString("command") == "startGame") {
            // The start is refused for want of a fourth player, which brings up the alarm dialog.
            request.Reply({{"status", "NotReachMinPopulationToStart"}, {"minNumberPlayerToStartFriendGame", 4}});
        } else if (request.params.GetString("command") == "getRoomInfo") {
            // The reply describes table 73105 whatever number was asked for, so the number typed
            // into the search must stay the same as this one.
            request.Reply({{"status", "info"},
                           {"room_id", 73105},
                           {"entranceFee", 12000},
                           {"targetScore", 990},
                           {"joined_players", fmt::format(R"({{"Player1": {}}})", Seat(4711, "Nima", 3, false))}});
        }
    });

    // The rooms are made before the screen opens, so that its lists are filled when the first
    // picture is taken.
    ListTables(Server(), [](std::string persian, std::string english) {
        return InLanguage(std::move(persian), std::move(english));
    });
    CustomSceneManager::OpenScene(SceneNames::FriendGame);
    Picture(SceneNames::FriendGame, "join", 1s);
    Tap("spectatorTab");
    Picture(SceneNames::FriendGame, "watch", 1s);
    Tap("joinTab");
    Type("tableNumber", "73105");
    Tap("find");
    Picture(SceneNames::FriendGame, "found");
    Tap("createTab");
    Picture(SceneNames::FriendGame, "create");
    Tap("create");
    // The panel comes when the room has been made, so it is waited for before the host's picture.
    WaitFor("tablePanel");
    Picture(SceneNames::FriendGame, "host");
    // The third seat is the empty one, and so the one with an invite button.
    Tap("Player3/invite");
    Server().On("BuddyServerRequest", [](const standin::Request&) {});  // the invited friend thinks it over
    // The first friend in the list is invited, through the list's first child, which must exist by
    // now.
    Tap(Find("inviteBuddyList")->Find("origin")->Children().front()->Find("invite"));
    Picture("inviteDialog", "friend");
    PressBack();
    // This sends startGame, which the handler above refuses.
    Tap("start");
    Picture("alarmDialog");
    Tap("alarmDialog/ok");
    Tap("remove");
    Picture("alreadyJoinDialog");
    // The player stays, so that the table is still there for the countdown.
    Tap("alreadyJoinDialog/stay");
    // The host's start, counted down over the screen; leaving the screen ends the count before the match opens.
    FriendGame::Instance()->OpenGamePlayScene();
    Picture(SceneNames::FriendGame, "countdown", 1s);

    // Away from the screen, a newcomer's name slides in.
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
    // The notice is meant for a player who is elsewhere, so the menu must be up and settled before
    // the newcomer is announced.
    WaitForScene(SceneNames::MainMenu);
    RunFor(1s);
    // The notice is called directly, without a message from the server.
    FriendJoinedNotif::Instance()->PlayerJoined(InLanguage("نیما فراهانی", "Nima Farahani"), true);
    Picture(SceneNames::MainMenu, "joined-notice", 1s);
    // The host starts meanwhile.
    FriendJoinedNotif::Instance()->OpenGamePlayScene();
    // The same start as before, now seen from the menu.
    Picture(SceneNames::MainMenu, "friend-match-countdown");
    (void)roomId;
}

}  // namespace
}  // namespace korvel
