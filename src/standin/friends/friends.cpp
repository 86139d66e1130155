/*
 * Wires the buddy lists and friend tables to the server's requests, logins and logouts, through
 * handlers that mostly hold this object's address, so it must stay in place for as long as the
 * server may call them.
 */
#include "standin/friends/friends.h"

#include "platform/log.h"
#include "platform/text.h"
#include "standin/friends/records.h"
#include "standin/friends/residents.h"
#include "standin/server.h"

namespace korvel::standin {

Friends::Friends(Server& server) : _tables(server), _buddies(server, _tables) {
    EnsureResidents(server.GetAccounts());
    server.On("BuddyServerRequest", [this](const Request& request) {
        const std::string& cmd = request.params.GetString("cmd");
        // The buddy lists get a command first and the tables see it only when those decline, so
        // one that neither takes is just logged.
        if (!_buddies.Handle(request, cmd) && !_tables.HandleInvitation(request, cmd)) {
            Log::Info("Stand-in: no answer to BuddyServerRequest {}", cmd);
        }
        _buddies.Publish();
    });
    // Also for a player who is gone, or never was: the seat is then empty.
    server.On("RequestPlayerDTO", [&server](const Request& request) {
        const auto id = platform::ParseInt(request.params.GetString("PlayerID"));
        const Account* account = id ? server.GetAccounts().Find(*id) : nullptr;
        request.Reply({{"playerDTO", SeatRecordOf(server, account).ToJson()}});
    });
    server.OnLogin([this](PlayerId) { _buddies.Publish(); });
    server.OnLogout([this](PlayerId player) {
        _buddies.Forget(player);
        _buddies.Publish();
    });
}

}  // namespace korvel::standin
