/*
 * Owns the tables and routes requests to them. A search goes through the matchmaker, whose
 * callback opens a table; table commands go to the table where the sender sits, and spectator
 * requests to the one they name. Lookups skip closed tables, which stay in the list until Tidy,
 * running once a second, destroys them. Before a new table opens, its players stop watching and
 * leave their earlier seat, so that a lookup by player finds the new one.
 */
#include "standin/match/matches.h"

#include <algorithm>
#include <stdexcept>

#include "standin/match/setup.h"
#include "standin/match/table.h"

namespace korvel::standin {
namespace {

Table* FindTable(const std::vector<std::unique_ptr<Table>>& tables, auto test) {
    // Gives the first open table in the order of opening. The pointer does not own the table and
    // must not be kept, as Tidy destroys closed ones.
    const auto found =
        std::ranges::find_if(tables, [&](const auto& table) { return !table->IsClosed() && test(*table); });
    return found == tables.end() ? nullptr : found->get();
}

std::optional<TableState> StateOf(const Table* table) {
    return table ? std::optional(table->State()) : std::nullopt;
}

}  // namespace

Matches::Matches(Server& server)
    : _server(server),
      _matchmaker(std::make_unique<Matchmaker>(
          server, [this](const League& league, const std::vector<Entrant>& entrants) { Open(league, entrants); })) {
    // No table outlives the server, so what is staked now was staked at a table of the last run.
    for (const Account* account : server.GetAccounts().All()) GiveStakeBack(server, account->id);
    server.On("joinFindMatch", [this](const Request& request) { OnJoinFindMatch(request); });
    server.On("SpectatorGamePlayRequestHandler", [this](const Request& request) { OnSpectatorRequest(request); });
    for (std::string_view command : Table::Commands()) {
        server.On(std::string(command), [this](const Request& request) {
            if (Table* table = Seating(request.player)) return table->Handle(request);
            // Without a seat only backToGame is answered; the other table commands are dropped.
            if (request.command == "backToGame") request.Reply({{"roomExist", false}, {"joined", false}});
        });
    }
    // The search and the watching end with the login. A seat is another matter: the table is told
    // of the lost connection and decides what follows.
    server.OnLogout([this](PlayerId player) {
        _matchmaker->Withdraw(player);
        StopWatching(player);
        if (Table* table = Seating(player)) table->LoseConnection(player);
    });
    Tidy();
}

Matches::~Matches() = default;

int Matches::OpenBotsTable(int leagueId) {
    const League* league = _server.GetCatalogue().FindLeague(leagueId);
    if (!league) throw std::invalid_argument("no league " + std::to_string(leagueId));
    return _botsRoomId = Open(*league, {}).RoomId();
}

std::optional<TableState> Matches::TableOf(PlayerId player) const {
    return StateOf(Seating(player));
}

std::optional<TableState> Matches::TableAt(int roomId) const {
    return StateOf(Find(roomId));
}

void Matches::SetPaused(int roomId, bool paused) {
    if (Table* table = Find(roomId)) table->SetPaused(paused);
}

void Matches::Close(int roomId) {
    if (Table* table = Find(roomId)) table->Close();
}

int Matches::OpenFriendMatch(const League& league, const std::vector<Entrant>& entrants,
                             const std::function<void(TableSetup&)>& dress) {
    return Open(league, entrants, dress).RoomId();
}

Table& Matches::Open(const League& league, const std::vector<Entrant>& entrants,
                     const std::function<void(TableSetup&)>& dress) {
    for (const Entrant& entrant : entrants) {
        StopWatching(entrant.player);
        // A finished table lingers for a client that missed its end, and would take the requests meant for this one.
        if (Table* last = Seating(entrant.player)) last->Leave(entrant.player);
    }
    TableSetup setup = SetUpTable(_server, _nextTableNumber++, league, entrants, script);
    // Runs before the setup is moved into the table, so changes made here still count.
    if (dress) dress(setup);
    return *_tables.emplace_back(std::make_unique<Table>(_server, std::move(setup)));
}

Table* Matches::Find(int roomId) const {
    return FindTable(_tables, [=](const Table& table) { return table.RoomId() == roomId; });
}

Table* Matches::Seating(PlayerId player) const {
    return FindTable(_tables, [=](const Table& table) { return table.SeatOf(player).has_value(); });
}

void Matches::OnJoinFindMatch(const Request& request) {
    const int leagueId = request.params.GetInt("league_id");
    if (Table* table = Seating(request.player)) {
        // The table may settle the search itself. If it does not, the player leaves it and
        // searches on like anyone without a seat.
        if (table->AnswerSearch(request.player, leagueId)) return;
        table->Leave(request.player);
    }
    // Only a video watched since the last search buys the double score.
    Account& account = _server.GetAccounts().At(request.player);
    // The order of the operands matters: a search that does not ask for the double score leaves
    // the grant in place.
    const bool doubleScore =
        request.params.GetBool("doubleScore") && std::exchange(account.specialGameplayGranted, false);
    _matchmaker->Search(leagueId, {.player = request.player,
                                   .doubleScore = doubleScore,
                                   .withTicket = request.params.GetBool("EnableSpecialGamePlayWithTicket")});
}

void Matches::OnSpectatorRequest(const Request& request) {
    const DataObject& params = request.params;
    const std::string& cmd = params.GetString("cmd");
    if (cmd == "LeaveSpectatorRoom") return StopWatching(request.player);

    // Picks the table by the sender's seat, the table number or the room id, in that order. The
    // room id comes under a different key when joining.
    const auto named = [&](const Table& table) {
        if (cmd == "SendMainGamePlayMessage") return table.SeatOf(request.player).has_value();
        if (params.Contains("gameLogId")) return table.Number() == params.GetInt("gameLogId");
        return table.RoomId() == params.GetInt(cmd == "JoinSpectatorRoom" ? "roomId" : "gamePlayRoomId");
    };
    Table* table = FindTable(_tables, named);
    // Joining a second table ends the watching of the first, but joining the same one again, or
    // one that is not found, leaves it alone.
    if (cmd == "JoinSpectatorRoom" && table && !table->IsWatchedBy(request.player)) StopWatching(request.player);

    if (table) {
        table->HandleWatcher(request);
    } else if (cmd == "JoinSpectatorRoom" || cmd == "GetInitData") {
        // Other commands that find no table get no answer.
        const Wire::Note refusal = Wire::Spectator(cmd == "GetInitData" ? "SpectatorRoomWasRemoved" : "roomNotFound");
        _server.Send(request.player, refusal.command, refusal.params);
    }
}

void Matches::StopWatching(PlayerId player) {
    if (Table* table = FindTable(_tables, [=](const Table& each) { return each.IsWatchedBy(player); })) {
        table->StopWatching(player);
    }
}

// Tables close from inside their own calls, so they are destroyed from here.
void Matches::Tidy() {
    _tidying = _server.After(1s, [this] { Tidy(); });
    std::erase_if(_tables, [](const auto& table) { return table->IsClosed(); });

    // Null when no bots' table was opened or it has closed. A new one opens only while somebody
    // subscribes, and Tidy does not stop a running one when they leave.
    const Table* bots = Find(_botsRoomId);
    if ((!bots || bots->IsOver()) && _server.GetRooms().HasSubscribers(kWatchableGroup)) OpenBotsTable();
}

}  // namespace korvel::standin
