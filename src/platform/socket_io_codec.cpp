/*
 * Turns packets into text frames and back, and checks on the way in that a frame keeps to the
 * protocol. Decode reads the engine digit and hands a message on to DecodeMessage, which takes the
 * other parts from the same Reader. That Reader only moves forward, so the order of the calls on
 * it is the grammar of a frame. Encode writes the parts in the same order and leaves checking to
 * Decode. OpenPacket and ReadHandshake are the two ends of the handshake, and nothing is kept
 * between calls.
 */
#include "platform/socket_io_codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <utility>

namespace korvel::platform::socket_io {
namespace {

// Socket.IO's own, and those under which our client raises the connection's events: a peer's event of such a name
// would pass for the connection's.
constexpr std::array<std::string_view, 9> kReservedNames = {
    "connect",        "connect_error", "disconnect", "disconnecting", "newListener",
    "removeListener", "open",          "error",      "close",
};

// Relies on the order of the enumerators, which count from 0 as the digits do: EngineType::Message
// gives '4' and PacketType::Event '2'. Moving one would change what goes over the wire.
char Digit(auto type) {
    return static_cast<char>('0' + static_cast<int>(type));
}

// Reads the frame from the front, as the protocol has no lengths: each part ends where the next kind of character
// begins.
class Reader {
public:
    // Holds a view, not a copy: the frame must outlive the reader and each part taken from it.
    explicit Reader(std::string_view text) : _text(text) {}

    bool Peek(char c) const { return !_text.empty() && _text.front() == c; }
    bool PeekDigit() const { return !_text.empty() && _text.front() >= '0' && _text.front() <= '9'; }

    // Takes one character, and only a digit below `count`. With a count of 7, '6' passes and '7'
    // throws, so the callers' casts land on a real enumerator. PeekDigit goes first, as front()
    // needs text that is not empty.
    int TypeDigit(int count, const char* what) {
        if (!PeekDigit() || _text.front() - '0' >= count) throw ProtocolError(std::string("unknown ") + what);
        const int digit = _text.front() - '0';
        _text.remove_prefix(1);
        return digit;
    }

    std::int64_t Number(const char* what) {
        // A sign is no digit, so "-5" gives an empty range here, which from_chars reports as an
        // error just as it does a number too large for 64 bits. What is returned is therefore zero
        // or more.
        const auto digits = std::ranges::find_if(_text, [](char c) { return c < '0' || c > '9'; }) - _text.begin();
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(_text.data(), _text.data() + digits, number);
        if (error != std::errc()) throw ProtocolError(std::string("unreadable ") + what);
        _text.remove_prefix(end - _text.data());
        return number;
    }

    void Expect(char c, const char* what) {
        if (!Peek(c)) throw ProtocolError(what);
        _text.remove_prefix(1);
    }

    // Takes the separator too, if there is one.
    std::string_view Until(char c) {
        // Without the separator, find gives npos and the whole remainder becomes the part. The
        // second min below keeps the step over the separator from passing the end: "/chat,[1]"
        // yields "/chat" and leaves "[1]", while "/chat" alone leaves nothing.
        const auto length = std::min(_text.find(c), _text.size());
        const auto part = _text.substr(0, length);
        _text.remove_prefix(std::min(length + 1, _text.size()));
        return part;
    }

    std::string_view Rest() { return std::exchange(_text, {}); }

private:
    std::string_view _text;
};

Json ParseJson(std::string_view text) {
    // A payload that is absent becomes null, and the caller decides whether the packet may go
    // without one.
    if (text.empty()) return nullptr;
    try {
        return Json::Parse(text);
    } catch (const JsonError& error) {
        // Translated so that whoever calls Decode has one type of error to catch for a bad frame.
        throw ProtocolError(error.what());
    }
}

bool IsValidEventName(const Json& name) {
    return name.IsString() && std::ranges::find(kReservedNames, name.AsString()) == kReservedNames.end();
}

// The shapes that the protocol gives each type; anything else would reach a listener as nonsense.
void CheckPayload(const Packet& packet) {
    const Json& data = packet.data;
    const auto fail = [](const char* what) { throw ProtocolError(what); };
    switch (packet.type) {
        case PacketType::Connect:
            if (!data.IsNull() && !data.IsObject()) fail("a connect packet with a payload that is no object");
            break;
        case PacketType::Disconnect:
            if (!data.IsNull()) fail("a disconnect packet with a payload");
            break;
        case PacketType::ConnectError:
            if (!data.IsNull() && !data.IsObject() && !data.IsString()) fail("a connect error of the wrong kind");
            break;
        case PacketType::Event:
        case PacketType::BinaryEvent:
            // The order of the tests matters: the kind before AsArray, and the emptiness before
            // front().
            if (!data.IsArray() || data.AsArray().empty() || !IsValidEventName(data.AsArray().front())) {
                fail("an event without a name, or with a reserved one");
            }
            break;
        case PacketType::Ack:
        case PacketType::BinaryAck:
            if (!data.IsArray()) fail("an acknowledgement that is no array");
            break;
    }
}

Packet DecodeMessage(Reader& reader) {
    Packet packet;
    packet.type = static_cast<PacketType>(reader.TypeDigit(7, "packet type"));
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        const auto attachments = reader.Number("attachment count");
        // Number gives nothing negative, so the upper bound is enough, and it also keeps the cast
        // to int below from losing anything.
        if (attachments > 1000) throw ProtocolError("too many attachments");
        packet.attachments = static_cast<int>(attachments);
        reader.Expect('-', "an attachment count without its dash");
    }
    // For "2/chat,7["hi",1]" the type is Event, the nsp "/chat", the ackId 7 and the data the
    // array. Without a slash the nsp keeps its default. A digit at this point can only be an id,
    // since CheckPayload accepts a bare number for no type.
    if (reader.Peek('/')) packet.nsp = reader.Until(',');
    if (reader.PeekDigit()) packet.ackId = reader.Number("acknowledgement id");
    packet.data = ParseJson(reader.Rest());
    CheckPayload(packet);
    return packet;
}

}  // namespace

std::string Encode(const Packet& packet) {
    std::string frame(1, Digit(packet.engine));
    if (packet.engine == EngineType::Open) return frame + packet.data.Dump();
    if (packet.engine == EngineType::Ping || packet.engine == EngineType::Pong) {
        // A ping with the text "probe" becomes "2probe", without the quotes that Dump would put
        // around a JSON string.
        return packet.data.IsString() ? frame + packet.data.AsString() : frame;
    }
    if (packet.engine != EngineType::Message) return frame;

    frame += Digit(packet.type);
    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        frame += std::to_string(packet.attachments) + "-";
    }
    // The default is left out, as DecodeMessage fills it in again. The comma ends the name, so
    // that an id after it does not run into it: "42/chat,7" and then the array.
    if (packet.nsp != "/") frame += packet.nsp + ",";
    if (packet.ackId) frame += std::to_string(*packet.ackId);
    // Null is written as nothing rather than as "null", which ParseJson turns back into null.
    if (!packet.data.IsNull()) frame += packet.data.Dump();
    return frame;
}

Packet Decode(std::string_view frame) {
    // The size is in bytes, and a frame of exactly kMaxFrameBytes still passes.
    if (frame.size() > kMaxFrameBytes) throw ProtocolError("an oversized frame");
    Reader reader(frame);
    const auto engine = static_cast<EngineType>(reader.TypeDigit(7, "engine packet type"));
    if (engine == EngineType::Message) return DecodeMessage(reader);

    Packet packet{.engine = engine};
    if (engine == EngineType::Open) {
        packet.data = ParseJson(reader.Rest());
        if (!packet.data.IsObject()) throw ProtocolError("an open packet that is no object");
    } else if (engine == EngineType::Ping || engine == EngineType::Pong) {
        // An empty text leaves the data null, so a bare ping equals a default packet of that
        // engine type.
        if (const auto text = reader.Rest(); !text.empty()) packet.data = text;
    }
    return packet;
}

// The engine, type and ackId keep their defaults, which make it a message with an event that asks
// for no acknowledgement. The name is not held against kReservedNames here; Decode does that on
// the receiving side.
Packet EventPacket(std::string_view name, Json::Array arguments, std::string_view nsp) {
    arguments.insert(arguments.begin(), name);
    return {.nsp = std::string(nsp), .data = std::move(arguments)};
}

Handshake ReadHandshake(const Packet& open) {
    const auto milliseconds = [&](std::string_view name) {
        const Json& value = open.data[name];
        if (!value.IsInteger() || value.AsInt64() <= 0) throw ProtocolError("an open packet without its intervals");
        // Goes through a double count of milliseconds, so that fractions of a second survive: 1500
        // becomes 1.5 seconds.
        return std::chrono::duration_cast<Seconds>(std::chrono::duration<double, std::milli>(value.AsInt64()));
    };
    const Json& sid = open.data["sid"];
    if (!sid.IsString() || sid.AsString().empty()) throw ProtocolError("an open packet without a session id");
    return {.sid = sid.AsString(),
            .pingInterval = milliseconds("pingInterval"),
            .pingTimeout = milliseconds("pingTimeout")};
}

Packet OpenPacket(const Handshake& handshake) {
    // Rounds, because a cast would cut a product that lands just under a whole number and lose a
    // millisecond. A time under half a millisecond becomes 0, which ReadHandshake refuses.
    const auto milliseconds = [](Seconds time) { return std::chrono::round<std::chrono::milliseconds>(time).count(); };
    // The maxPayload announced is the limit that Decode enforces, so the two have to change
    // together.
    return {.engine = EngineType::Open,
            .data = Json::Object{{"sid", handshake.sid},
                                 {"upgrades", Json::Array{}},
                                 {"pingInterval", milliseconds(handshake.pingInterval)},
                                 {"pingTimeout", milliseconds(handshake.pingTimeout)},
                                 {"maxPayload", static_cast<std::int64_t>(kMaxFrameBytes)}}};
}

}  // namespace korvel::platform::socket_io
