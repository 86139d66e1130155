// What the live table knows of its match, and the one place where server seats and local seats are converted.
// Filled by the server's seating reply before the table opens, and emptied when the table closes.
#pragma once

#include <string>

#include "core/match/seats.h"
#include "engine/event.h"
#include "engine/per_run.h"

namespace korvel {

struct PlayerProfile;

class GamePlayPlayerDataController : public TableSeats {
public:
    static GamePlayPlayerDataController& GetInstance();
    void Destroy() { *this = {}; }

    void ExtractDataFromDataObject(const realtime::DataObject& record, const PlayerProfile& profile);
    void UpdateBackedToGameOpponentUserId(const realtime::DataObject& notice);

    PlayerType ConvertNetworkPlayerToLocalPlayer(PlayerType serverSeat) const;
    PlayerType ConvertLocalPlayerToNetworkPlayer(PlayerType localSeat) const;

    const PlayerDataInGamePlay& localData() const { return allPlayers[0]; }
    const std::string& GetRoomName() const { return _roomName; }
    int GetTableNumber() const { return _tableNumber; }

    // The seating has been read: whoever keeps the players met at tables hears of them.
    static inline PerRun<Event<const TableSeats&>> Seated;

    int GamePrize = 0;  // With the VIP prize when the local player is a VIP.
    bool isInintialized = false;

private:
    std::string _roomName;
    int _tableNumber = 0;
};

}  // namespace korvel
