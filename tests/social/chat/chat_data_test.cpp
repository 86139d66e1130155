/*
 * Checks the chat's data without a running client, from the JSON that is written to the list that
 * is kept. ChatDataObject turns the values that are set into cleaned JSON, with a scrambled copy
 * in front. ChatMessages::FromSocket reads a peer's JSON into a ChatMessage, and Store places it
 * by time, drops repeats and counts the unseen.
 */
#include <gmock/gmock.h>

#include "social/chat/chat_data_object.h"
#include "social/chat/chat_messages.h"

namespace korvel {
namespace {

using platform::Json;
using testing::ElementsAre;

TEST(ChatDataObjectTest, WritesOnlyItsValuesScrambledFirstAndCleaned) {
    // The key has exactly 32 characters, the length that the scrambler needs.
    const auto scrambler = platform::Scrambler::FromKey("chat-data-test-key-of-32-chars!!");
    const Json details =
        ChatDataObject{.UserId = "12", .UserName = "Sa\"ra", .UserAvatarId = 4, .UserLevel = 9}.ToJsonObject(
            *scrambler);
    std::vector<std::string> keys;
    for (const auto& [key, value] : details.AsObject()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("user_name_v2", "user_id", "user_name", "user_avatar_id", "user_level"));
    EXPECT_EQ(details["user_name"], Json("Sa ra"));
    EXPECT_EQ(scrambler->Unscramble(details["user_name_v2"].AsString()), "Sa ra");

    // Each of the eight control characters, quotes and backslash between a and z becomes one
    // blank, and blanks are not merged, so eight remain. The Persian text is untouched, and the
    // scrambled copy holds the cleaned text too.
    const Json message = ChatDataObject{.RoomName = "r", .Message = "a\b\f\n\r\t\"'\\z سلام"}.ToJsonObject(*scrambler);
    keys.clear();
    for (const auto& [key, value] : message.AsObject()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("msg_content", "room_name", "message"));
    EXPECT_EQ(message["message"], Json("a        z سلام"));
    EXPECT_EQ(scrambler->Unscramble(message["msg_content"].AsString()), "a        z سلام");
}

ChatMessage Said(int id, std::int64_t time, std::string text) {
    return {.playerId = id, .messageTime = time, .text = std::move(text)};
}

// A message is the same only if sender, time and text all match. Of the first four calls one is a
// repeat, which leaves three unseen.
TEST(ChatMessagesTest, HoldsEachMessageOnceAndTheNewestHundredLess) {
    ChatMessages messages;
    EXPECT_TRUE(messages.Store(Said(1, 10, "hi"), true));
    EXPECT_FALSE(messages.Store(Said(1, 10, "hi"), true));
    EXPECT_TRUE(messages.Store(Said(1, 11, "hi"), true)) << "said again later";
    EXPECT_TRUE(messages.Store(Said(2, 10, "hi"), true)) << "by another";
    EXPECT_EQ(messages.UnseenCount(), 3);
    messages.Store(Said(3, 1, "history"), false);
    EXPECT_EQ(messages.UnseenCount(), 0) << "a history is not news";

    // With the four messages already held, 104 are offered. The oldest must go to keep the list
    // below the limit, and the unseen count may not exceed what is left.
    for (int i = 0; i < ChatMessages::kMostMessages; ++i) messages.Store(Said(4, 100 + i, std::to_string(i)), true);
    EXPECT_LT(messages.All().size(), static_cast<std::size_t>(ChatMessages::kMostMessages));
    EXPECT_EQ(messages.All().back().text, "99");
    EXPECT_LE(messages.UnseenCount(), static_cast<int>(messages.All().size()));
    messages.Reset();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(messages.UnseenCount(), 0);
}

// A message that a cut or a slow link held back takes its place by the server's time; one without a time stays where
// it came, and nothing goes back past it.
TEST(ChatMessagesTest, KeepsTheServersOrderWhenAMessageComesLate) {
    ChatMessages messages;
    // b at 20 slips in before c at 30. "late" at 5 would belong in front of a, but stops behind
    // the untimed message. d has the same time as c and simply goes last.
    for (const ChatMessage& message : {Said(1, 10, "a"), Said(1, 30, "c"), Said(2, 20, "b"), Said(2, 0, "untimed"),
                                       Said(1, 5, "late"), Said(2, 30, "d")}) {
        messages.Store(message, true);
    }
    const auto texts = [&] {
        std::vector<std::string> all;
        for (const ChatMessage& message : messages.All()) all.push_back(message.text);
        return all;
    };
    EXPECT_THAT(texts(), ElementsAre("a", "b", "c", "untimed", "late", "d"));

    messages.Remove(Said(1, 30, "c"));
    // Neither the sender nor the time matches the stored d, so this removes nothing: six were
    // stored and five stay.
    messages.Remove(Said(1, 31, "d"));
    EXPECT_THAT(texts(), ElementsAre("a", "b", "untimed", "late", "d"));
    EXPECT_EQ(messages.UnseenCount(), 5);
}

TEST(ChatMessagesTest, ReadsAPeersMessageWhateverItsFieldsHold) {
    const auto none = [](std::string_view) { return std::string(); };
    const auto read = [&](std::string_view json) {
        return ChatMessages::FromSocket(Json::Parse(json), "text", 12, none);
    };
    const ChatMessage own = read(R"({"sender_details": {"user_id": "12", "user_name": "Sara", "user_avatar_id": 35,
                                    "user_level": 7}, "message_time": 1700000000000})");
    // The id comes as the text "12" and still matches the player's number 12, which makes the
    // message the player's own. Avatar 35 is kept.
    EXPECT_EQ(own, (ChatMessage{.playerId = 12,
                                .playerName = "Sara",
                                .avatarCode = 35,
                                .level = 7,
                                .messageTime = 1700000000000,
                                .text = "text",
                                .isOwn = true}));
    // Avatars 36 and -1 lie just outside the range and become 0, as does a missing one. An id that
    // is no number, or is as large as 1e300, must not pass for the player's own.
    for (const char* odd : {R"({})", R"({"sender_details": 3})",
                            R"({"sender_details": {"user_id": "x", "user_avatar_id": 36, "user_level": "high"}})",
                            R"({"sender_details": {"user_id": 1e300, "user_avatar_id": -1}, "message_time": "now"})"}) {
        const ChatMessage message = read(odd);
        EXPECT_EQ(message.avatarCode, 0) << odd;
        EXPECT_FALSE(message.isOwn) << odd;
    }
}

}  // namespace
}  // namespace korvel
