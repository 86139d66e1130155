// The socket.io packet codec; the chat client fed the input as a server's frames, split at each record separator; the
// envelope opening the input; and the input read as a scrambled field and as a chat message object.

#include "platform/envelope.h"
#include "platform/log.h"
#include "platform/memory_network.h"
#include "platform/socket_io_client.h"
#include "platform/socket_io_codec.h"
#include "social/chat/chat_messages.h"
#include "target.h"

namespace korvel::fuzz {

using namespace platform;
using namespace platform::socket_io;

namespace {

// A canonical frame reads back as the same packet, and writes as itself.
void CheckCodec(std::string_view frame) {
    Packet packet;
    try {
        packet = Decode(frame);
        if (packet.engine == EngineType::Open) ReadHandshake(packet);
    } catch (const ProtocolError&) {
        return;
    }
    const std::string canonical = Encode(packet);
    Require(Decode(canonical) == packet, "a packet survives its frame");
    Require(Encode(Decode(canonical)) == canonical, "a canonical frame is stable");
}

void FeedClient(std::string_view input) {
    MemoryNetwork network;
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
    server->Send(Encode(OpenPacket({.sid = "e", .pingInterval = Seconds(1), .pingTimeout = Seconds(1)})));
    server->Send(R"(40{"sid":"s"})");
    while (!input.empty()) {
        const auto end = std::min(input.find('\x1e'), input.size());
        server->Send(std::string(input.substr(0, end)));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    for (int pump = 0; pump < 3; ++pump) {
        network.Advance(0.02);
        client.ProcessEvents();
    }
    client.Emit("say", {"after"});
    Require(client.IsConnected() || !client.IsConnecting(), "a client that is not connected is not half open");
}

void CheckEnvelope(std::string_view input) {
    static const auto envelope = Envelope::FromKey("fuzz-key-of-32-printable-chars!!");
    const auto text = envelope->Open(input);
    if (!text) return;
    const auto sealed = envelope->Seal(*text);
    Require(sealed && envelope->Open(*sealed) == text, "an opened text seals and opens again");
}

void CheckChatFields(std::string_view input) {
    static const auto scrambler = Scrambler::FromKey("fuzz-scramble-key-32-printable!!");
    const std::string plain = scrambler->Unscramble(input);
    Require(scrambler->Unscramble(scrambler->Scramble(input)) == input, "a scrambled text comes back");
    Json object;
    try {
        object = Json::Parse(input);
    } catch (const JsonError&) {
        return;
    }
    const auto unscramble = [](std::string_view text) { return scrambler->Unscramble(text); };
    for (const Json* message : {&std::as_const(object), &object["chat_message_object"]}) {
        const ChatMessage read = ChatMessages::FromSocket(*message, plain, 1, unscramble);
        Require(read.avatarCode >= 0 && read.avatarCode < 36, "an avatar is one of the 36");
    }
}

}  // namespace

std::vector<std::string> Seeds() {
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
        R"({"sender_details":{"user_id":"12","user_name_v2":"s4mr8r7g","user_avatar_id":99},"message_time":1e300})",
    };
}

void Feed(std::string_view input) {
    static const bool quiet = (Log::SetSink([](Log::Level, std::string_view) {}), true);
    (void)quiet;
    CheckCodec(input);
    FeedClient(input);
    CheckEnvelope(input);
    CheckChatFields(input);
}

}  // namespace korvel::fuzz
