// What watchers ask of a table.
#include "standin/match/table.h"

namespace korvel::standin {

// The order of the branches matters. A seated player's message is mirrored first, and a join is
// taken before the check for watchers, because the one who joins is not a watcher yet. A seated
// player who asks to join falls through to that check.
void Table::HandleWatcher(const Request& request) {
    const DataObject& params = request.params;
    const std::string& cmd = params.GetString("cmd");
    const std::optional<Seat> seat = SeatOf(request.player);
    if (cmd == "SendMainGamePlayMessage") {
        if (seat) Mirror(*seat, params.GetObject("data"));
    } else if (cmd == "JoinSpectatorRoom" && !seat) {
        Admit(request.player);
    } else if (!IsWatchedBy(request.player)) {
        Answer(request.player, Wire::Spectator("hasError"));
    } else if (cmd == "GetInitData") {
        Load(request.player);
    } else if (cmd == "GetLastTrickData") {
        SendTrick(request.player, params.GetInt("round"), params.GetInt("trick"));
    }
}

void Table::StopWatching(PlayerId player) {
    _watchers.Leave(player);
    TellWatcherCount();
}

void Table::Admit(PlayerId watcher) {
    if (IsOver()) return Answer(watcher, Wire::Spectator("roomNotFound"));
    // Join also returns true for someone who is already in, so a repeated request gets the full
    // "joined" answer again.
    if (!_watchers.Join(watcher)) return Answer(watcher, Wire::Spectator("SpectatorRoomFulled"));
    Answer(watcher, Wire::Spectator("joined", {{"gamePlayRoomId", RoomId()},
                                               {"spectatorRoomId", RoomId()},
                                               {"match_config", Wire::MatchConfig(_setup)}}));
    TellWatcherCount();
}

// The table and the finished hands go out at once, while the notes on the current hand wait in the
// feed until the client has had time to load.
void Table::Load(PlayerId watcher) {
    if (IsOver()) return Answer(watcher, Wire::Spectator("SpectatorRoomWasRemoved"));
    Answer(watcher, Wire::InitialData(_setup, _match, _phase));

    // The load data has no place for scores, bids or the turn.
    for (int number = 1; number <= _match.FinishedHands(); ++number)
        Answer(watcher, Wire::FinishRound(_match, number, 0));
    std::vector<Wire::Note> notes;
    if (_phase == Phase::Bidding) notes = BiddingNotes();
    if (_phase >= Phase::Discarding) notes.push_back(Wire::TarvoBox(_match.Current()));
    if (_phase == Phase::Playing) notes.push_back(Wire::PlayTurn(_match.Current()));
    // The feed starts before Plan, so that plays told from here on join the backlog; Tell passes
    // over a watcher without a feed.
    _watchers.StartFeed(watcher, std::move(notes));

    // Bots can wait for the watcher; people should not have to.
    if (!AwaitsAnyone()) _notBefore = _server.Now() + Watchers::kLoadingTime;
    Plan();
}

void Table::SendTrick(PlayerId watcher, int hand, int trick) {
    if (hand < 1 || hand > _match.HandNumber()) return;
    const std::vector<Trick>& tricks = _match.HandAt(hand).FinishedTricks();
    // Tricks count from 1, so trick 1 is tricks[0]. One that is still being played is not in the
    // list and gets no answer.
    if (trick < 1 || trick > std::ssize(tricks)) return;
    Answer(watcher, Wire::Spectator("GetLastTrickData",
                                    {{"lastTrickWinner", tricks[trick - 1].Winner(_match.HandAt(hand).Tarvo())},
                                     {"lastTrickCards", tricks[trick - 1].cards}}));
}

void Table::Mirror(Seat sender, DataObject message) {
    // People speak for their own seat, and for the bots, whose canned replies their client makes up.
    const Seat named = message.GetInt(message.GetString("message") == "sendGift" ? "senderPlayerId" : "playerTypeId");
    // Seat 0 may name seat 2 only while no person sits there; a message that names another
    // person's seat is dropped.
    if (named < 0 || named >= kSeats || (named != sender && _setup.occupants[named].player != 0)) return;
    _watchers.Tell(Wire::Spectator("MainGamePlayMessages", message.Put("roomName", std::to_string(RoomId()))));
}

void Table::Answer(PlayerId watcher, const Wire::Note& note) {
    _server.Send(watcher, note.command, note.params);
}

// This goes to the seats; the room's own count variable is kept by Watchers.
void Table::TellWatcherCount() {
    TellSeats({"UpdateGamePlaySpectorCount", {{"spectatorsCount", _watchers.Count()}}});
}

}  // namespace korvel::standin
