/*
 * Takes the frames that clients send over their links and carries each client through handshake,
 * login, rooms and private messages. Step serves the sessions in turn: Serve drains a link, Handle
 * picks the method for a frame, and an exception from there ends the session whose frame it was. A
 * session outlives its link while somebody is logged in, so that Greet can hand a new connection
 * to it. Ending only marks a session; Step removes it after the round, which keeps references to
 * sessions valid until then.
 */
#include "standin/sessions.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "realtime/wire.h"
#include "standin/secrets.h"

namespace korvel::standin {
namespace {

using realtime::DataError;
using realtime::DataObject;
using realtime::DisconnectReason;

constexpr Seconds kSilenceLimit = 10s;
constexpr int kResumeSeconds = 30;
constexpr std::int16_t kAlreadyLoggedIn = 4;

// The session whose user id or player this is. 0 names nobody.
template <class List, class Member>
auto* FindBy(List& sessions, Member member, int id) {
    const auto found = std::ranges::find(sessions, id, member);
    // userId and player hold 0 while unset, so without this check a lookup of 0 would return some
    // session that has no login or no player.
    return id == 0 || found == sessions.end() ? nullptr : &*found;
}

}  // namespace

void Sessions::Add(std::unique_ptr<platform::Link> link) {
    _sessions.push_back({.link = std::move(link), .heardAt = _clock.Now()});
}

void Sessions::Step() {
    for (Session& session : _sessions) Serve(session);
    std::erase_if(_sessions, [](const Session& session) { return session.isEnded; });
}

void Sessions::Serve(Session& session) {
    // Handling a frame may drop the link or move it to another session, so it is tested again
    // before each read.
    while (session.link) {
        const auto bytes = session.link->Receive();
        if (!bytes) break;
        session.heardAt = _clock.Now();
        try {
            Handle(session, realtime::Decode(*bytes));
        } catch (const std::exception& error) {
            Log::Warning("Stand-in: closing a connection: {}", error.what());
            End(session, DisconnectReason::Unknown, error.what());
        }
    }
    if (session.isEnded) return;

    // Without a login, more than 10 seconds of silence end the session. With one, they only cost
    // it the link, and the session waits until the silence passes 10 + 30 = 40 seconds: after 25
    // it can still be resumed. The longer limit is tested first, since a silence of 41 seconds
    // passes both tests.
    const Seconds silence = _clock.Now() - session.heardAt;
    if (session.link && session.link->GetState() == platform::Link::State::Closed) session.link.reset();
    if (session.userId == 0) {
        if (!session.link || silence > kSilenceLimit) End(session, DisconnectReason::Idle, "silent for too long");
    } else if (silence > kSilenceLimit + Seconds(kResumeSeconds)) {
        End(session, DisconnectReason::Idle, "not resumed in time");
    } else if (silence > kSilenceLimit) {
        session.link.reset();
    }
}

void Sessions::Handle(Session& session, const DataObject& frame) {
    const std::string& type = frame.GetString("t");
    if (session.token.empty()) return Greet(session, frame);
    if (type == "ping") return Transmit(session, {{"t", "pong"}});
    if (type == "login") return LogIn(session, frame);
    if (type == "logout") {
        LogOut(session);
        return Transmit(session, {{"t", "logout"}});
    }
    if (type == "bye") {
        // Dropping the link first keeps End from answering the client's "bye" with another.
        session.link.reset();
        return End(session, DisconnectReason::Manual, "");
    }

    // A request may cross a logout on the wire, so one without a login is no offence.
    if (session.userId == 0) return;
    // Guests get this far too, with player 0. Private messages and room frames, further down, need
    // a player.
    if (type == "ext") {
        return _hooks.request(session.userId, {.direction = Direction::ToServer,
                                               .player = session.player,
                                               .command = frame.GetString("cmd"),
                                               .params = frame.GetObject("params")});
    }
    if (session.player == 0) return;
    if (type == "private") return Relay(session, frame);
    if (!_rooms.Handle(session.player, frame)) throw DataError("a frame of no known type");
}

void Sessions::Greet(Session& session, const DataObject& frame) {
    if (frame.GetString("t") != "hello") throw DataError("a frame before the handshake");
    if (frame.GetInt("version") != realtime::kProtocolVersion) throw DataError("an unknown protocol version");

    const std::string& token = frame.GetString("token");
    if (token.empty()) {
        session.token = RandomSecret();
        return Transmit(session, {{"t", "welcome"}, {"token", session.token}, {"resumeSeconds", kResumeSeconds}});
    }

    // Only a session with a login can be resumed. End goes through LogOut, which sets userId to 0,
    // so a session that has ended but is still in the list is not found.
    const auto old = std::ranges::find_if(
        _sessions, [&](const Session& other) { return other.userId != 0 && SecretsEqual(other.token, token); });
    if (old == _sessions.end()) return End(session, DisconnectReason::Unknown, "no session to resume");
    // The old session keeps its user id, player and variables and changes only its link; one that
    // it still held is destroyed here. The new session is left without a link, which stops its
    // loop in Serve.
    old->link = std::move(session.link);
    old->heardAt = session.heardAt;
    session.isEnded = true;
    Transmit(*old, DataObject{{"t", "resumed"}, {"user", Describe(*old)}}.Merge(_rooms.Snapshot(old->player)));
    if (old->player == 0) return;
    Transmit(*old, _hooks.buddyList(old->player));
    _hooks.resumed(old->player);
}

void Sessions::LogIn(Session& session, const DataObject& frame) {
    LoginVerdict verdict = session.userId != 0
                               ? LoginVerdict{.errorCode = kAlreadyLoggedIn, .errorText = "already logged in"}
                               : _hooks.judgeLogin(frame);
    // A refusal changes nothing in the session and leaves the connection open, so the client can
    // try again.
    if (verdict.errorCode != 0) {
        return Transmit(session, {{"t", "loginError"}, {"code", verdict.errorCode}, {"text", verdict.errorText}});
    }

    // Has to come before session.player is set, or the lookup could find this very session and end
    // it. An earlier login of the same player is logged out here, so its loggedOut hook runs
    // before loggedIn below. For a guest, player 0 finds nobody.
    Disconnect(verdict.player, DisconnectReason::Kick);
    session.userId = _nextUserId++;
    session.player = verdict.player;
    session.variables = std::move(verdict.variables);
    Transmit(session, {{"t", "login"},
                       {"zone", frame.GetString("zone")},
                       {"user", Describe(session)},
                       {"data", std::move(verdict.data)}});
    if (session.player == 0) return;
    // Also when there are none: a client waits to be told.
    Transmit(session, _hooks.buddyList(session.player));
    _hooks.loggedIn(session.player);
}

// The rooms forget the player while it can still be looked up here. Both ids are cleared before
// the hook runs, so UserIdOf gives 0 inside it, and a second call does not repeat the hook. The
// token stays, so the same connection can log in again.
void Sessions::LogOut(Session& session) {
    if (session.player != 0) _rooms.Forget(session.player);
    session.userId = 0;
    if (const PlayerId player = std::exchange(session.player, 0)) _hooks.loggedOut(player);
}

// The sender gets the relayed frame as well, but only once when writing to itself. A message to an
// unknown user id or to a guest is dropped without a reply.
void Sessions::Relay(Session& sender, const DataObject& frame) {
    const Session* recipient = FindBy(_sessions, &Session::userId, frame.GetInt("to"));
    if (!recipient || recipient->player == 0) return;
    const DataObject relayed{{"t", "private"},
                             {"sender", Describe(sender)},
                             {"message", frame.GetString("message")},
                             {"data", frame.GetObject("data")}};
    Transmit(*recipient, relayed);
    if (recipient != &sender) Transmit(sender, relayed);
}

void Sessions::End(Session& session, DisconnectReason reason, std::string_view text) {
    Transmit(session, {{"t", "bye"}, {"reason", NameOf(reason)}, {"text", text}});
    session.link.reset();
    session.isEnded = true;
    LogOut(session);
}

// Without a link the frame is dropped, not kept for a resume, which is why Greet sends the rooms
// and buddies again.
void Sessions::Transmit(const Session& session, const DataObject& frame) {
    if (!session.link) return;
    std::string bytes = realtime::Encode(frame);
    // A relayed message grows by its sender's description; its recipient must not lose the connection over that.
    if (bytes.size() > realtime::kMaxFrameBytes) throw DataError("oversized frame");
    session.link->Send(std::move(bytes));
}

DataObject Sessions::Describe(const Session& session) {
    // A guest with user id 7 is named "guest-7"; a player's name is its number.
    return {{"id", session.userId},
            {"name", session.player != 0 ? std::to_string(session.player) : fmt::format("guest-{}", session.userId)},
            {"variables", session.variables}};
}

DataObject Sessions::Describe(PlayerId player) const {
    const Session* session = FindBy(_sessions, &Session::player, player);
    return session ? Describe(*session) : DataObject{};
}

int Sessions::UserIdOf(PlayerId player) const {
    const Session* session = FindBy(_sessions, &Session::player, player);
    return session ? session->userId : 0;
}

// Stricter than UserIdOf: a player who may still resume has a user id but no link.
bool Sessions::IsConnected(PlayerId player) const {
    return player != 0 && std::ranges::any_of(_sessions, [player](const Session& session) {
               return session.player == player && session.link;
           });
}

bool Sessions::HasUser(int userId) const {
    return FindBy(_sessions, &Session::userId, userId) != nullptr;
}

void Sessions::SetVariables(PlayerId player, const DataObject& variables) {
    Session* session = FindBy(_sessions, &Session::player, player);
    if (!session) return;
    // Merged before sending, so the neighbours get the whole set of variables and not just the
    // changed ones.
    session->variables.Merge(variables);
    for (const PlayerId neighbour : _rooms.Neighbours(player)) {
        Send(neighbour, {{"t", "user"}, {"user", Describe(*session)}});
    }
}

void Sessions::SendToUser(int userId, const DataObject& frame) {
    if (const Session* session = FindBy(_sessions, &Session::userId, userId)) Transmit(*session, frame);
}

void Sessions::EndLogin(PlayerId player) {
    if (Session* session = FindBy(_sessions, &Session::player, player)) LogOut(*session);
}

void Sessions::Disconnect(PlayerId player, DisconnectReason reason) {
    DisconnectUser(UserIdOf(player), reason, "");
}

void Sessions::DisconnectUser(int userId, DisconnectReason reason, std::string_view text) {
    if (Session* session = FindBy(_sessions, &Session::userId, userId)) End(*session, reason, text);
}

// Leaves the same state as a broken connection: the login and the rooms stay, and the client can
// resume until its silence grows too long.
void Sessions::Cut(PlayerId player) {
    if (Session* session = FindBy(_sessions, &Session::player, player)) session->link.reset();
}

}  // namespace korvel::standin
