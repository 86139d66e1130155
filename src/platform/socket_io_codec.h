// The packets of socket.io v4 on its websocket transport: Engine.IO 4 carrying Socket.IO 5, one packet per text
// frame. Both the chat client and the stand-in's chat endpoint speak through it, so that neither drifts alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "platform/transport.h"

namespace korvel::platform::socket_io {

// Where a server of this protocol answers websocket connections at once, with no polling first.
inline constexpr std::string_view kResource = "/socket.io/?EIO=4&transport=websocket";
// A longer frame is refused before it is read. The common servers refuse a message of 1,000,000 bytes.
inline constexpr std::size_t kMaxFrameBytes = 1 << 20;

// A frame that breaks the protocol. The message names the fault, never the frame's contents.
struct ProtocolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The transport's layer, each written as its digit.
enum class EngineType { Open, Close, Ping, Pong, Message, Upgrade, Noop };
// The layer inside an Engine.IO message.
enum class PacketType { Connect, Disconnect, Event, Ack, ConnectError, BinaryEvent, BinaryAck };

struct Packet {
    EngineType engine = EngineType::Message;

    // Of a message only.
    PacketType type = PacketType::Event;
    std::string nsp = "/";
    std::optional<std::int64_t> ackId;
    // Of a binary packet: how many binary frames follow it.
    int attachments = 0;

    // The open packet's object; a message's JSON (an event's array of name and arguments); null when there is none.
    // The payload of a ping or pong ("probe") is kept as text.
    Json data;

    bool operator==(const Packet&) const = default;
};

// What the open packet promises.
struct Handshake {
    std::string sid;
    Seconds pingInterval{};
    Seconds pingTimeout{};

    bool operator==(const Handshake&) const = default;
};

std::string Encode(const Packet& packet);
// Throws ProtocolError on a frame that is oversized, malformed, or carries a payload of the wrong shape for its type.
Packet Decode(std::string_view frame);

// An event is a message whose data is an array that starts with the event's name.
Packet EventPacket(std::string_view name, Json::Array arguments, std::string_view nsp = "/");
// Throws ProtocolError without a session id or with intervals that are not positive.
Handshake ReadHandshake(const Packet& open);
Packet OpenPacket(const Handshake& handshake);

}  // namespace korvel::platform::socket_io
