/*
 * Turns three sources into the same table record: the variables of a joined room, a data object,
 * and a watch room that carries such an object inside. Both main readers take the settings first,
 * then the seats, and last count the real players among them. Only the reading of a room can wait:
 * without a "joined_players" variable its seats are filled one by one from the room's users or by
 * a fetch. FetchPlayerDTO makes such a fetch out of a request and a listener with a time limit.
 */
#include "social/friend_tables/friend_match_dto.h"

#include <climits>

#include <fmt/format.h>

#include "core/feature_configs.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

constexpr std::array kSeats = {PlayerType::Player1, PlayerType::Player2, PlayerType::Player3, PlayerType::Player4};

const FriendsGameConfig& Config() {
    return *FriendsGameConfig::CONFIG;
}

// A name that names no value fails the read, as a variable of the wrong kind does.
template <class Enum>
Enum EnumNamed(const std::string& name) {
    if (const auto value = platform::ParseEnum<Enum>(name)) return *value;
    throw realtime::DataError(fmt::format("no such value: '{}'", name));
}

// Bots and empty seats have an ID of 0 or less and are left out: seats with the IDs 12, 0, 57 and
// 0 count as 2.
int CountRealPlayers(const Seats& seats) {
    return static_cast<int>(std::ranges::count_if(seats, [](const auto& seat) { return seat.second.IsRealPlayer(); }));
}

struct PlayerDTORequest {
    std::string PlayerID;
    KORVEL_FIELDS(PlayerID)
};

// The player comes as JSON text inside the JSON reply, so FetchPlayerDTO parses twice.
struct PlayerDTORespond {
    std::string playerDTO;
    KORVEL_FIELDS(playerDTO)
};

}  // namespace

// The ID of 0 makes it no real player. It differs from the default record, which PlayerAt gives
// for a missing seat, only in its name.
const PlayerDTO PlayerDTO::BOT{.ID = 0, .Name = "----", .Level = 0, .AvatarCode = 0, .IsVip = false};

PlayerDTO PlayerDTO::FromUser(const realtime::User& user) {
    using Extension::GetValueOrDefault;
    const auto& vars = user.variables;
    return {.ID = GetValueOrDefault<int>(vars, "id"),
            .Name = GetValueOrDefault<std::string>(vars, "name"),
            .Level = GetValueOrDefault<int>(vars, "level"),
            .AvatarCode = GetValueOrDefault<int>(vars, "avatar"),
            .IsVip = GetValueOrDefault<bool>(vars, "isVip")};
}

const PlayerDTO& FriendMatchDTO::PlayerAt(PlayerType seat) const {
    // Static, so that the returned reference outlives the call. A reference to a found seat points
    // into Players and holds only as long as this record keeps that seat.
    static const PlayerDTO kNobody;
    const auto found = Players.find(seat);
    return found == Players.end() ? kNobody : found->second;
}

// The name must match exactly, case included. An unknown one gives null and does not fail the
// read, unlike the names that go through EnumNamed. The result shares ownership with the list, so
// a table keeps its mode even if the list changes.
std::shared_ptr<const SpeedSettings> FindSpeedMode(std::string_view name) {
    for (const auto& mode : Statics->GamePlaySpeedModes) {
        if (mode && mode->SpeedMode == name) return mode;
    }
    return nullptr;
}

// Seats are written by name, or by number; a key that is neither is no seat.
Seats FriendMatchDTO::ParseSeats(std::string_view joinedPlayersJson) {
    Seats seats;
    // The map hands out its keys in text order, where digits come before letters: if a seat stood
    // there both by number and by name, the entry under the name would be written last and stay.
    for (auto& [key, player] : platform::FromJson<std::map<std::string, PlayerDTO>>(joinedPlayersJson)) {
        const PlayerType seat = Extension::ToEnum(key, PlayerType::None);
        if (seat != PlayerType::None) seats[seat] = std::move(player);
    }
    return seats;
}

// The room and the fetch are taken by value, as both are needed after a wait.
Task<FriendMatchDTO> FriendMatchDTO::FromRoom(realtime::RoomPtr room, Fetch fetch) {
    using Extension::GetRoomVariable;
    const auto& config = Config();
    FriendMatchDTO table;
    table.IsPrivateMatch = GetRoomVariable<bool>(room, "isTablePrivate", false);
    table.IsMatchStarted = GetRoomVariable<bool>(room, "gameStarted", false);
    // The room's realtime id stands in when the table has no number of its own.
    table.TableID = GetRoomVariable<int>(room, "room_id", room->id);
    table.MinLevel = GetRoomVariable<int>(room, "minLevelEntry", 1);
    table.Entrance = GetRoomVariable<int>(room, "entranceFee", 500);
    table.TicketEntrance = GetRoomVariable<int>(room, "ticket_entrance", 0);
    table.Prize = GetRoomVariable<int>(room, "reward", 1000);
    table.TargetScore = GetRoomVariable<int>(room, "targetScore", 330);
    table.IsSilent = GetRoomVariable<bool>(room, "isTableSilent", false, [&] { return config.IsSilentModeActive; });
    table.SpeedMode = FindSpeedMode(
        GetRoomVariable<std::string>(room, "speedMode", "Normal", [&] { return config.IsSpeedModeActive; }));
    table.ShuffleMode = EnumNamed<korvel::ShuffleMode>(
        GetRoomVariable<std::string>(room, "shuffleMode", "Normal", [&] { return config.IsShuffleModeActive; }));
    table.GameMode = EnumNamed<GameCoreMode>(
        GetRoomVariable<std::string>(room, "game_mode", "Standard", [&] { return config.IsGameModeActive; }));
    table.IsVipRequiredToJoin = GetRoomVariable<bool>(room, "vip_requirement_to_join", false);
    // Presence decides, not content: a "joined_players" of "{}" gives a table without seats and
    // fetches nobody.
    if (room->variables.Contains("joined_players")) {
        table.Players = ParseSeats(GetRoomVariable<std::string>(room, "joined_players", "{}"));
    } else {
        // The one wait in this reader. The settings above were read before it, so they may be
        // older than the seats when a fetch takes long.
        table.Players = co_await GetPlayersDTOFromUsers(room, std::move(fetch));
    }
    table.TableCapacity = CountRealPlayers(table.Players);
    co_return table;
}

FriendMatchDTO FriendMatchDTO::FromDataObject(const realtime::DataObject& data) {
    using Extension::GetValueOrDefault;
    const auto& config = Config();
    // With the switch off the name is not even looked at, so an unknown one gives the fallback;
    // with the switch on the same name throws a DataError.
    const auto enumIf = [&]<class Enum>(std::string_view key, Enum fallback, bool condition) {
        if (!data.Contains(key) || !condition) return fallback;
        return EnumNamed<Enum>(GetValueOrDefault<std::string>(data, key));
    };
    FriendMatchDTO table;
    table.IsPrivateMatch = GetValueOrDefault<bool>(data, "isTablePrivate", false);
    table.IsMatchStarted = GetValueOrDefault<bool>(data, "gameStarted", false);
    // A data object has no realtime id to fall back on, as FromRoom has.
    table.TableID = GetValueOrDefault<int>(data, "room_id", INT_MIN);
    table.MinLevel = GetValueOrDefault<int>(data, "minLevelEntry", 1);
    table.Entrance = GetValueOrDefault<int>(data, "entranceFee", 500);
    table.TicketEntrance = GetValueOrDefault<int>(data, "ticket_entrance", 0);
    table.Prize = GetValueOrDefault<int>(data, "reward", 1000);
    table.TargetScore = GetValueOrDefault<int>(data, "targetScore", 330);
    table.IsSilent = GetValueOrDefault<bool>(data, "isTableSilent", false) && config.IsSilentModeActive;
    table.SpeedMode = FindSpeedMode(GetValueOrDefault<std::string>(data, "speedMode", "Normal"));
    table.ShuffleMode = enumIf("shuffleMode", ShuffleMode::Normal, config.IsShuffleModeActive);
    table.GameMode = enumIf("game_mode", GameCoreMode::Standard, config.IsGameModeActive);
    table.IsVipRequiredToJoin = GetValueOrDefault<bool>(data, "vip_requirement_to_join", false);
    table.Players = ParseSeats(GetValueOrDefault<std::string>(data, "joined_players", "{}"));
    table.TableCapacity = CountRealPlayers(table.Players);
    return table;
}

SpectatorRoomDTO SpectatorRoomDTO::FromRoom(const realtime::RoomPtr& room) {
    using Extension::GetRoomVariable;
    SpectatorRoomDTO table;
    // The assignment through the base fills only the friend-table part; the watch room's own
    // fields follow from its variables.
    static_cast<FriendMatchDTO&>(table) =
        FriendMatchDTO::FromDataObject(GetRoomVariable<realtime::DataObject>(room, "tableInfo"));
    table.GameID = std::to_string(GetRoomVariable<int>(room, "GameLogID", 0));
    table.SpectatorCount = GetRoomVariable<int>(room, "spectatorsCount", 0);
    // With room for 20 users, 19 spectators leave it open and 20 make it full.
    table.RoomIsFull = table.SpectatorCount >= room->maxUsers;
    table.RoomID = room->id;
    return table;
}

// One seat at a time: the next fetch starts only when the last has ended.
Task<Seats> FriendMatchDTO::GetPlayersDTOFromUsers(realtime::RoomPtr room, Fetch fetch) {
    Seats seats;
    for (const PlayerType seat : kSeats) {
        // The variable is called after the seat in lower case, so Player1 is read from "player1".
        const std::string name = platform::ToLower(platform::EnumName(seat));
        const int playerId = Extension::GetRoomVariable<int>(room, name, 0);
        if (playerId <= 0) {
            // A seat without a player is still written, so the result holds all four seats, while
            // ParseSeats holds only those in its text.
            seats[seat] = PlayerDTO::BOT;
            continue;
        }
        const std::string id = std::to_string(playerId);
        // A user's name in the realtime room is the player id as text, so the id is compared with
        // it and not with the shown name.
        const auto user = std::ranges::find(room->users, id, [](const realtime::UserPtr& each) { return each->name; });
        // A known user is read at once, and the iterator is not used after a wait, during which
        // the room's users may change. If a fetch throws, the whole read ends with it.
        seats[seat] = user != room->users.end() ? PlayerDTO::FromUser(**user) : co_await fetch(id);
    }
    co_return seats;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): used only before the first wait
Task<PlayerDTO> FetchPlayerDTO(INetworkManager& network, std::string playerId, Seconds timeOut) {
    constexpr std::string_view kCommand = "RequestPlayerDTO";
    // Text that is no number throws here, before a listener is added or a request sent.
    const int wanted = std::stoi(playerId);
    // Lives in the coroutine's frame, so the references that the listener captures hold through
    // the wait.
    struct Pending : Object {
        std::optional<PlayerDTO> player;
    } pending;
    // Added before the request goes out, so that no reply can come unheard.
    network.AddListener(std::string(kCommand), pending, [&](const ResponseData& reply) {
        if (pending.player) return;
        const auto respond = platform::TryFromJson<PlayerDTORespond>(reply.JsonData);
        if (!respond) return;
        const auto player = platform::TryFromJson<PlayerDTO>(respond->playerDTO);
        // Overlapping fetches hear each other's replies: one that waits for player 12 passes over
        // the reply about 57 and waits on. A reply that cannot be parsed is passed over too, so it
        // ends in the timeout unless a good one follows.
        if (player && player->ID == wanted) pending.player = *player;
    });
    network.SendJsonRequest(kCommand, platform::ToJson(PlayerDTORequest{playerId}));
    const Seconds end = Time::Now() + timeOut;
    co_await WaitUntil([&] { return pending.player || Time::Now() > end; });
    // Asks for the player and not for the time, so a reply that came just as the time ran out
    // still counts.
    if (!pending.player) throw TimeoutError(fmt::format("No {} came for player {}", kCommand, playerId));
    co_return std::move(*pending.player);
}

}  // namespace korvel
