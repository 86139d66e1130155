// The chat socket against a chat server of another make: Debian's python3-socketio with python3-cryptography, whose
// JSON writes Persian letters as \u escapes and emoji as surrogate pairs.
#include <gmock/gmock.h>

#include "net/connection/realtime_connection.h"
#include "net/connection/server_config.h"
#include "platform/socket_io_codec.h"
#include "platform/web_socket_transport.h"
#include "social/chat/data_socket_controller.h"
#include "support/bare_engine.h"
#include "support/python_peer.h"

namespace korvel {
namespace {

using platform::Json;

// Runs a chat controller in a bare engine and holds a conversation over a web socket with a Python
// script on this machine. SetUp puts the keys and the transport into the shared ServerConfig and
// RealtimeConnection instances before the controller is attached. Each notice body then lands in
// `notices`, from which Await takes one by type while Until keeps both event loops turning.
constexpr char kEnvelopeKey[] = "peer-envelope-key-of-32-chars-ok";
// Both keys go to the client through ServerConfig and to the script through its environment, so
// either one has to change on both sides at once.
constexpr char kScrambleKey[] = "peer-scramble-key-of-32-chars-ok";

struct Listener final : Component {};

class ChatSocketPeerTest : public testing::Test, protected BareEngine {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no connection is tried
        // without a port.
        ASSERT_GT(peer.Port(), 0);
        ServerConfig::instance->chatEnvelopeKey = kEnvelopeKey;
        ServerConfig::instance->chatScrambleKey = kScrambleKey;
        RealtimeConnection::instance->UseChatTransport(transport);
        const auto node = Root()->Spawn();
        const auto listener = node->Attach<Listener>();
        socket = node->Attach<DataSocketController>();
        socket->onSimpleDataSocketGetData.Add(
            *listener, [this](const DataSocketController::Notice& notice) { notices.push_back(notice.body); });
    }

    // Turns the frames and Qt's sockets, for a bounded wait in real time.
    bool Until(const std::function<bool()>& condition) {
        // The condition is read after a turn of both loops, so even one that already holds costs a
        // turn.
        for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            PythonPeer::PumpEvents();
            Step();
            if (condition()) return true;
        }
        return false;
    }

    // The notice of this type, once one has come.
    Json Await(const std::string& type) {
        // Searched afresh at each call, since a notice arriving in between may move the vector's
        // storage and leave an old iterator dangling.
        const auto ofType = [&] {
            return std::ranges::find(notices, Json(type), [](const Json& notice) { return notice["type"]; });
        };
        if (!Until([&] { return ofType() != notices.end(); })) {
            ADD_FAILURE() << "no notice " << type;
            return {};
        }
        // Copied out before the erase destroys it. Taking one notice at a time lets a later wait
        // for the same type mean a new arrival, as with the second "connected" below.
        Json found = *ofType();
        notices.erase(ofType());
        return found;
    }

    // Declared ahead of the transport and the socket, so the peer is built first and destroyed
    // after them.
    PythonPeer peer{{"platform/socket_io_peer.py", "300", "300", "chat"},
                    {{"KORVEL_ENVELOPE_KEY", kEnvelopeKey}, {"KORVEL_SCRAMBLE_KEY", kScrambleKey}}};
    platform::WebSocketTransport transport{{.isText = true, .resource = std::string(platform::socket_io::kResource)}};
    Ref<DataSocketController> socket;
    std::vector<Json> notices;
};

TEST_F(ChatSocketPeerTest, TalksWithAnotherServerAndComesBackAfterItsDisconnect) {
    socket->InitializeSocket("127.0.0.1", std::to_string(peer.Port()));
    socket->ConnectSocket();
    Await("connected");

    socket->GetUserDetails("42", "سارا 👋🏽", 3, 7);
    const Json history = Await("get_privious_public_chats");
    ASSERT_EQ(history["public_chats"].AsArray().size(), 1U);
    const Json& first = history["public_chats"].AsArray()[0];
    EXPECT_EQ(first["message"], Json("خوش آمدید 🌹 سارا 👋🏽"));
    EXPECT_EQ(socket->Unscramble(first["msg_content"].AsString()), "خوش آمدید 🌹 سارا 👋🏽");
    EXPECT_EQ(socket->Unscramble(first["sender_details"]["user_name_v2"].AsString()), "میزبان 🎴");

    socket->SendChatMessage("public", "سلام، «دوست» 👋🏽 🇮🇷");
    const Json heard = Await("get_other_user_chat");
    EXPECT_EQ(heard["room_name"], Json("public"));
    EXPECT_EQ(socket->Unscramble(heard["chat_message_object"]["msg_content"].AsString()), "سلام، «دوست» 👋🏽 🇮🇷");

    // The server's disconnect is retried until the socket is back.
    socket->SendChatMessage("public", "bye");
    // Seeing the link drop first proves that the "connected" awaited next belongs to a new
    // connection; the test itself makes no second ConnectSocket call.
    ASSERT_TRUE(Until([&] { return !socket->IsConnected(); }));
    Await("connected");
    EXPECT_TRUE(socket->IsConnected());
}

}  // namespace
}  // namespace korvel
