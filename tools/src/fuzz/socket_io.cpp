// The socket.io packet codec, and the chat's socket.io client fed the input as a server's frames, split at each record
// separator.

#include "platform/log.h"
#include "platform/memory_network.h"
#include "platform/socket_io_client.h"
#include "platform/socket_io_codec.h"
#include "target.h"

namespace korvel::fuzz {

using namespace platform;
using namespace platform::socket_io;

namespace {

// A canonical frame reads back as the same packet, and writes as itself.
void CheckCodec(std::string_view frame) {
    Packet packet;
    try {
        // A ProtocolError is the documented refusal and ends the check. Another exception is not
        // caught here, and so becomes a finding.
        packet = Decode(frame);
        if (packet.engine == EngineType::Open) ReadHandshake(packet);
    } catch (const ProtocolError&) {
        return;
    }
    // The input itself need not be canonical, so it is not compared with the encoding; the packet
    // and the second encoding are.
    const std::string canonical = Encode(packet);
    Require(Decode(canonical) == packet, "a packet survives its frame");
    Require(Encode(Decode(canonical)) == canonical, "a canonical frame is stable");
}

void FeedClient(std::string_view input) {
    MemoryNetwork network;
    // Port 0 leaves the choice to the network; the client is then told the port that the listener
    // got.
    const auto listener = network.Listen(0, [] {});
    SocketIoClient client(network);
    int events = 0;
    for (const char* name : {"open", "disconnect", "error", "close", "say"}) {
        client.On(name, [&](const Json&) { ++events; });
    }
    client.Connect({.host = "chat", .port = listener->Port()});
    network.Advance(0.02);
    const auto server = listener->Accept();
    Require(server != nullptr, "the client dials");
    // The handshake goes ahead of the input, so that the frames under test meet a client that has
    // been greeted.
    server->Send(Encode(OpenPacket({.sid = "e", .pingInterval = Seconds(1), .pingTimeout = Seconds(1)})));
    server->Send(R"(40{"sid":"s"})");
    while (!input.empty()) {
        // Without a separator the rest is one frame. "a", separator, "b" gives two frames; a
        // separator at the front gives an empty one, and one at the very end adds none.
        const auto end = std::min(input.find('\x1e'), input.size());
        server->Send(std::string(input.substr(0, end)));
        // Skips the separator as well, but not past the end when there was none.
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    for (int pump = 0; pump < 3; ++pump) {
        network.Advance(0.02);
        client.ProcessEvents();
    }
    // Emitting must also hold up after frames that closed the connection.
    client.Emit("say", {"after"});
    // Connected, or neither connected nor connecting, are the states allowed here; still
    // connecting after the handshake and three pumps is a broken promise.
    Require(client.IsConnected() || !client.IsConnecting(), "a client that is not connected is not half open");
}

}  // namespace

std::vector<std::string> Seeds() {
    // The strings are broken after each \x1e because a hex escape takes in all hex digits that
    // follow: \x1e41 would be one character too large, not a separator and "41".
    return {
        R"(42["say",{"data":"\u0633\u0644\u0627\u0645 \ud83d\ude00"}])",
        R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
        "2\x1e"
        "2probe\x1e"
        "41",
        R"(42/chat,7["say",1,null,[2.5,true]])"
        "\x1e"
        R"(44{"message":"no"})",
        R"(451-["say",{"_placeholder":true,"num":0}])"
        "\x1e"
        "431[]\x1e"
        "1",
    };
}

void Feed(std::string_view input) {
    // A static, so the sink is replaced once, on the first input, and not for each one.
    static const bool quiet = (Log::SetSink([](Log::Level, std::string_view) {}), true);
    (void)quiet;
    CheckCodec(input);
    FeedClient(input);
}

}  // namespace korvel::fuzz
