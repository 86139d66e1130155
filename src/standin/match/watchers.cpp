/*
 * Keeps the watchers of one table together with the listed room that shows their number. Join lets
 * a player in, but notes reach that player only after StartFeed, which collects them in a backlog
 * until the loading time is over; from then on Tell sends directly. Unlist can remove the room
 * ahead of Close, so later work on the room first looks whether it still exists.
 */
#include "standin/match/watchers.h"

#include <utility>

namespace korvel::standin {

Watchers::Watchers(Server& server, const TableSetup& setup) : _server(server) {
    Room room{.name = setup.RoomName(),
              .groupId = kWatchableGroup,
              .maxUsers = kCapacity,
              .variables = {{"room_id", setup.number},
                            {"GameLogID", setup.number},
                            {"tableInfo", Wire::TableInfo(setup)},
                            {"spectatorsCount", 0},
                            {"chatRoomName", setup.RoomName() + "-watchers"}}};
    _roomId = server.GetRooms().Create(std::move(room)).id;
}

bool Watchers::Join(PlayerId player) {
    if (Has(player)) return true;
    if (!_server.GetRooms().Join(_roomId, player)) return false;
    _watchers.try_emplace(player);
    PublishCount();
    return true;
}

void Watchers::StartFeed(PlayerId player, std::vector<Wire::Note> notes) {
    // Join must come first, as at() throws for an unknown player. The timer may hold this
    // reference while others come and go, because a std::map does not move its elements.
    Watcher& watcher = _watchers.at(player);
    watcher.fed = true;
    watcher.backlog = std::move(notes);
    watcher.loading = _server.After(kLoadingTime, [this, player, &watcher] {
        for (const Wire::Note& note : std::exchange(watcher.backlog, {}))
            _server.Send(player, note.command, note.params);
    });
}

void Watchers::Leave(PlayerId player) {
    _watchers.erase(player);
    _server.GetRooms().Leave(_roomId, player);
    PublishCount();
}

void Watchers::Tell(const Wire::Note& note) {
    for (auto& [player, watcher] : _watchers) {
        // Queued behind the opening notes, so the watcher gets everything in order.
        if (watcher.loading.IsPending()) {
            watcher.backlog.push_back(note);
        } else if (watcher.fed) {
            _server.Send(player, note.command, note.params);
        }
    }
}

void Watchers::Unlist() {
    if (_server.GetRooms().Find(_roomId)) _server.GetRooms().Remove(_roomId);
}

void Watchers::Close() {
    const Wire::Note removed = Wire::Spectator("SpectatorRoomWasRemoved");
    // The exchange empties the map first, so Count is 0 while the goodbyes go out.
    for (const auto& [player, watcher] : std::exchange(_watchers, {})) {
        _server.Send(player, removed.command, removed.params);
    }
    Unlist();
}

void Watchers::PublishCount() {
    if (_server.GetRooms().Find(_roomId)) _server.GetRooms().SetVariables(_roomId, {{"spectatorsCount", Count()}});
}

}  // namespace korvel::standin
