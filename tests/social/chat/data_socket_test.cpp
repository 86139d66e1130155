// The chat socket's connection on its own, against a scripted server on the memory network: how often it tries, when
// it gives up, and what it does when asked to connect, reconnect or send at the wrong moment.
#include <optional>

#include <gmock/gmock.h>

#include "net/connection/realtime_connection.h"
#include "net/connection/server_config.h"
#include "platform/memory_network.h"
#include "platform/socket_io_codec.h"
#include "social/chat/data_socket_controller.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using platform::Json;
namespace socket_io = platform::socket_io;

constexpr Seconds kStep{0.05};
constexpr char kEnvelopeKey[] = "test-envelope-key-of-32-chars-ok";

struct Listener final : Component {};

class DataSocketTest : public testing::Test, protected BareEngine {
protected:
    void SetUp() override {
        ServerConfig::instance->chatEnvelopeKey = kEnvelopeKey;
        ServerConfig::instance->chatScrambleKey = "test-scramble-key-of-32-chars-ok";
        RealtimeConnection::instance->UseChatTransport(network);
        const auto node = Root()->Spawn();
        const auto listener = node->Attach<Listener>();
        socket = node->Attach<DataSocketController>();
        socket->onSimpleDataSocketGetData.Add(*listener, [this](const DataSocketController::Notice& notice) {
            const Json& type = notice.body["type"];
            notices.push_back(type.IsString() ? type.AsString() : type.Dump());
            types.push_back(notice.type);
        });
    }

    // Moves the world and the frame loop on together. A refusing server drops every link it accepts before the
    // handshake; an answering one opens the namespace.
    void Run(Seconds time) {
        for (Seconds run{}; run < time; run += kStep) {
            network.Advance(kStep);
            while (auto link = listener->Accept()) {
                ++attempts;
                if (!answers) continue;
                link->Send(socket_io::Encode(
                    socket_io::OpenPacket({.sid = "engine", .pingInterval = Seconds(25), .pingTimeout = Seconds(20)})));
                server = std::move(link);
            }
            if (server) {
                while (auto frame = server->Receive()) {
                    frames.push_back(*frame);
                    if (*frame == "40") server->Send(R"(40{"sid":"s1"})");
                }
            }
            RunFor(kStep);
        }
    }

    void Connect() {
        socket->InitializeSocket("chat", std::to_string(listener->Port()));
        socket->ConnectSocket();
    }

    platform::MemoryNetwork network;
    std::unique_ptr<platform::Listener> listener = network.Listen(0, [] {});
    std::unique_ptr<platform::Link> server;
    bool answers = false;
    int attempts = 0;
    std::vector<std::string> frames;
    Ref<DataSocketController> socket;
    std::vector<std::string> notices;
    std::vector<DataSocketController::NoticeType> types;
};

// However the attempts end, by their number or by the time-out that bounds them all, they end once.
struct GivingUp {
    Seconds timeout;
    int attempts;
    const char* why;
};

class DataSocketGivingUp : public DataSocketTest, public testing::WithParamInterface<GivingUp> {};

TEST_P(DataSocketGivingUp, WithOneNoticeAndNothingMore) {
    socket->socketResponseTimeout = GetParam().timeout;
    Connect();
    Run(30s);
    EXPECT_EQ(attempts, GetParam().attempts) << GetParam().why;
    EXPECT_THAT(notices, testing::ElementsAre("connect_failed"));
    EXPECT_FALSE(socket->IsSocketInitialized()) << "given up, closed by hand";
}

INSTANTIATE_TEST_SUITE_P(Attempts, DataSocketGivingUp,
                         testing::Values(GivingUp{60s, 4, "the first attempt and three retries"},
                                         GivingUp{3s, 2, "tried at once and after 2 s; the time-out came at 3 s"}));

// A connect asked for while the first attempt waits to retry begins an attempt of its own: the first one's retry
// ends with it, and the second is tried four times, as any other.
TEST_F(DataSocketTest, AConnectBetweenRetriesEndsTheAttemptBefore) {
    socket->socketResponseTimeout = 60s;
    Connect();
    Run(0.5s);
    ASSERT_EQ(attempts, 1);
    socket->ConnectSocket();
    Run(30s);
    EXPECT_EQ(attempts, 1 + 4);
    EXPECT_THAT(notices, testing::ElementsAre("connect_failed"));
}

TEST_F(DataSocketTest, AClosedSocketTriesNothingMoreAndSendsNothing) {
    Connect();
    socket->DisconnectSocket();
    Run(15s);
    EXPECT_LE(attempts, 1);
    EXPECT_THAT(notices, testing::IsEmpty()) << "a close after a close by hand is no failure";

    // Nothing waits for the link: what is sent before it opens is dropped.
    answers = true;
    Connect();
    socket->JoinChatRoom("early");
    Run(1s);
    ASSERT_TRUE(socket->IsConnected());
    EXPECT_THAT(frames, testing::ElementsAre("40"));
}

TEST_F(DataSocketTest, ConnectingWhileConnectedTellsOfTheConnectionAgain) {
    answers = true;
    Connect();
    Run(1s);
    ASSERT_THAT(notices, testing::ElementsAre("connected"));
    socket->ConnectSocket();
    Run(1s);
    EXPECT_THAT(notices, testing::ElementsAre("connected", "connected")) << "once more, and only once";
    EXPECT_EQ(attempts, 1) << "no new connection";

    // Each operation is one event of its name with the sealed JSON object as its one argument.
    socket->RemoveChatRoom("FriendRoom-7");
    Run(0.2s);
    ASSERT_EQ(frames.size(), 2U);
    const socket_io::Packet packet = socket_io::Decode(frames.back());
    const Json::Array& event = packet.data.AsArray();
    ASSERT_EQ(event.size(), 2U);
    EXPECT_EQ(event[0], Json("remove_chat_room"));
    const auto opened = SimpleDataSocketController::Decrypt(event[1].AsString(), kEnvelopeKey);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, R"({"room_name":"FriendRoom-7"})");
}

// What the server's "get_data" carries, and the notices it raises: an envelope that does not open, or text that does
// not parse, is one "error"; what parses but names no "type" raises nothing; a type is read once, for every listener.
struct Envelope {
    const char* why;
    std::optional<std::string> sealed;  // sealed under the envelope key; none: the raw data below
    Json data;
    std::vector<std::string> notices;
    std::vector<DataSocketController::NoticeType> types;
};

class DataSocketEnvelopes : public DataSocketTest, public testing::WithParamInterface<Envelope> {};

TEST_P(DataSocketEnvelopes, RaiseWhatTheyHold) {
    using enum DataSocketController::NoticeType;
    answers = true;
    Connect();
    Run(1s);
    ASSERT_THAT(notices, testing::ElementsAre("connected"));
    notices.clear();
    types.clear();
    const Envelope& envelope = GetParam();
    const Json data =
        envelope.sealed ? Json(*SimpleDataSocketController::Encrypt(*envelope.sealed, kEnvelopeKey)) : envelope.data;
    server->Send(socket_io::Encode(socket_io::EventPacket("get_data", {Json::Object{{"data", data}}})));
    Run(0.5s);
    EXPECT_EQ(notices, envelope.notices) << envelope.why;
    EXPECT_EQ(types, envelope.types) << envelope.why;
    EXPECT_TRUE(socket->IsConnected()) << envelope.why;
}

using enum DataSocketController::NoticeType;
INSTANTIATE_TEST_SUITE_P(
    , DataSocketEnvelopes,
    testing::Values(Envelope{"sealed under another key",
                             std::nullopt,
                             Json(*SimpleDataSocketController::Encrypt(R"({"type":"connected"})",
                                                                       "another-key-of-thirty-two-chars!")),
                             {"error"},
                             {Error}},
                    Envelope{"no envelope at all", std::nullopt, Json("plain text"), {"error"}, {Error}},
                    Envelope{"not JSON", "{\"type\":", {}, {"error"}, {Error}},
                    Envelope{"an array", R"([{"type":"connected"}])", {}, {}, {}},
                    Envelope{"an object without a type", R"({"room_name":"r"})", {}, {}, {}},
                    Envelope{"an empty data field", std::nullopt, Json(""), {}, {}},
                    Envelope{"a type that is no text", R"({"type":7})", {}, {"7"}, {Other}},
                    Envelope{"a type of no meaning here", R"({"type":"news"})", {}, {"news"}, {Other}},
                    Envelope{"a server's notice",
                             R"({"type":"get_other_user_chat","room_name":"r"})",
                             {},
                             {"get_other_user_chat"},
                             {Get_other_user_chat}}));

TEST(DataSocketAddress, AReconnectWithoutAnAddressIsRefused) {
    BareEngine engine;
    engine.ExpectError("endpoint is missing");
    const auto socket = engine.Root()->Spawn()->Attach<DataSocketController>();
    socket->InitializeSocket(" ", "7");
    EXPECT_FALSE(socket->IsSocketInitialized());
    EXPECT_FALSE(socket->ReconnectSocket());
}

}  // namespace
}  // namespace korvel
