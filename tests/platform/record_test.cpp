/*
 * Pins down how JSON text becomes Json values and records and back: the exact output, what reading
 * forgives and what it refuses. Cup and Prize list their fields once, and reading and writing both
 * go by that list.
 */
#include "platform/record.h"

#include <map>

#include <gmock/gmock.h>

namespace korvel::platform {
namespace {

// Gold skips to 5, so its number is not its position in the list of names.
enum class Tier { Bronze, Gold = 5 };
KORVEL_ENUM_NAMES(Tier, Bronze, Gold)
enum class Store { First, Second };

struct Prize {
    int coins = 10;
    float share = 0;
    KORVEL_FIELDS(coins, share)
};

struct Cup {
    std::int64_t endsAt = 0;
    bool isSilent = true;
    NullableText name;
    Tier tier = Tier::Bronze;
    // Store has no names registered, so it is written as its number.
    Store store = Store::First;
    std::optional<Prize> bonus;
    std::vector<Prize> prizes;
    std::map<int, std::string> colors;

    void Fields(auto& field) {
        // This key differs from its member's name, so it is given apart. All pairs its names with
        // its arguments by position, so both must keep one order.
        field("ends_at", endsAt);
        field.All("isSilent, name, tier, store, bonus, prizes, colors", isSilent, name, tier, store, bonus, prizes,
                  colors);
    }
};

TEST(Json, KeepsOrderNumbersAndText) {
    const std::string text = R"({"z":9007199254740993,"a":[1.5,true,null,"سکه\n\""],"m":{}})";
    const Json json = Json::Parse(text);
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992.
    EXPECT_EQ(json.Dump(), text);
    EXPECT_TRUE(json["absent"]["deeper"].IsNull());
    EXPECT_THROW(json["z"].AsInt(), JsonError);
    // Setting a key again replaces the value but keeps its first place, and a byte that is not
    // UTF-8 is written as U+FFFD.
    EXPECT_EQ(Json().Set("a", 1).Set("b", "\xff").Set("a", 0.99f).Dump(), "{\"a\":0.99,\"b\":\"\uFFFD\"}");
}

TEST(Json, RefusesMalformedAndEndlesslyNestedText) {
    for (const std::string& text : std::vector<std::string>{"", "{", "[1] 2", "1e999", "\"\xff\"",
                                                            std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 10);
    }
}

TEST(Record, WritesWhatItRead) {
    const std::string text =
        R"({"ends_at":1700000000000,"isSilent":false,"name":"","tier":"Gold","store":1,)"
        R"("bonus":{"coins":1,"share":0.1},"prizes":[{"coins":2,"share":0.5}],"colors":{"165":"red"}})";
    EXPECT_EQ(ToJson(FromJson<Cup>(text)), text);
    // An absent bonus is left out, while an unset name is written as null.
    EXPECT_EQ(ToJson(Cup{}),
              R"({"ends_at":0,"isSilent":true,"name":null,"tier":"Bronze","store":0,"prizes":[],"colors":{}})");
}

TEST(Record, ReadsLeniently) {
    const Cup cup = FromJson<Cup>(R"({"ENDS_AT":"12","isSilent":null,"Name":7,"tier":5,"bonus":{},"other":[{}]})");
    EXPECT_EQ(cup.endsAt, 12);
    // By default a null leaves the member's initial value, here true; OnNull::Clear makes it
    // false.
    EXPECT_TRUE(cup.isSilent);
    EXPECT_EQ(cup.name, "7");
    EXPECT_EQ(cup.tier, Tier::Gold);
    EXPECT_EQ(cup.bonus.value().coins, 10);
    EXPECT_EQ(FromJson<Cup>(R"({"tier":"gold"})").tier, Tier::Gold);
    EXPECT_FALSE(FromJson<Cup>(R"({"isSilent":null})", OnNull::Clear).isSilent);
}

TEST(Record, RefusesValuesThatDoNotFit) {
    for (const char* text : {"[]", "null", R"({"tier":"Tin"})", R"({"ends_at":1.5})", R"({"name":{}})",
                             R"({"colors":{"x":"red"}})", R"({"prizes":[{"coins":4294967296}]})"}) {
        // The last text holds 2^32, which would wrap to 0 in a 32-bit int.
        EXPECT_FALSE(TryFromJson<Cup>(text)) << text;
    }
}

}  // namespace
}  // namespace korvel::platform
