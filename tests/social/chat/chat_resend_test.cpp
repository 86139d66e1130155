// Which of the player's own messages go again after a break, judged against the room's history as the server keeps
// it: a row is a history, what was sent before the break, and what must go again.
#include "social/chat/chat_resend.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

using platform::Json;
using testing::ElementsAreArray;

constexpr int kOwn = 5;
constexpr int kOther = 77;

// One case for the game server's history. Its entries carry no times, so only sender and text can
// decide what goes again.
struct GameServerRow {
    const char* why;
    std::vector<std::pair<int, std::string>> history;  // sender, text
    std::deque<std::string> sent;
    std::vector<std::string> again;
};

class GameServerResend : public testing::TestWithParam<GameServerRow> {};

TEST_P(GameServerResend, SendsAgainWhatTheHistoryLacks) {
    const GameServerRow& row = GetParam();
    // Both stand before the row's own entries in every case, so a history with an entry that is
    // empty or has no text must neither fail nor count as an arrival.
    realtime::DataArray history{realtime::Value(), realtime::DataObject{{"playerId", kOwn}}};  // neither is a message
    for (const auto& [sender, text] : row.history)
        history.push_back(realtime::DataObject{{"playerId", sender}, {"message", text}});
    // The match is exact in order and number, so a message sent again twice, or out of turn, fails
    // the row.
    EXPECT_THAT(WhatTheGameServerLacks(row.sent, history, kOwn), ElementsAreArray(row.again)) << row.why;
}

// Each arrival accounts for one sending: with "a" sent twice and one "a" in the history, one "a"
// is left to go again. Order does not matter here, unlike in the socket's rows below.
INSTANTIATE_TEST_SUITE_P(
    , GameServerResend,
    testing::Values(
        GameServerRow{"nothing arrived", {{kOther, "hi"}}, {"a", "b"}, {"a", "b"}},
        GameServerRow{"all arrived, whatever came between", {{kOwn, "a"}, {kOther, "x"}, {kOwn, "b"}}, {"a", "b"}, {}},
        GameServerRow{"the server's order is not the sender's", {{kOwn, "b"}, {kOwn, "a"}}, {"a", "b"}, {}},
        GameServerRow{"said twice, arrived once", {{kOwn, "a"}}, {"a", "a"}, {"a"}},
        GameServerRow{"another's same words are not the player's", {{kOther, "a"}}, {"a"}, {"a"}},
        GameServerRow{"the last of three was lost", {{kOwn, "a"}, {kOwn, "b"}}, {"a", "b", "c"}, {"c"}}));

struct Said {
    int sender;
    std::string text;
    std::int64_t time;
    bool isScrambled = false;  // in "msg_content" only
};

struct SocketRow {
    const char* why;
    std::vector<Said> history;
    // The time is on the same scale as Said::time, since a row may turn on which of the two is
    // earlier.
    std::vector<std::pair<std::string, std::int64_t>> sent;  // text, sent at
    std::vector<std::string> again;
};

class SocketResend : public testing::TestWithParam<SocketRow> {};

TEST_P(SocketResend, SendsAgainWhatTheHistoryLacks) {
    const SocketRow& row = GetParam();
    Json::Array history{Json("no message")};
    for (const Said& said : row.history) {
        // The sender's id goes in as text here, while the game server's history above holds it as
        // a number.
        Json::Object message{{"sender_details", Json::Object{{"user_id", std::to_string(said.sender)}}},
                             {"message_time", said.time}};
        // A scrambled row has no "message" key at all, so its text can be found only through the
        // unscramble function.
        message.emplace_back(said.isScrambled ? "msg_content" : "message",
                             said.isScrambled ? "~" + said.text : said.text);
        history.push_back(std::move(message));
    }
    std::deque<UnconfirmedChatMessage> sent;
    for (const auto& [text, at] : row.sent) sent.push_back({{"Room-1", text}, at, Seconds(0)});
    // A stand-in for the scrambling, which is tested on its own.
    const auto unscramble = [](std::string_view text) {
        // Text without the "~" mark gives an empty string.
        return text.starts_with('~') ? std::string(text.substr(1)) : std::string();
    };
    std::vector<std::string> again;
    for (const PendingChatMessage& message : WhatTheSocketHistoryLacks(sent, Json(history), kOwn, unscramble)) {
        EXPECT_EQ(message.RoomId, "Room-1");
        again.push_back(message.Message);
    }
    EXPECT_THAT(again, ElementsAreArray(row.again)) << row.why;
}

// The order counts here: with "b", "a" in the history and "a", "b" sent, "a" is found at the
// second entry, nothing follows it, and "b" goes again. Time counts too: with the oldest entry at
// 200, "a" sent at 100 is not repeated, but "b" sent at 250 is. In the cleaned text, the
// apostrophe and both quotation marks have each become a space.
INSTANTIATE_TEST_SUITE_P(
    , SocketResend,
    testing::Values(
        SocketRow{"an empty history shows nothing arrived", {}, {{"a", 100}, {"b", 110}}, {"a", "b"}},
        SocketRow{
            "all arrived", {{kOwn, "a", 100}, {kOther, "x", 105}, {kOwn, "b", 110}}, {{"a", 100}, {"b", 110}}, {}},
        SocketRow{"said twice, arrived once", {{kOwn, "a", 100}}, {{"a", 150}, {"a", 160}}, {"a"}},
        SocketRow{"each is looked for after the last one found",
                  {{kOwn, "b", 100}, {kOwn, "a", 110}},
                  {{"a", 120}, {"b", 130}},
                  {"b"}},
        SocketRow{
            "one older than the history was pushed out of it", {{kOther, "x", 200}}, {{"a", 100}, {"b", 250}}, {"b"}},
        SocketRow{"another's same words are not the player's", {{kOther, "a", 100}}, {{"a", 120}}, {"a"}},
        SocketRow{"the server keeps the text cleaned", {{kOwn, "it s  fine ", 100}}, {{"it's \"fine\"", 100}}, {}},
        SocketRow{"the scrambled form is read first", {{kOwn, "a", 100, true}}, {{"a", 100}}, {}}));

}  // namespace
}  // namespace korvel
