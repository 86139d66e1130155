/*
 * Keeps one session alive over a series of links. Poll drives it: it reads frames until one is for
 * the caller or an event is queued, and with no event waiting it lets KeepTime send the hello and
 * the pings, notice time-outs and dial again. Break decides whether a lost link means a retry or
 * the end, and End alone closes the session and queues its last event.
 */
#include "realtime/connection.h"

#include <utility>

#include "platform/log.h"
#include "realtime/wire.h"

namespace korvel::realtime {
namespace {

// The connect limit covers the link and the handshake together. The silence limit serves twice:
// for an unanswered ping, and for each single try while retrying.
constexpr platform::Seconds kConnectTimeOut{8};
constexpr platform::Seconds kPingInterval{2};
constexpr platform::Seconds kSilenceLimit{4};
constexpr platform::Seconds kRedialInterval{1};

// A name outside these three, that of Manual included, reads as Unknown.
DisconnectReason ReasonNamed(std::string_view name) {
    using enum DisconnectReason;
    for (const auto reason : {Kick, Idle, Ban}) {
        if (NameOf(reason) == name) return reason;
    }
    return Unknown;
}

}  // namespace

Connection::~Connection() {
    Close(DisconnectReason::Manual, "");
}

void Connection::Open(ConnectionConfig config) {
    if (_phase != Phase::Closed) return;
    _config = std::move(config);
    _phase = Phase::Connecting;
    _token.clear();
    Dial();
}

void Connection::Close(DisconnectReason reason, const std::string& text) {
    if (_phase == Phase::Closed) return;
    // Having greeted implies a link, because the two are reset together; Transmit relies on that.
    if (_hasGreeted) Transmit({{"t", "bye"}, {"reason", NameOf(reason)}, {"text", text}});
    End(reason, text);
}

void Connection::Break() {
    // Read first, since the refusal is lost with the link.
    const auto refusal = _link ? _link->RefusedBy() : platform::Link::Refusal::None;
    _link.reset();
    _hasGreeted = false;
    if (_phase == Phase::Connecting) {
        End(DisconnectReason::Unknown, "cannot reach the server");
        // End has just queued its event, so the last one is the one to complete.
        events.back().refusal = refusal;
        return;
    }
    // A failed try stays in Retrying without a link and leaves _brokenAt alone, so the time to
    // resume runs from the first break.
    if (_phase == Phase::Retrying) _retryRefusal = refusal;
    if (_phase != Phase::Connected) return;
    if (!isResumable) return End(DisconnectReason::Unknown, "the connection broke");
    _phase = Phase::Retrying;
    _brokenAt = _transport.Now();
    // The first try also waits: a network that has just failed is seldom back at once.
    _dialledAt = _brokenAt;
    events.push_back({.type = EventType::ConnectionRetry});
}

void Connection::End(DisconnectReason reason, const std::string& text) {
    // A first connection that fails is reported as a Connection event, one given up by hand as
    // ConnectionLost. This must be read before the phase changes below.
    const bool neverConnected = _phase == Phase::Connecting && reason != DisconnectReason::Manual;
    events.push_back({.type = neverConnected ? EventType::Connection : EventType::ConnectionLost,
                      .reason = reason,
                      .errorMessage = text});
    _phase = Phase::Closed;
    _link.reset();
    _hasGreeted = false;
    isResumable = false;
}

void Connection::Dial() {
    _link = _transport.Connect(_config.host, _config.port);
    _dialledAt = _transport.Now();
}

void Connection::Send(const DataObject& frame) {
    if (_phase == Phase::Connected) Transmit(frame);
}

void Connection::Transmit(const DataObject& frame) {
    if (_config.debug && frame.GetString("t") != "ping") Log::Info("[Realtime] out: {}", frame.GetString("t"));
    std::string bytes = Encode(frame);
    // The server ends the session of a client that sends it more, so the one frame is lost rather than the session.
    if (bytes.size() > kMaxFrameBytes) {
        return Log::Warning("[Realtime] Not sent: {} of {} bytes, beyond the limit", frame.GetString("t"),
                            bytes.size());
    }
    _link->Send(std::move(bytes));
}

std::optional<DataObject> Connection::Poll() {
    // Taking a farewell drops the link, so it is tested again on each round.
    while (_link && events.empty()) {
        const auto bytes = _link->Receive();
        if (!bytes) break;
        // Any frame shows that the server is alive, not just a pong.
        _waitingSince.reset();
        if (DataObject frame = Decode(*bytes); Take(frame)) return frame;
    }
    if (events.empty()) KeepTime();
    return std::nullopt;
}

bool Connection::Take(const DataObject& frame) {
    const std::string& type = frame.GetString("t");
    if (_config.debug && type != "pong") Log::Info("[Realtime] in: {}", type);

    if (type == "bye") {
        End(ReasonNamed(frame.GetString("reason")), frame.GetString("text"));
        return false;
    }
    if (_phase == Phase::Connected) {
        if (type != "pong") return true;
        // Includes the wait for the pump: pinged at 10 s and read at 10.045 s gives 45.
        const auto lag = std::chrono::round<std::chrono::milliseconds>(_transport.Now() - _pingedAt);
        events.push_back({.type = EventType::PingPong, .lagMilliseconds = static_cast<int>(lag.count())});
        return false;
    }

    const bool isResume = _phase == Phase::Retrying;
    if (type != (isResume ? "resumed" : "welcome")) throw DataError("a frame before the handshake");
    // The token and the time to resume come only with the welcome and serve each later resume.
    if (!isResume) {
        _token = frame.GetString("token");
        _resumeTime = platform::Seconds(frame.GetInt("resumeSeconds"));
    }
    _phase = Phase::Connected;
    _retryRefusal = platform::Link::Refusal::None;
    _pingedAt = _transport.Now();
    events.push_back({.type = isResume ? EventType::ConnectionResume : EventType::Connection, .success = true});
    // A resumed frame also carries what the client restores its rooms from; a welcome is used up
    // here.
    return isResume;
}

void Connection::KeepTime() {
    if (_phase == Phase::Closed) return;
    const platform::Seconds now = _transport.Now();
    // Checked before the link, so a try still under way does not extend the time.
    if (_phase == Phase::Retrying && now - _brokenAt > _resumeTime) {
        return End(DisconnectReason::Unknown, "the connection did not resume in time");
    }
    if (!_link) {
        // Counted from the last dial, not from its failure: a try that took 3 s is followed by
        // another at the next call.
        if (now - _dialledAt >= kRedialInterval) Dial();
        return;
    }

    const platform::Link::State state = _link->GetState();
    if (state == platform::Link::State::Closed) return Break();
    if (_phase != Phase::Connected) {
        if (now - _dialledAt > (_phase == Phase::Retrying ? kSilenceLimit : kConnectTimeOut)) return Break();
        // The exchange lets the hello out once per link.
        if (state == platform::Link::State::Open && !std::exchange(_hasGreeted, true)) {
            Transmit({{"t", "hello"}, {"version", kProtocolVersion}, {"token", _token}});
        }
    } else if (_waitingSince) {
        if (now - *_waitingSince > kSilenceLimit) Break();
    } else if (now - _pingedAt >= kPingInterval) {
        // No second ping goes out while one is unanswered. Pinged at 2 s with no frame since, the
        // link breaks once 6 s have passed.
        _waitingSince = _pingedAt = now;
        Transmit({{"t", "ping"}});
    }
}

}  // namespace korvel::realtime
