/*
 * Runs one socket.io connection as a small state machine. ProcessEvents asks NextEvent for one
 * event at a time; that passes frames to Take until one yields an event, and checks the clocks
 * when none does. The phase goes from Dialled to Joining to Open, and End is the one way back to
 * Closed, whether the cause is a bad frame, a lost link, a time limit or the owner. Changes of
 * state only queue events; Raise calls the handlers later.
 */
#include "platform/socket_io_client.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "platform/log.h"
#include "platform/socket_io_codec.h"

namespace korvel::platform {
namespace {

using socket_io::EngineType;
using socket_io::Packet;
using socket_io::PacketType;

struct Raised {
    std::string name;
    Json data;
};

// The first element is the event's name, so the array must not be empty. ["a"] gives null, ["a",5]
// gives 5 and ["a",5,6] gives [5,6].
Json DataOf(const Json::Array& event) {
    if (event.size() == 1) return nullptr;
    if (event.size() == 2) return event[1];
    return Json::Array(event.begin() + 1, event.end());
}

}  // namespace

struct SocketIoClient::State {
    // Dialled: waiting for the open packet. Joining: waiting for the namespace's answer.
    enum class Phase { Closed, Dialled, Joining, Open };

    explicit State(Transport& transport) : transport(transport) {}

    // A frame is taken in only when its event is next, so that nothing arrives after a handler has disconnected.
    std::optional<Raised> NextEvent() {
        while (events.empty() && link) {
            const auto frame = link->Receive();
            if (!frame) break;
            // Set for any frame, even one that then fails to decode, since SilentSince asks only
            // when something last came.
            heardAt = transport.Now();
            try {
                Take(socket_io::Decode(*frame));
            } catch (const socket_io::ProtocolError& error) {
                Fail(error.what());
            }
        }
        if (events.empty()) KeepTime();
        // KeepTime may just have ended the link and queued its events, so the queue is looked at
        // again.
        if (events.empty()) return std::nullopt;
        // Off the queue before its handler runs, so a handler that throws does not get the same
        // event again.
        Raised event = std::move(events.front());
        events.pop_front();
        return event;
    }

    void Take(const Packet& packet) {
        switch (packet.engine) {
            case EngineType::Open:
                if (phase != Phase::Dialled) return Fail("a second open packet");
                handshake = socket_io::ReadHandshake(packet);
                // No ping has come yet, so the heartbeat's limit is counted from here.
                pingedAt = transport.Now();
                phase = Phase::Joining;
                return Send({.type = PacketType::Connect, .nsp = config.nsp});
            case EngineType::Close:
                return End("transport close", "the server closed the link");
            case EngineType::Ping:
                if (phase == Phase::Dialled) return Fail("a ping before the open packet");
                pingedAt = transport.Now();
                return Send({.engine = EngineType::Pong, .data = packet.data});
            case EngineType::Message:
                if (phase == Phase::Dialled) return Fail("a message before the open packet");
                return TakeMessage(packet);
            case EngineType::Pong:
            case EngineType::Upgrade:
            case EngineType::Noop:
                return;
        }
    }

    void TakeMessage(const Packet& packet) {
        if (packet.nsp != config.nsp) return Log::Warning("[SocketIO] dropped a packet of another namespace");
        switch (packet.type) {
            case PacketType::Connect: {
                if (phase != Phase::Joining) return Fail("a second connect packet");
                const Json& id = packet.data["sid"];
                if (!id.IsString() || id.AsString().empty()) return Fail("a connect packet without a session id");
                sid = id.AsString();
                phase = Phase::Open;
                return events.push_back({"open", Json::Object{{"sid", sid}}});
            }
            case PacketType::ConnectError:
                // End raises no "error" for null, so a refusal without data is given a text.
                return End("connect error", packet.data.IsNull() ? Json("the namespace was refused") : packet.data);
            case PacketType::Disconnect:
                return End("io server disconnect", "the server left the namespace");
            case PacketType::Event:
                if (phase != Phase::Open) return Fail("an event before the namespace opened");
                return events.push_back({packet.data.AsArray().front().AsString(), DataOf(packet.data.AsArray())});
            case PacketType::Ack:
            case PacketType::BinaryEvent:
            case PacketType::BinaryAck:
                // Nothing is asked for that needs them.
                return Log::Warning("[SocketIO] dropped a packet of type {}", static_cast<int>(packet.type));
        }
    }

    // Reached only when no frame or event is waiting, so frames already received count before a
    // broken link does. With a ping interval of 25, a timeout of 20 and the last ping at 100, the
    // link ends once the clock has passed 145.
    void KeepTime() {
        if (!link) return;
        const Seconds now = transport.Now();
        if (link->GetState() == Link::State::Closed) {
            return End("transport close", phase == Phase::Dialled ? "cannot reach the server" : "the link broke");
        }
        // Joining counts too: the limit runs from the dial, and the open packet does not restart
        // it.
        if (phase != Phase::Open && now - dialledAt > config.connectTimeOut) {
            Log::Warning("[SocketIO] closing the link: no answer to the connection in time");
            return End("connect timeout", "no answer in time");
        }
        // The server pings; the client only answers. Silence counts from the open packet or the last ping read, and
        // frames are all read before this, so a client that was not pumped blames nobody.
        if (phase != Phase::Dialled && now - pingedAt > handshake.pingInterval + handshake.pingTimeout) {
            Log::Warning("[SocketIO] closing the link: no ping in time");
            End("ping timeout", "no ping in time");
        }
    }

    void Send(const Packet& packet) {
        if (link) link->Send(socket_io::Encode(packet));
    }

    void Fail(const std::string& reason) {
        Log::Warning("[SocketIO] closing the link: {}", reason);
        End("parse error", reason);
    }

    // An open namespace ends in "disconnect", a failed attempt in "error"; both then in "close".
    void End(const std::string& reason, Json error) {
        // The first reason wins, and a connection gives one "close" however many causes follow.
        if (phase == Phase::Closed) return;
        if (phase == Phase::Open) {
            events.push_back({"disconnect", reason});
        } else if (!error.IsNull()) {
            events.push_back({"error", std::move(error)});
        }
        events.push_back({"close", reason});
        // The queued events are raised after this, so a "close" handler finds the client closed
        // and may call Connect at once.
        link.reset();
        phase = Phase::Closed;
        // The handshake and the times stay, as SilentSince still reads them after the end.
        sid.clear();
    }

    void Raise(const Raised& event) {
        const auto handler = handlers.find(event.name);
        if (handler == handlers.end()) return;
        // A copy: the handler may replace or remove itself, or destroy the client.
        const Handler call = handler->second;
        call(event.data);
    }

    // Borrowed: it must outlive the client and a pump still running after it.
    Transport& transport;
    SocketIoConfig config;
    Phase phase = Phase::Closed;
    std::unique_ptr<Link> link;
    socket_io::Handshake handshake;
    std::string sid;
    Seconds dialledAt{};
    Seconds pingedAt{};
    Seconds heardAt{};
    std::deque<Raised> events;
    std::map<std::string, Handler, std::less<>> handlers;
};

SocketIoClient::SocketIoClient(Transport& transport) : _state(std::make_shared<State>(transport)) {}

SocketIoClient::~SocketIoClient() {
    // The order matters when a handler destroys the client. The handlers go first, Disconnect then
    // tells the server and drops the link, and the events it queued are thrown away, so the
    // running pump finds nothing and stops.
    _state->handlers.clear();
    Disconnect();
    _state->events.clear();
}

void SocketIoClient::On(std::string name, Handler handler) {
    _state->handlers.insert_or_assign(std::move(name), std::move(handler));
}

void SocketIoClient::Off(std::string_view name) {
    if (const auto handler = _state->handlers.find(name); handler != _state->handlers.end()) {
        _state->handlers.erase(handler);
    }
}

void SocketIoClient::ProcessEvents() {
    // A handler may destroy the client, so the loop uses this copy and never touches `_state`
    // again.
    const auto state = _state;
    while (const auto event = state->NextEvent()) state->Raise(*event);
}

void SocketIoClient::Connect(SocketIoConfig config) {
    if (_state->phase != State::Phase::Closed) return;
    _state->config = std::move(config);
    _state->link = _state->transport.Connect(_state->config.host, _state->config.port);
    _state->dialledAt = _state->transport.Now();
    // Set last, so that a transport that throws on connecting leaves the client closed.
    _state->phase = State::Phase::Dialled;
}

void SocketIoClient::Disconnect() {
    // Must come before End, which drops the link.
    if (_state->phase == State::Phase::Open) _state->Send({.type = PacketType::Disconnect, .nsp = _state->config.nsp});
    // Null, so that giving up an attempt ends in "close" without an "error".
    _state->End("io client disconnect", nullptr);
}

void SocketIoClient::Emit(std::string_view name, Json::Array arguments) {
    if (IsConnected()) _state->Send(socket_io::EventPacket(name, std::move(arguments), _state->config.nsp));
}

bool SocketIoClient::IsConnected() const {
    return _state->phase == State::Phase::Open;
}

bool SocketIoClient::IsConnecting() const {
    return _state->phase == State::Phase::Dialled || _state->phase == State::Phase::Joining;
}

Seconds SocketIoClient::SilentSince() const {
    // With the last ping at 100 and an interval of 25, the next was due at 125. A frame heard at
    // 110 leaves it at 125; one heard at 130 moves it to 130.
    return std::max(_state->pingedAt + _state->handshake.pingInterval, _state->heardAt);
}

const std::string& SocketIoClient::Id() const {
    return _state->sid;
}

}  // namespace korvel::platform
