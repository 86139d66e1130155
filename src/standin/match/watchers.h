// The people who watch one table, and the listed room that they are in.
#pragma once

#include <map>
#include <vector>

#include "standin/match/messages.h"

namespace korvel::standin {

inline constexpr char kWatchableGroup[] = "spectator_room";

class Watchers {
public:
    // A client drops the plays that reach it while it lays out the table, and never says when it has finished.
    static constexpr Seconds kLoadingTime = 4s;
    static constexpr int kCapacity = 10;

    Watchers(Server& server, const TableSetup& setup);

    int RoomId() const { return _roomId; }
    int Count() const { return static_cast<int>(_watchers.size()); }
    bool Has(PlayerId player) const { return _watchers.contains(player); }

    // False when the room is full.
    bool Join(PlayerId player);
    // Starts the watcher's feed with these notes, once it has had time to load.
    void StartFeed(PlayerId player, std::vector<Wire::Note> notes);
    void Leave(PlayerId player);
    void Tell(const Wire::Note& note);
    // Takes the room off the list of tables to watch, while those watching still hear the end.
    void Unlist();
    void Close();

private:
    struct Watcher {
        bool fed = false;
        Timer loading;
        std::vector<Wire::Note> backlog;
    };

    void PublishCount();

    Server& _server;
    int _roomId;
    std::map<PlayerId, Watcher> _watchers;
};

}  // namespace korvel::standin
