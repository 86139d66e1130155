// The stand-in server: a development peer for the client, the same in its own process and inside a test.
//
//     platform::MemoryNetwork network(seed);
//     standin::Server server(network, {.seed = seed, .passwordRounds = 1});
//     network.Advance(0.02);  // each frame
//
// A feature is a class or function that takes the server and routes its commands with On().
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/transport.h"
#include "realtime/data_object.h"
#include "standin/accounts.h"
#include "standin/catalogue.h"
#include "standin/rooms.h"
#include "standin/script.h"
#include "standin/timers.h"

namespace korvel::standin {

class Chat;
class Friends;
class Tournaments;
class Matches;
class SpecialOffers;
class Payments;
class Rankings;

using realtime::DataArray;
using realtime::DataObject;
using realtime::IntArray;

inline constexpr std::string_view kCoordinatorZone = "KorvelCoordinator";
inline constexpr std::string_view kGameZone = "KorvelGame";

struct Options {
    int port = 9960;
    // Where the addresses in the login data point.
    int httpPort = 9961;
    // With none, accounts last as long as the server.
    std::string dataFolder;
    std::uint32_t seed = 1;
    // What "$getServer" must carry. With none, the one in data/server.json.
    std::optional<std::string> pass;
    // Of PBKDF2. Tests take 1.
    int passwordRounds = 100'000;
    // The Unix time at which the server starts. With none, the machine's.
    std::optional<std::int64_t> startTime;
    // Chat goes over the chat socket, on the game port + 2, or else over the game server.
    bool chatOverSocket = true;
};

struct Request {
    // 0 in the coordinator zone.
    PlayerId player = 0;
    std::string command;
    DataObject params;
    int userId = 0;
    // Answers under the same command.
    std::function<void(DataObject)> Reply;
};

struct HttpResponse {
    int status = 404;
    std::string contentType = "text/plain";
    std::string body;
    std::string location;  // where a redirect leads
};

class Server {
public:
    using Handler = std::function<void(const Request&)>;
    using PlayerHandler = std::function<void(PlayerId)>;
    enum class Zones { Game, Both };

    // The chat socket listens on `chatTransport` (text frames on socket_io::kResource), or else on `transport`.
    Server(platform::Transport& transport, Options options, platform::Transport* chatTransport = nullptr);
    ~Server();

    int Port() const;
    int ChatPort() const;
    const Options& GetOptions() const { return _options; }
    // Answers a GET, or a POST of a form. Takes a path or a whole address.
    HttpResponse Http(std::string_view address, std::string_view method = "GET", std::string_view body = {});
    // "http://127.0.0.1:9961"
    std::string WebAddress() const;

    // Replaces the command's handler. An error that it throws is logged and ends only that request.
    void On(std::string command, Handler handler, Zones zones = Zones::Game);
    // After a game-zone login and its "JoinZoneReceiveData".
    void OnLogin(PlayerHandler handler);
    // The login has ended: logout, disconnect, kick, a newer login, or a broken connection that did not resume in time.
    // The player has left every room by then, and a deleted account is still there.
    void OnLogout(PlayerHandler handler);
    // Lost on a player who is not logged in, or whose connection is broken.
    void Send(PlayerId player, std::string_view command, DataObject params = {});

    // Also true while a broken connection may still resume.
    bool IsOnline(PlayerId player) const;
    // The id that private messages go to; new with every login, 0 when not logged in.
    int UserIdOf(PlayerId player) const;
    bool IsVip(const Account& account) const { return account.endOfSubscription > UnixTime(); }

    Seconds Now() const { return _transport.Now(); }
    std::int64_t UnixTime() const { return UnixMilliseconds() / 1000; }
    std::int64_t UnixMilliseconds() const;
    Timer After(Seconds delay, std::function<void()> work) { return _timers.After(delay, std::move(work)); }

    Accounts& GetAccounts() { return _accounts; }
    Catalogue& GetCatalogue() { return _catalogue; }
    Rooms& GetRooms();
    // Scripts and shows the tables: see match/matches.h.
    Matches& GetMatches() { return *_matches; }
    Friends& GetFriends() { return *_friends; }
    Chat& GetChat() { return *_chat; }
    Payments& GetPayments() { return *_payments; }
    Rankings& GetRankings() { return *_rankings; }
    Tournaments& GetTournaments() { return *_tournaments; }
    SpecialOffers& GetSpecialOffers() { return *_offers; }
    Sessions& GetSessions() { return *_sessions; }
    std::mt19937& Random() { return _random; }

    Script& GetScript() { return _script; }
    // Ends the player's login for good.
    void Kick(PlayerId player);
    // Also refuses the player's logins from now on.
    void BanPlayer(PlayerId player, Ban ban);
    // Breaks the player's connection, which can resume.
    void Cut(PlayerId player);

private:
    struct Route {
        Handler handler;
        Zones zones;
    };

    void Step();
    void Receive(int userId, Message message);
    void SendToUser(int userId, Message message);
    // Passes a message through the script.
    void Carry(Message message, std::function<void(const Message&)> deliver);
    void PushWalletAgain(PlayerId player);

    platform::Transport& _transport;
    Options _options;
    std::int64_t _clockOffsetMilliseconds;
    std::mt19937 _random;
    Timers _timers;
    Accounts _accounts;
    Catalogue _catalogue;
    Script _script;
    std::list<Timer> _delayed;
    std::map<std::string, Route, std::less<>> _routes;
    std::vector<PlayerHandler> _loginHandlers;
    std::vector<PlayerHandler> _logoutHandlers;
    std::map<PlayerId, Seconds> _walletPushedAt;
    std::unique_ptr<platform::Listener> _listener;
    std::unique_ptr<Sessions> _sessions;
    std::unique_ptr<Matches> _matches;
    std::unique_ptr<Friends> _friends;
    std::unique_ptr<Chat> _chat;
    std::unique_ptr<Payments> _payments;
    std::unique_ptr<Rankings> _rankings;
    std::unique_ptr<Tournaments> _tournaments;
    std::unique_ptr<SpecialOffers> _offers;
};

}  // namespace korvel::standin
