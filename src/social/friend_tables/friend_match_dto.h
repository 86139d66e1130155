// The records of a friend table and its seats, and the readers that build them from a room, from a reply or push,
// and from the room's users. Every reader gives a missing value the same default, so a table looks the same whichever
// way it was read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/game_modes.h"
#include "core/match/speed_settings.h"
#include "core/player_type.h"
#include "core/util/request_object.h"
#include "engine/task.h"
#include "platform/record.h"
#include "realtime/room.h"

namespace korvel {

// One seated player. An `ID` of 0 or less is nobody: a bot or an empty seat.
struct PlayerDTO {
    int ID = 0;
    std::string Name;
    int Level = 0;
    int AvatarCode = 0;
    bool IsVip = false;

    bool IsRealPlayer() const { return ID > 0; }

    // The five user variables; a missing one reads its type's default.
    static PlayerDTO FromUser(const realtime::User& user);

    static const PlayerDTO BOT;

    void Fields(auto& field) {
        field("i", ID);
        field("n", Name);
        field("l", Level);
        field("a", AvatarCode);
        field("v", IsVip);
    }
};

using Seats = std::map<PlayerType, PlayerDTO>;

struct FriendMatchDTO {
    Seats Players;  // May lack seats. One that is missing is nobody.
    bool IsPrivateMatch = false;
    bool IsMatchStarted = false;
    int TableCapacity = 0;  // The seated real players, not a maximum.
    int TableID = 0;        // The number that players type. The room's realtime id is another number.
    int MinLevel = 1;
    int TargetScore = 330;
    int Entrance = 500;
    int TicketEntrance = 0;
    int Prize = 1000;
    bool IsSilent = false;
    bool IsVipRequiredToJoin = false;
    GameCoreMode GameMode = GameCoreMode::Standard;
    ShuffleMode ShuffleMode = ShuffleMode::Normal;
    std::shared_ptr<const SpeedSettings> SpeedMode;  // None when no listed mode has the table's name.

    // The seat's player, or nobody.
    const PlayerDTO& PlayerAt(PlayerType seat) const;
    bool IsHost(int playerId) const { return playerId > 0 && PlayerAt(PlayerType::Player1).ID == playerId; }

    // Without "joined_players" the seats come from the seat variables, and a player whom the client does not know as
    // a user is fetched. A variable of the wrong kind, or a reply that cannot be read, fails the read.
    using Fetch = TaskFunction<PlayerDTO(std::string playerId)>;
    static Task<FriendMatchDTO> FromRoom(realtime::RoomPtr room, Fetch fetch);
    // A missing object yields defaults, with the `TableID` -2147483648 of a table that does not exist.
    static FriendMatchDTO FromDataObject(const realtime::DataObject& data);

    static Seats ParseSeats(std::string_view joinedPlayersJson);
    static Task<Seats> GetPlayersDTOFromUsers(realtime::RoomPtr room, Fetch fetch);
};

// A live table offered for watching: the friend-table record of its "tableInfo", and the watch room's own figures.
struct SpectatorRoomDTO : FriendMatchDTO {
    int RoomID = 0;      // The watch room's realtime id, by which the list knows it.
    std::string GameID;  // The game log id, as text.
    int SpectatorCount = 0;
    bool RoomIsFull = false;

    static SpectatorRoomDTO FromRoom(const realtime::RoomPtr& room);
};

// The listed speed mode of that name, or none.
std::shared_ptr<const SpeedSettings> FindSpeedMode(std::string_view name);

// Fetches one seated player. Fetches may overlap, so each takes only the reply about the player that it asked for.
Task<PlayerDTO> FetchPlayerDTO(INetworkManager& network, std::string playerId, Seconds timeOut = 3s);

}  // namespace korvel
