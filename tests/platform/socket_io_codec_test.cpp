/*
 * Tests the Socket.IO codec without any network: frames to packets and back, the faults it names,
 * and the handshake read from an open packet. Decode checks the form of a frame, and ReadHandshake
 * then checks the values that only an open packet needs. The client's tests build on both.
 */
#include "platform/socket_io_codec.h"

#include <gmock/gmock.h>

namespace korvel::platform::socket_io {
namespace {

using testing::HasSubstr;

// Each frame is spelled just as Encode writes it, so one table serves both directions. After the
// engine's digit come the packet's digit, the attachment count with a dash, the namespace with a
// comma, the acknowledgement id and the JSON, each left out when absent: 452-/chat, is a binary
// event with two attachments for /chat.
TEST(SocketIoCodecTest, PacketsReadAndWriteAsTheProtocolSpellsThem) {
    const struct {
        std::string frame;
        Packet packet;
    } cases[] = {
        {"2", {.engine = EngineType::Ping}},
        {"3probe", {.engine = EngineType::Pong, .data = "probe"}},
        {"1", {.engine = EngineType::Close}},
        {"6", {.engine = EngineType::Noop}},
        {R"(0{"sid":"a","pingInterval":300})",
         {.engine = EngineType::Open, .data = Json::Object{{"sid", "a"}, {"pingInterval", 300}}}},
        {"40", {.type = PacketType::Connect}},
        {"40/chat,", {.type = PacketType::Connect, .nsp = "/chat"}},
        {R"(40{"sid":"b"})", {.type = PacketType::Connect, .data = Json::Object{{"sid", "b"}}}},
        {"41/chat,", {.type = PacketType::Disconnect, .nsp = "/chat"}},
        {R"(44{"message":"no"})", {.type = PacketType::ConnectError, .data = Json::Object{{"message", "no"}}}},
        {R"(42["get_data",{"data":"x"}])", EventPacket("get_data", {Json::Object{{"data", "x"}}})},
        {R"(42/chat,7["e",1,null])",
         {.type = PacketType::Event, .nsp = "/chat", .ackId = 7, .data = Json::Array{"e", 1, nullptr}}},
        {R"(437[])", {.type = PacketType::Ack, .ackId = 7, .data = Json::Array{}}},
        {R"(452-/chat,["e",{"_placeholder":true,"num":0}])",
         {.type = PacketType::BinaryEvent,
          .nsp = "/chat",
          .attachments = 2,
          .data = Json::Array{"e", Json::Object{{"_placeholder", true}, {"num", 0}}}}},
    };
    for (const auto& [frame, packet] : cases) {
        SCOPED_TRACE(frame);
        // What a row leaves out stands at the Packet's defaults, so the comparison also proves
        // that nothing else was set.
        EXPECT_EQ(Decode(frame), packet);
        EXPECT_EQ(Encode(packet), frame);
    }
}

TEST(SocketIoCodecTest, EscapedTextReadsAsTheCharactersItStandsFor) {
    // Servers that write ASCII JSON escape Persian letters one by one, and an emoji as its surrogate pair.
    const Packet packet = Decode(R"(42["say","\u0633\u0644\u0627\u0645 \ud83d\ude00"])");
    // Item 0 is the event's name. The pair D83D DE00 joins into the one character U+1F600.
    EXPECT_EQ(packet.data.AsArray().at(1).AsString(), "سلام 😀");
    // Writing does not escape: the same characters go out as plain UTF-8.
    EXPECT_EQ(Encode(EventPacket("say", {"سلام 😀"})), R"(42["say","سلام 😀"])");
}

// The faults are matched by a part of their message, so a frame refused for the wrong reason also
// fails. A namespace without its comma is reported as an event without a name, and a count of
// attachments without its dash is a fault of its own. The last two rows go just past the limits on
// size and depth.
TEST(SocketIoCodecTest, AFrameThatBreaksTheProtocolIsRefusedWithItsFault) {
    const struct {
        std::string frame;
        std::string fault;
    } cases[] = {
        {"", "engine packet type"},
        {"9", "engine packet type"},
        {"x", "engine packet type"},
        {"47", "packet type"},
        {"4", "packet type"},
        {"0", "no object"},
        {"0[]", "no object"},
        {R"(0{"sid":)", "Malformed JSON"},
        {"42", "without a name"},
        {"42{}", "without a name"},
        {"42[]", "without a name"},
        {"42[1]", "without a name"},
        {R"(42["disconnect"])", "reserved"},
        {R"(42["open",{}])", "reserved"},
        {R"(42["e"]])", "Malformed JSON"},
        {"40[]", "no object"},
        {"41{}", "with a payload"},
        {"44[]", "wrong kind"},
        {"43{}", "no array"},
        {R"(45["e"])", "attachment count"},
        {R"(451["e"])", "dash"},
        {R"(459999-["e"])", "too many"},
        {R"(4299999999999999999999["e"])", "acknowledgement id"},
        {"42/chat[\"e\"]", "without a name"},
        {R"(42[")" + std::string(kMaxFrameBytes, 'x') + R"("])", "oversized"},
        {"42" + std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']'), "nested"},
    };
    for (const auto& [frame, fault] : cases) {
        SCOPED_TRACE(frame.substr(0, 40));
        try {
            Decode(frame);
            // Reached only if Decode did not throw; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const ProtocolError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault));
        }
    }
}

TEST(SocketIoCodecTest, TheOpenPacketGivesTheSessionAndItsHeartbeat) {
    const Handshake handshake =
        ReadHandshake(Decode(R"(0{"sid":"a","upgrades":[],"pingInterval":300,"pingTimeout":200})"));
    EXPECT_EQ(handshake.sid, "a");
    // The wire counts in milliseconds, so 300 becomes 0.3 s.
    EXPECT_EQ(handshake.pingInterval, Seconds(0.3));
    EXPECT_EQ(handshake.pingTimeout, Seconds(0.2));
    // Written and read again, the handshake must be the same, so both directions have to agree on
    // the unit.
    EXPECT_EQ(ReadHandshake(Decode(Encode(OpenPacket(handshake)))), handshake);

    // Missing, empty, zero or quoted values are refused here, not by Decode: the table above shows
    // that an open packet without pingTimeout still decodes.
    for (const std::string open :
         {R"({"pingInterval":300,"pingTimeout":200})", R"({"sid":"","pingInterval":300,"pingTimeout":200})",
          R"({"sid":"a","pingInterval":0,"pingTimeout":200})", R"({"sid":"a","pingInterval":300,"pingTimeout":"200"})",
          R"({"sid":"a","pingInterval":300})"}) {
        EXPECT_THROW(ReadHandshake(Decode("0" + open)), ProtocolError) << open;
    }
}

}  // namespace
}  // namespace korvel::platform::socket_io
