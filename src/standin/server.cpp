/*
 * Joins the features to the network: it owns them, steps the sessions and timers, and routes
 * commands to handlers. The listener's callback runs Step, Sessions hands requests to Receive, and
 * a handler's answer goes back through SendToUser. Messages in both directions pass through Carry,
 * where the script can observe, drop, repeat or delay them. Time comes from the transport, shifted
 * by a fixed offset to give Unix time.
 */
#include "standin/server.h"

#include <algorithm>

#include "platform/log.h"
#include "standin/account_service.h"
#include "standin/ads.h"
#include "standin/chat/chat.h"
#include "standin/friends/friends.h"
#include "standin/login.h"
#include "standin/match/matches.h"
#include "standin/match/purchases.h"
#include "standin/offers.h"
#include "standin/payments.h"
#include "standin/players.h"
#include "standin/profiles.h"
#include "standin/rankings.h"
#include "standin/rewards.h"
#include "standin/sessions.h"
#include "standin/support.h"
#include "standin/tournaments.h"
#include "standin/tutorials.h"

namespace korvel::standin {
namespace {

template <class Duration>
std::int64_t Milliseconds(Duration time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
}

// A given start time is in seconds: 1000 becomes 1000000 milliseconds.
std::int64_t StartMilliseconds(const Options& options) {
    return options.startTime ? *options.startTime * 1000
                             : Milliseconds(std::chrono::system_clock::now().time_since_epoch());
}

// Logs what derives from std::exception and carries on; anything else thrown passes through.
template <class Work>
void Guard(std::string_view what, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("Stand-in: {} failed: {}", what, error.what());
    }
}

// Each handler has its own Guard, so one that fails does not keep the rest from hearing. A handler
// must not register another of the same kind while this loop runs, since the vector may move.
void Tell(const std::vector<Server::PlayerHandler>& handlers, std::string_view what, PlayerId player) {
    for (const auto& handler : handlers) Guard(what, [&] { handler(player); });
}

}  // namespace

// The hooks reach members that are set later in the body, such as _friends, so none of them may
// fire before the constructor is done.
Server::Server(platform::Transport& transport, Options options, platform::Transport* chatTransport)
    : _transport(transport),
      _options(std::move(options)),
      _clockOffsetMilliseconds(StartMilliseconds(_options) - Milliseconds(transport.Now())),
      _random(_options.seed),
      _timers(transport),
      _accounts(_options.dataFolder, _options.passwordRounds),
      _catalogue(WebAddress()),
      _listener(transport.Listen(_options.port, [this] { Step(); })),
      _sessions(std::make_unique<Sessions>(
          transport, Sessions::Hooks{
                         .judgeLogin = [this](const DataObject& frame) { return JudgeLogin(*this, frame); },
                         .loggedIn = [this](PlayerId player) { Tell(_loginHandlers, "a login", player); },
                         .buddyList = [this](PlayerId player) { return _friends->GetBuddies().ListFrame(player); },
                         .resumed = [this](PlayerId player) { PushWalletAgain(player); },
                         .loggedOut = [this](PlayerId player) { Tell(_logoutHandlers, "a logout", player); },
                         .request = [this](int userId, Message message) { Receive(userId, std::move(message)); },
                     })) {
    // The order matters: On lets a later registration replace an earlier one for the same command,
    // and login and logout handlers run in the order in which they were added.
    ServeLogin(*this);
    ServeAccounts(*this);
    ServePlayers(*this);
    ServeRewards(*this);
    ServeRankings(*this);
    _rankings = std::make_unique<Rankings>(*this, _options.dataFolder);
    ServeTutorials(*this);
    ServeSupport(*this);
    ServePurchases(*this);
    ServeAds(*this);
    _offers = std::make_unique<SpecialOffers>(*this);
    ServeProfiles(*this);
    _matches = std::make_unique<Matches>(*this);
    _friends = std::make_unique<Friends>(*this);
    _chat = std::make_unique<Chat>(*this, chatTransport ? *chatTransport : transport);
    _payments = std::make_unique<Payments>(*this);
    _tournaments = std::make_unique<Tournaments>(*this);
}

// Defined here because the header only declares the classes held by unique_ptr, and deleting them
// needs their full types.
Server::~Server() = default;

int Server::Port() const {
    return _listener->Port();
}
int Server::ChatPort() const {
    return _chat->Port();
}
// The constructor calls this to build _catalogue, when later members do not exist yet, so it may
// use only _options.
std::string Server::WebAddress() const {
    return fmt::format("http://127.0.0.1:{}", _options.httpPort);
}
// The offset is the start time less the transport's time at the start. Started at 1000000 with the
// transport at 500, it is 999500; when the transport reads 2000, this gives 1001500.
std::int64_t Server::UnixMilliseconds() const {
    return _clockOffsetMilliseconds + Milliseconds(Now());
}
Rooms& Server::GetRooms() {
    return _sessions->GetRooms();
}

void Server::On(std::string command, Handler handler, Zones zones) {
    _routes.insert_or_assign(std::move(command), Route{std::move(handler), zones});
}

void Server::OnLogin(PlayerHandler handler) {
    _loginHandlers.push_back(std::move(handler));
}
void Server::OnLogout(PlayerHandler handler) {
    _logoutHandlers.push_back(std::move(handler));
}

bool Server::IsOnline(PlayerId player) const {
    return UserIdOf(player) != 0;
}
int Server::UserIdOf(PlayerId player) const {
    return _sessions->UserIdOf(player);
}

void Server::Kick(PlayerId player) {
    _sessions->Disconnect(player, realtime::DisconnectReason::Kick);
}
void Server::Cut(PlayerId player) {
    _sessions->Cut(player);
}

void Server::BanPlayer(PlayerId player, Ban ban) {
    // The ban is in place before the login ends, so a client that comes straight back meets it. A
    // second ban replaces the first.
    _script.bans[player] = std::move(ban);
    _sessions->Disconnect(player, realtime::DisconnectReason::Ban);
}

// New links are added first and so take part in this same step. Timers run last, after the
// sessions have handled what came in.
void Server::Step() {
    while (auto link = _listener->Accept()) _sessions->Add(std::move(link));
    _sessions->Step();
    _timers.RunDue();
}

void Server::Send(PlayerId player, std::string_view command, DataObject params) {
    if (!IsOnline(player)) return;
    // A broken session that may still resume counts as online, so a push lost in the break is
    // stamped too, which is what PushWalletAgain goes by.
    if (command == "updatePlayer") _walletPushedAt[player] = Now();
    SendToUser(UserIdOf(player), {.player = player, .command = std::string(command), .params = std::move(params)});
}

// A wallet pushed shortly before a break may have been lost with it, and nothing else would tell the client of a prize
// or a grant that it did not ask for. The window covers the longest that a broken session lasts, and a slow link.
void Server::PushWalletAgain(PlayerId player) {
    constexpr Seconds kWindow = 90s;
    const auto pushed = _walletPushedAt.find(player);
    // A push at 100 s is repeated for a session resumed at 150 s, but not for one resumed at 200
    // s.
    if (pushed == _walletPushedAt.end() || Now() - pushed->second > kWindow) return;
    // The wallet is built afresh from the account, so it includes changes since the lost push.
    // Send stamps the time again, which opens a new window.
    if (const Account* account = GetAccounts().Find(player)) Send(player, "updatePlayer", WalletOf(*this, *account));
}

// Goes by user id and not by player, since everyone in the coordinator zone has player 0. An id is
// new with every login, so a late message does not reach the player's next one.
void Server::SendToUser(int userId, Message message) {
    Carry(std::move(message), [this, userId](const Message& carried) {
        _sessions->SendToUser(userId, {{"t", "ext"}, {"cmd", carried.command}, {"params", carried.params}});
    });
}

void Server::Receive(int userId, Message message) {
    Carry(std::move(message), [this, userId](const Message& carried) {
        // A fault may have held the request back until its sender was gone.
        if (!_sessions->HasUser(userId)) return;
        const auto route = _routes.find(carried.command);
        // Player 0 is in the coordinator zone and can reach only the routes registered for Both.
        if (route == _routes.end() || (carried.player == 0 && route->second.zones == Zones::Game)) {
            return Log::Info("Stand-in: no answer to {}", carried.command);
        }
        // Everything but the server is captured by value, so a handler may keep Reply and answer
        // later. The answer passes through Carry as a message of its own, and a fault can strike
        // it as well.
        const auto reply = [this, userId, player = carried.player, command = carried.command](DataObject params) {
            SendToUser(userId, {.player = player, .command = command, .params = std::move(params)});
        };
        // A copy, since a handler may replace itself.
        Guard(carried.command, [&, handler = route->second.handler] {
            handler({.player = carried.player,
                     .command = carried.command,
                     .params = carried.params,
                     .userId = userId,
                     .Reply = reply});
        });
    });
}

void Server::Carry(Message message, std::function<void(const Message&)> deliver) {
    if (_script.observer) _script.observer(message);
    // Only the first fault that fits is used. One whose times have run out stays in the list but
    // is passed over, so with times = 2 and copies = 0 the third message gets through.
    const auto fault = std::ranges::find_if(_script.faults, [&](const Fault& candidate) {
        return candidate.times > 0 && candidate.direction == message.direction &&
               candidate.command == message.command && (!candidate.when || candidate.when(message));
    });
    if (fault == _script.faults.end()) return deliver(message);

    // Counted once per message, however many copies it makes, and before delivery, because a
    // handler may send more messages that come back here.
    --fault->times;
    // The lambda owns the message and the number of copies, so a delayed delivery does not depend
    // on the fault still being in the script.
    const auto deliverCopies = [message = std::move(message), deliver = std::move(deliver), copies = fault->copies] {
        for (int copy = 0; copy < copies; ++copy) deliver(message);
    };
    // Without a delay, delivery happens inside this call. A delayed message can be overtaken by
    // later ones.
    if (fault->delay <= 0s) return deliverCopies();
    // Finished timers are cleared when a new one comes, so the list does not grow with every
    // delayed message.
    std::erase_if(_delayed, [](const Timer& timer) { return !timer.IsPending(); });
    _delayed.push_back(After(fault->delay, deliverCopies));
}

}  // namespace korvel::standin
