// The chat's envelope and what it carries: the input opened as an envelope from the server, sealed and opened again in
// the forms that the peers may write, read as a scrambled field, and as a chat message object.

#include "platform/envelope.h"

#include <cctype>

#include "platform/log.h"
#include "social/chat/chat_messages.h"
#include "target.h"

namespace korvel::fuzz {

using namespace platform;

namespace {

const Envelope& TheEnvelope() {
    static const auto envelope = Envelope::FromKey("fuzz-key-of-32-printable-chars!!");
    return *envelope;
}

const Scrambler& TheScrambler() {
    static const auto scrambler = Scrambler::FromKey("fuzz-scramble-key-32-printable!!");
    return *scrambler;
}

std::string Lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whatever a server sends opens or is refused; whatever is sealed opens as itself, in either case and with the odd
// trailing digit that the peers ignore.
void CheckEnvelope(std::string_view input) {
    const Envelope& envelope = TheEnvelope();
    if (const auto text = envelope.Open(input)) {
        const auto sealed = envelope.Seal(*text);
        Require(sealed && envelope.Open(*sealed) == text, "an opened text seals and opens again");
    }
    const auto sealed = envelope.Seal(input);
    Require(sealed.has_value(), "any text seals");
    Require(envelope.Open(*sealed) == input, "a sealed text opens as itself");
    Require(envelope.Open(Lowercase(*sealed)) == input, "an envelope opens in lower case");
    Require(envelope.Open(*sealed + "7") == input, "an odd trailing digit is ignored");
    // A cut envelope has lost its padding or its IV, and so does not open.
    const std::size_t colon = sealed->find(':');
    Require(!envelope.Open(sealed->substr(0, colon + 1)), "an envelope without its cipher text does not open");
    Require(!envelope.Open(sealed->substr(2)), "an envelope with a short IV does not open");
}

void CheckChatFields(std::string_view input) {
    const Scrambler& scrambler = TheScrambler();
    const std::string plain = scrambler.Unscramble(input);
    Require(scrambler.Unscramble(scrambler.Scramble(input)) == input, "a scrambled text comes back");
    Json object;
    try {
        object = Json::Parse(input);
    } catch (const JsonError&) {
        return;
    }
    const auto unscramble = [&](std::string_view text) { return scrambler.Unscramble(text); };
    for (const Json* message : {&std::as_const(object), &object["chat_message_object"]}) {
        const ChatMessage read = ChatMessages::FromSocket(*message, plain, 1, unscramble);
        Require(read.avatarCode >= 0 && read.avatarCode < 36, "an avatar is one of the 36");
    }
}

}  // namespace

std::vector<std::string> Seeds() {
    const std::string notice =
        R"({"type":"get_other_user_chat","room_name":"public","chat_message_object":{"sender_details":{"user_id":"12",)"
        R"("user_name_v2":"s4mr8r7g","user_avatar_id":99},"msg_content":"QUJD","message_time":1e300}})";
    return {
        notice,
        *TheEnvelope().Seal(notice),
        "00112233445566778899AABBCCDDEEFF:00112233445566778899AABBCCDDEEFF",
        "0011:zz",
        R"({"sender_details":{"user_id":12,"user_name":"\ud83d\ude00","user_avatar_id":-1},"message_time":"now"})",
        "4pyTIGEgc2NyYW1ibGVkIG5hbWU=",
    };
}

void Feed(std::string_view input) {
    static const bool quiet = (Log::SetSink([](Log::Level, std::string_view) {}), true);
    (void)quiet;
    CheckEnvelope(input);
    CheckChatFields(input);
}

}  // namespace korvel::fuzz
