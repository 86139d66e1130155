/*
 * Lets one tamper function work on the traffic of both servers. A chat packet is decoded, its
 * envelope opened and its notice wrapped as a frame; after tampering, the notice is sealed and
 * packed again under the same key and event name. Forged frames take only the second half of that
 * path, or go straight to the game's wire.
 */
#include "chat_frames.h"

#include "platform/envelope.h"
#include "platform/socket_io_codec.h"
#include "standin/catalogue.h"

namespace korvel::fuzz {
namespace {

using namespace platform;
using realtime::DataObject;

constexpr std::string_view kEvent = "get_data";

// The stand-in's, which the client reads from the same file.
const Envelope& TheEnvelope() {
    static const auto envelope =
        Envelope::FromKey(DataObject::FromJson(standin::ReadDataFile("server.json")).GetString("chatEnvelopeKey"));
    return *envelope;
}

// Empty for whatever is not a readable "get_data" event of two elements, including text that makes
// a parser throw.
std::optional<DataObject> Opened(const std::string& text) {
    try {
        const socket_io::Packet packet = socket_io::Decode(text);
        if (packet.engine != socket_io::EngineType::Message || packet.type != socket_io::PacketType::Event) return {};
        if (!packet.data.IsArray() || packet.data.AsArray().size() != 2) return {};
        const Json& name = packet.data.AsArray()[0];
        const Json& sealed = packet.data.AsArray()[1]["data"];
        if (!name.IsString() || name.AsString() != kEvent || !sealed.IsString()) return {};
        const auto notice = TheEnvelope().Open(sealed.AsString());
        if (!notice) return {};
        return DataObject{{"t", "chat"}, {"data", DataObject::FromJson(*notice)}};
    } catch (const std::exception&) {
        return {};
    }
}

// Only "data" travels; a change to "t" is lost here.
std::string Sealed(const DataObject& frame) {
    // The notice may have been spoilt into anything.
    const std::string sealed = TheEnvelope().Seal(frame.Get("data").ToJson()).value_or("");
    return socket_io::Encode(socket_io::EventPacket(kEvent, {Json::Object{{"data", sealed}}}));
}

}  // namespace

void TapBoth(Game& game, std::function<bool(DataObject& frame)> tamper) {
    game.Wire().tamper = tamper;
    // The function is captured by value because the wire calls it after TapBoth has returned. Each
    // wire has its own copy, so state that both should share must be held by reference.
    game.ChatWire().tamper = [tamper](std::string& text) {
        auto frame = Opened(text);
        // Other packets pass through untouched and tamper never sees them.
        if (!frame) return true;
        if (!tamper(*frame)) return false;
        text = Sealed(*frame);
        return true;
    };
}

void Forge(Game& game, const DataObject& frame) {
    const realtime::Value& type = frame.Get("t");
    // The kind is checked before the text is read, since "t" may hold anything: a frame with "t"
    // of 7 goes to the game's wire.
    if (type.GetKind() == realtime::Kind::String && type.AsString() == "chat")
        return game.ChatWire().Forge(Sealed(frame));
    game.Wire().Forge(frame);
}

}  // namespace korvel::fuzz
