/*
 * Runs friend tables from their creation through seating to the start of a match. A table is keyed
 * by the id of its realtime room; its `seats` are what the code decides by, and TellSeats copies
 * them to the room's variables for the clients. Commands arrive through OnRequest and invitations
 * through HandleInvitation, while departures come back from the rooms through OnLeave. Tidy
 * removes empty rooms but keeps a table's record while its match runs, because residents' presence
 * is read from it.
 */
#include "standin/friends/friend_tables.h"

#include <algorithm>

#include "platform/log.h"
#include "standin/friends/records.h"
#include "standin/friends/residents.h"
#include "standin/match/matches.h"
#include "standin/match/setup.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

using realtime::Value;

DataObject Status(std::string_view status) {
    return {{"status", status}};
}

bool Holds(const std::vector<PlayerId>& ids, PlayerId id) {
    return std::ranges::find(ids, id) != ids.end();
}

// The entries of an array of JSON numbers.
bool Offers(const DataArray& values, int value) {
    return std::ranges::any_of(values, [value](const Value& each) { return each.AsInt() == value; });
}

}  // namespace

FriendTables::FriendTables(Server& server) : _server(server) {
    // Stays for as long as the server does: Tidy only removes rooms that belong to a table.
    _mainRoomId = server.GetRooms().Create({.name = kMainFriendRoom, .maxUsers = 10'000}).id;
    server.On("friendMatch", [this](const Request& request) { OnRequest(request); });
    server.GetRooms().OnLeave([this](int roomId, PlayerId player) { OnLeave(roomId, player); });
    // Also sets the timer that keeps tidying going.
    Tidy();
}

// Gives false, without a reply, for a command that isn't about invitations.
bool FriendTables::HandleInvitation(const Request& request, std::string_view cmd) {
    if (cmd == "InviteFriendToFriendGame") {
        Invite(request);
    } else if (cmd == "AcceptFriendGameInvite" || cmd == "DeclineFriendGameInvite") {
        AnswerInvitation(request, cmd == "AcceptFriendGameInvite");
    } else {
        return false;
    }
    return true;
}

// Finds the match through the seats, which no longer change once a table has started. Gives the
// match's table number.
std::optional<int> FriendTables::RunningMatchOf(PlayerId resident) const {
    for (const auto& [id, table] : _tables) {
        if (!std::ranges::count(table.seats, resident)) continue;
        // Goes on when this table has no running match, since the resident may also sit at a later
        // one.
        if (const auto match = MatchOf(table)) return match;
    }
    return std::nullopt;
}

void FriendTables::OnRequest(const Request& request) {
    static constexpr std::pair<std::string_view, Handler> kCommands[] = {
        {"createRoom", &FriendTables::CreateRoom},
        {"joinRoom", &FriendTables::JoinRoom},
        {"getRoomInfo", &FriendTables::GetRoomInfo},
        {"startGame", &FriendTables::StartGame},
        {"kickUser", &FriendTables::KickUser},
        {"changePlayerTeam", &FriendTables::ChangePlayerTeam},
        {"joinMainFriendGameRoom", &FriendTables::JoinMainRoom},
    };
    const std::string& command = request.params.GetString("command");
    const auto route = std::ranges::find(kCommands, command, &std::pair<std::string_view, Handler>::first);
    if (route == std::end(kCommands)) return Log::Info("Stand-in: no answer to friendMatch {}", command);
    // An unknown room gives the handler a null table, and each handler that uses the table answers
    // that itself.
    const auto table = _tables.find(request.params.GetInt("roomId"));
    (this->*route->second)(request, table == _tables.end() ? nullptr : &table->second);
}

void FriendTables::CreateRoom(const Request& request, Table*) {
    const Account& host = _server.GetAccounts().At(request.player);
    // The client asks neither of these, so the answers need only end its wait.
    if (!_server.IsVip(host)) return request.Reply(Status("notVip"));
    const std::optional<Rules> rules = ReadRules(request.params);
    if (!rules) return request.Reply(Status("invalidRules"));
    if (const auto refusal = Refusal(*rules, host)) return request.Reply(*refusal);

    // Comes after the refusals, so a failed attempt costs no seat elsewhere. No table has the id
    // 0, so none is kept.
    LeaveOthers(request.player, 0);
    Rooms& rooms = _server.GetRooms();
    // The record is made before its room, under the id that the room is about to take. No other
    // room may be created between here and Create, or the two ids would part. The host takes the
    // first seat and the rest start at 0, which means free.
    const Table& table = _tables[rooms.NextId()] = {.id = rooms.NextId(), .rules = *rules, .seats = {host.id}};
    // The room starts with its variables and the host already in it, so the host needs no separate
    // join.
    rooms.Create({.name = "FriendRoom-" + std::to_string(table.id),
                  .groupId = kFriendLobbyGroup,
                  .isGame = true,
                  .maxUsers = static_cast<int>(table.seats.size()),
                  .variables = Variables(table),
                  .members = {host.id}});
    TellLobby("SendNewAddRoom", {{"realtime_room_id", table.id}});
}

void FriendTables::JoinRoom(const Request& request, Table* table) {
    const Account& account = _server.GetAccounts().At(request.player);
    // A table that its host has left is answered as if it were gone, although its record and room
    // may still be there.
    if (!table || table->hostless) return request.Reply(Status("notExist"));
    if (table->started) return request.Reply(Status("gameHasBeenStarted"));
    // A seated player gets no second seat and no answer.
    if (std::ranges::count(table->seats, account.id)) return;
    // The index is only a wish; another free seat is given when that one is taken.
    const std::optional<int> seat = FreeSeat(*table, request.params.GetInt("playerIndex"));
    if (!seat) return request.Reply(Status("full"));
    if (const auto refusal = Refusal(table->rules, account)) return request.Reply(*refusal);

    // Only now is the player certain to have a seat here, so an earlier refusal leaves them at
    // their old table.
    LeaveOthers(account.id, table->id);
    // The seats first, so that the newcomer's room already holds them.
    table->seats.at(*seat) = account.id;
    TellSeats(*table);
    if (!_server.GetRooms().Join(table->id, account.id)) {
        // The room didn't take the player, so the seat is given back and the others are told
        // again.
        table->seats.at(*seat) = 0;
        TellSeats(*table);
    }
}

void FriendTables::GetRoomInfo(const Request& request, Table* table) {
    if (!table || table->hostless) return request.Reply(Status("notExist"));
    if (table->started) return request.Reply(Status("gameHasBeenStarted"));
    // Gives the same variables that the room's members see, so the table can be looked at before
    // joining.
    request.Reply(Status("info").Put("realtime_room_id", table->id).Merge(Variables(*table)));
}

void FriendTables::StartGame(const Request& request, Table* table) {
    // Only the player in the first seat may start; others get the answer for a table that doesn't
    // exist.
    if (!table || table->hostless || table->seats[0] != request.player) return request.Reply(Status("notExist"));
    if (table->started) return request.Reply(Status("gameHasBeenStarted"));
    const int minimum = _server.GetCatalogue().loginData.GetInt("minNumberPlayerToStartFriendGame");
    // Residents count towards the minimum, since their ids are above 0 too; free seats don't.
    if (std::ranges::count_if(table->seats, [](PlayerId id) { return id > 0; }) < minimum) {
        return request.Reply(Status("NotReachMinPopulationToStart").Put("minNumberPlayerToStartFriendGame", minimum));
    }

    const Rules& rules = table->rules;
    Accounts& accounts = _server.GetAccounts();
    std::vector<Entrant> entrants;
    // Collects the real players, each with the seat they chose. Free seats, residents and players
    // who are offline or in another match don't become entrants.
    for (int seat = 0; seat < std::ssize(table->seats); ++seat) {
        Account* account = accounts.Find(table->seats[seat]);
        if (!account || account->isResident || !IsFree(account->id)) continue;
        // The coins may have been spent while waiting; a bot then plays in that seat.
        if (const auto refusal = Refusal(rules, *account)) {
            // Only this player hears of the refusal; the start goes on for the others.
            _server.Send(account->id, "friendMatch", *refusal);
            continue;
        }
        // The ticket is taken here, whereas the coin fee is only handed on below as the league's
        // entry.
        account->ticket -= rules.ticketEntrance;
        entrants.push_back({.player = account->id, .seat = seat});
    }

    // From here on OnLeave no longer alters the seats or marks the table hostless, so players can
    // leave this room for the match.
    table->started = true;
    _server.GetRooms().SetVariables(table->id, {{"gameStarted", true}});
    TellLobby("FriendGameStarted", {{"room_id", table->id}});

    // A copy, so the catalogue's league keeps its own values. A fee of 500 gives an entry of 500
    // and a prize of 1000, the same sum that Variables shows as "reward".
    League league = *_server.GetCatalogue().FindLeague(kFriendsLeague);
    league.entry = rules.entranceFee;
    league.prize = 2 * rules.entranceFee;
    league.targetScore = rules.targetScore;
    league.isSilent = rules.isSilent;
    league.speedMode = rules.speedMode;
    league.gameMode = rules.gameMode;
    league.shuffleMode = rules.shuffleMode;
    const Seats seats = table->seats;
    // The callback gives each resident's seat that resident's name, level and looks. The room id
    // that comes back is what MatchOf later finds the match by.
    table->matchRoomId = _server.GetMatches().OpenFriendMatch(league, entrants, [&](TableSetup& setup) {
        for (int seat = 0; seat < std::ssize(seats); ++seat) {
            const Account* resident = accounts.Find(seats[seat]);
            if (!resident || !resident->isResident) continue;
            Occupant& bot = setup.occupants.at(seat);
            bot.resident = resident->id;
            bot.name = resident->name;
            bot.level = resident->level;
            bot.avatarCode = resident->avatarCode;
            bot.score = resident->score;
            bot.isVip = _server.IsVip(*resident);
        }
    });
}

// Whatever comes of it, the host's client waits for the seats.
void FriendTables::KickUser(const Request& request, Table* table) {
    if (!table) return request.Reply(Status("notExist"));
    const PlayerId kicked = request.params.GetInt("kickedUserId");
    const auto seat = std::ranges::find(table->seats, kicked);
    // The test for an id above 0 matters because 0 would find a free seat. The host can't be
    // kicked, since the first seat is excluded.
    const bool mayKick = !table->started && table->seats[0] == request.player && kicked > 0 &&
                         seat != table->seats.end() && seat != table->seats.begin();
    const Room* room = _server.GetRooms().Find(table->id);
    if (mayKick && room && std::ranges::count(room->members, kicked)) {
        // Its seat is freed and told as it leaves.
        return _server.GetRooms().Leave(table->id, kicked);
    }
    // Reached for someone who has a seat but isn't in the room. That is the case for residents,
    // whom SeatResident seats without joining them.
    if (mayKick) *seat = 0;
    TellSeats(*table);
}

// Swaps with Player3, which goes to Player2: either way a player changes team.
void FriendTables::ChangePlayerTeam(const Request& request, Table* table) {
    if (!table) return request.Reply(Status("notExist"));
    const int position = request.params.GetInt("player_position");
    if (!table->started && table->seats[0] == request.player && position >= 1 && position <= 3) {
        // Seats count from 0, so Player3 is seat 2. With seats 10, 20, 30, 40, position 3 gives
        // 10, 20, 40, 30 and position 2 gives 10, 30, 20, 40. A free seat is swapped like any
        // other.
        std::swap(table->seats[position], table->seats[position == 2 ? 1 : 2]);
    }
    TellSeats(*table);
}

void FriendTables::JoinMainRoom(const Request& request, Table*) {
    _server.GetRooms().Join(_mainRoomId, request.player);
}

// Checks that the host has an open table with room and that the invited player is a friend, free
// and not yet seated. Anything amiss is told to the host as a declined invitation.
void FriendTables::Invite(const Request& request) {
    const PlayerId host = request.player;
    const PlayerId invited = request.params.GetInt("frontUserId");
    const int roomId = request.params.GetInt("roomId");
    Table* table = FindOpen(roomId);
    const Account* friendAccount = _server.GetAccounts().Find(invited);
    const bool isFriend = friendAccount && Holds(_server.GetAccounts().At(host).buddies, invited);
    // A friend is invited to play beside the host, while that seat is free.
    constexpr int kHostsPartner = 2;
    const std::optional<int> seat = table ? FreeSeat(*table, kHostsPartner) : std::nullopt;
    // The seat is tested first because without one the table may be null.
    if (!seat || table->seats[0] != host || !isFriend || std::ranges::count(table->seats, invited) ||
        !IsFree(invited)) {
        return TellHost(host, invited, false);
    }

    // One entry for each pair, so a new invitation replaces the room of an earlier one.
    _invitations[{host, invited}] = roomId;
    if (!friendAccount->isResident) {
        // The seat is not reserved. It goes along as a wish, and JoinRoom chooses again when the
        // friend comes.
        return _server.Send(
            invited, "BuddyServerRequest",
            {{"cmd", "InviteFriendToFriendGame"}, {"friend_match_dto", Variables(*table)}, {"playerIndex", *seat}});
    }
    std::erase_if(_residentAnswers, [](const Timer& timer) { return !timer.IsPending(); });
    // Works from copied ids and looks the table up again later, because it may have started or
    // lost its host during the pause.
    _residentAnswers.push_back(
        _server.After(kResidentPause, [=, this] { SeatResident(host, invited, roomId, *seat); }));
}

// Only an invitation that was made is answered, and only by the player invited.
void FriendTables::AnswerInvitation(const Request& request, bool accepted) {
    const PlayerId host = request.params.GetInt("managerId");
    // Erasing is also the test, so a second answer to the same invitation does nothing.
    if (_invitations.erase({host, request.player}) == 0) return;
    TellHost(host, request.player, accepted);
    // Accepting gives no seat yet; the client is only told to open the scene, and a seat is taken
    // through JoinRoom.
    if (accepted) _server.Send(request.player, "BuddyServerRequest", {{"cmd", "OpenFriendGameScene"}});
}

void FriendTables::SeatResident(PlayerId host, PlayerId resident, int roomId, int offered) {
    // The entry is already gone if the host left the table in the meantime, and the resident then
    // stays away without a word to the host.
    if (_invitations.erase({host, resident}) == 0) return;
    Table* table = FindOpen(roomId);
    // If the offered seat was taken during the pause, another free one will do.
    const std::optional<int> seat = table && IsFree(resident) ? FreeSeat(*table, offered) : std::nullopt;
    if (seat) {
        table->seats.at(*seat) = resident;
        TellSeats(*table);
    }
    TellHost(host, resident, seat.has_value());
}

void FriendTables::TellHost(PlayerId host, PlayerId invited, bool accepted) {
    _server.Send(host, "BuddyServerRequest",
                 {{"cmd", accepted ? "AcceptFriendGameInvite" : "DeclineFriendGameInvite"},
                  {"userId", invited},
                  {"isInviteAccepted", accepted}});
}

// Builds the rules from the request and checks them against the configuration. Gives nothing if
// the mode, shuffle, speed, fee or target score isn't on offer.
std::optional<FriendTables::Rules> FriendTables::ReadRules(const DataObject& params) const {
    const DataObject& loginData = _server.GetCatalogue().loginData;
    // The configuration is JSON held as text inside the login data, so it has to be parsed on its
    // own.
    const DataObject config = DataObject::FromJson(loginData.GetString("FriendsGameConfig"));
    // Missing modes and an empty speed get defaults, and the level is raised to at least 1. A
    // silent table is quietly made an ordinary one when that feature is off, where a mode that is
    // off refuses the table.
    Rules rules{.gameMode = params.Contains("game_mode") ? params.GetString("game_mode") : "Standard",
                .shuffleMode = params.Contains("shuffleMode") ? params.GetString("shuffleMode") : "Normal",
                .speedMode = params.GetString("speedMode").empty() ? "Normal" : params.GetString("speedMode"),
                .targetScore = params.GetInt("targetScore"),
                .entranceFee = params.GetInt("entranceFee"),
                .minLevel = std::max(1, params.GetInt("minLevelEntry")),
                .isSilent = params.GetBool("isTableSilent") && config.GetBool("IsSilentModeActive"),
                .isPrivate = params.GetBool("isTablePrivate")};

    // "Standard" and "Normal" need no switch; other values need their feature to be active and,
    // like these two, an entry in the configuration.
    const bool mayChooseMode = rules.gameMode == "Standard" || config.GetBool("IsGameModeActive");
    const bool mayChooseShuffle = rules.shuffleMode == "Normal" || config.GetBool("IsShuffleModeActive");
    const DataObject& modes = config.GetObject("FeatureConfigs");
    if (!mayChooseMode || !mayChooseShuffle || !modes.Contains(rules.gameMode) ||
        !modes.GetObject(rules.gameMode).Contains(rules.shuffleMode)) {
        return std::nullopt;
    }
    const DataObject& pair = modes.GetObject(rules.gameMode).GetObject(rules.shuffleMode);
    // The ticket price comes from the configuration and not from the request.
    rules.ticketEntrance = pair.GetInt("TicketCurrency");

    const auto& speeds = loginData.GetObject("GamePlaySpeedSettings").GetArray("settings");
    const bool offersSpeed = std::ranges::any_of(speeds, [&](const Value& speed) {
        return speed.AsObject().GetString("speedMode") == rules.speedMode && speed.AsObject().GetBool("isActive");
    });
    // Both ends are allowed: with bounds of 100 and 1000, a fee of 100 or 1000 passes and 99
    // doesn't.
    const bool feeInRange =
        rules.entranceFee >= pair.GetInt("MinEntrance") && rules.entranceFee <= pair.GetInt("MaxEntrance");
    if (!offersSpeed || !feeInRange || !Offers(pair.GetArray("TargetScores"), rules.targetScore)) return std::nullopt;
    return rules;
}

// Gives the first reason that applies, with level before coins and coins before tickets, or
// nothing if the account may play. Having exactly the required amount is enough.
std::optional<DataObject> FriendTables::Refusal(const Rules& rules, const Account& account) const {
    if (account.level < rules.minLevel) return Status("notEnoughLevel").Put("minLevelEntry", rules.minLevel);
    if (account.coin < rules.entranceFee) return Status("notEnoughCoin");
    if (account.ticket < rules.ticketEntrance) return Status("notEnoughTicket");
    return std::nullopt;
}

// Gives null for a table that has started or lost its host, as for an unknown one, so callers need
// only one test.
FriendTables::Table* FriendTables::FindOpen(int id) {
    const auto found = _tables.find(id);
    const bool open = found != _tables.end() && !found->second.started && !found->second.hostless;
    return open ? &found->second : nullptr;
}

// Never gives the first seat, which is the host's. With seats 7, 0, 9, 0 an offer of 3 gives 3,
// while an offer of 2, which is taken, or of 0 gives 1.
std::optional<int> FriendTables::FreeSeat(const Table& table, int offered) {
    if (offered >= 1 && offered < std::ssize(table.seats) && table.seats[offered] == 0) return offered;
    for (int seat = 1; seat < std::ssize(table.seats); ++seat) {
        if (table.seats[seat] == 0) return seat;
    }
    return std::nullopt;
}

std::optional<int> FriendTables::MatchOf(const Table& table) const {
    const auto match = table.started ? _server.GetMatches().TableAt(table.matchRoomId) : std::nullopt;
    // A match that is over counts as none, which frees its residents and lets Tidy drop the table.
    return match && match->phase != Phase::Over ? std::optional(match->tableNumber) : std::nullopt;
}

// A resident is held by a running match or by a seat at a table still waiting to start. A table
// without its host holds nobody, even if the seat was never cleared.
bool FriendTables::IsBusy(PlayerId resident) const {
    return RunningMatchOf(resident) || std::ranges::any_of(_tables, [&](const auto& entry) {
               const Table& table = entry.second;
               return !table.started && !table.hostless && std::ranges::count(table.seats, resident) > 0;
           });
}

// Online, and neither playing nor, for a resident, seated.
bool FriendTables::IsFree(PlayerId player) const {
    const Account* account = _server.GetAccounts().Find(player);
    if (!account) return false;
    if (account->isResident) return !IsBusy(player);
    // A player may be seated at a waiting table and still be free; StartGame relies on this when
    // it gathers the entrants.
    const auto match = _server.GetMatches().TableOf(player);
    return _server.IsOnline(player) && !(match && match->phase != Phase::Over);
}

// Describes the table as its room's variables. Seats are named from "Player1" and go out as JSON
// text within one variable, with a free seat described from a null account.
DataObject FriendTables::Variables(const Table& table) const {
    DataObject seats;
    for (int seat = 0; seat < std::ssize(table.seats); ++seat) {
        const Account* account = _server.GetAccounts().Find(table.seats[seat]);
        seats.Put("Player" + std::to_string(seat + 1), SeatRecordOf(_server, account));
    }
    const Rules& rules = table.rules;
    // Chat finds a table's room by the "chatRoomName" given here, so its value has to stay
    // distinct for each table.
    return {{"isTablePrivate", rules.isPrivate},
            {"gameStarted", table.started},
            {"room_id", table.id},
            {"minLevelEntry", rules.minLevel},
            {"entranceFee", rules.entranceFee},
            {"ticket_entrance", rules.ticketEntrance},
            {"reward", 2 * rules.entranceFee},
            {"targetScore", rules.targetScore},
            {"isTableSilent", rules.isSilent},
            {"speedMode", rules.speedMode},
            {"shuffleMode", rules.shuffleMode},
            {"game_mode", rules.gameMode},
            {"vip_requirement_to_join", false},
            {"joined_players", seats.ToJson()},
            {"chatRoomName", "FriendRoom-" + std::to_string(table.id)}};
}

void FriendTables::TellSeats(const Table& table) {
    // A table's record can outlive its room while the match runs, and then there is nobody to
    // tell.
    if (!_server.GetRooms().Find(table.id)) return;
    _server.GetRooms().SetVariables(table.id, {{"joined_players", Variables(table).Get("joined_players")}});
}

void FriendTables::TellLobby(std::string_view command, const DataObject& params) {
    // Goes to those who subscribed to the group, whether or not they are in one of its rooms.
    for (const PlayerId player : _server.GetRooms().Subscribers(kFriendLobbyGroup)) {
        _server.Send(player, command, params);
    }
}

// A player sits at one friend table at a time.
void FriendTables::LeaveOthers(PlayerId player, int keptId) {
    // The ids are gathered first because Leave calls back into OnLeave, which works on these same
    // tables.
    std::vector<int> left;
    for (const auto& [id, table] : _tables) {
        const Room* room = _server.GetRooms().Find(id);
        if (id != keptId && room && std::ranges::count(room->members, player)) left.push_back(id);
    }
    for (const int id : left) _server.GetRooms().Leave(id, player);
}

// A host leaves as the host, still in the first seat, so that the guests see the table go and leave too.
void FriendTables::OnLeave(int roomId, PlayerId player) {
    const auto found = _tables.find(roomId);
    // Called for departures from all rooms, of which only the tables' matter here.
    if (found == _tables.end()) return;
    Table& table = found->second;
    const auto seat = std::ranges::find(table.seats, player);
    if (!table.started && seat == table.seats.begin()) {
        // The record stays until Tidy runs, but no one can join or start it any more. Its
        // invitations go at once, so late answers find nothing.
        table.hostless = true;
        std::erase_if(_invitations, [&](const auto& invitation) { return invitation.second == roomId; });
    } else if (!table.started && seat != table.seats.end()) {
        *seat = 0;
        TellSeats(table);
    }
    // Rooms are not removed from inside their own calls.
    if (_server.GetRooms().Find(roomId)->members.empty()) _tidying = _server.After(0s, [this] { Tidy(); });
}

void FriendTables::Tidy() {
    // Replaces the pending timer, including the immediate one that OnLeave sets, so only one run
    // is ever waiting.
    _tidying = _server.After(1s, [this] { Tidy(); });
    Rooms& rooms = _server.GetRooms();
    for (auto table = _tables.begin(); table != _tables.end();) {
        const Room* room = rooms.Find(table->first);
        if (room && room->members.empty()) rooms.Remove(table->first);
        // The record goes only when both the room and the match are gone. If all the players leave
        // the room during their match, the room is removed now and the record after the match.
        const bool done = !rooms.Find(table->first) && !MatchOf(table->second);
        if (!done) {
            ++table;
            continue;
        }
        // Drops whatever invitations still point to this id before the table goes.
        std::erase_if(_invitations, [&](const auto& invitation) { return invitation.second == table->first; });
        table = _tables.erase(table);
    }
}

}  // namespace korvel::standin
