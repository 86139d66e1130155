/*
 * Tests the regex wrapper on text beyond ASCII, on literal replacement and escaping, and on
 * patterns that are invalid or take too long.
 */
#include "platform/regex.h"

#include <gmock/gmock.h>

namespace korvel::platform {
namespace {

TEST(Regex, MatchesUnicodeAndReportsBytes) {
    const std::string text = "😀 \xFF سلام=۱۲ b=";
    const auto matches = Regex(R"((\w+)=(\d+)?)").FindAll(text);
    ASSERT_EQ(matches.size(), 2);
    // The emoji's 4 bytes and the 3 after it give 7; counted in characters it would be 4.
    EXPECT_EQ(matches[0].position, text.find("سلام"));
    EXPECT_THAT(matches[0].groups, testing::ElementsAre("سلام", "۱۲"));
    EXPECT_THAT(matches[1].groups, testing::ElementsAre("b", ""));
    // The search starts inside a word, and \b still sees the letter before the start, so the first
    // boundary is at the digits.
    EXPECT_EQ(Regex(R"(\b\w)").Find(text, text.find("لام")).value().text, "۱");
}

TEST(Regex, Replaces) {
    const struct {
        const char *pattern, *text, *expected;
    } cases[] = {
        {"a|b", "xa\nbx", "x$1\n$1x"},     {"^a", "aa", "$1a"},
        {"x*", "😀x", "$1😀$1$1"},         {R"([\u06F0-\u06F9]+)", "a۱۲", "a$1"},
        {R"(\\u0041)", R"(\u0041)", "$1"}, {"(?i)a", "A", "$1"},
    };
    // The replacement goes in as plain text, never as a group. As x* also matches nothing, "😀x"
    // gets one before the emoji, one for the x and one at the end.
    for (const auto& [pattern, text, expected] : cases) EXPECT_EQ(Regex(pattern).Replace(text, "$1"), expected);
}

TEST(Regex, EscapedTextMatchesOnlyItself) {
    const std::string text = R"(a.b (ش|\u0041\E [$)";
    EXPECT_EQ(Regex(Regex::Escape(text)).Replace("<" + text + ">", ""), "<>");
    EXPECT_FALSE(Regex(Regex::Escape("a.b")).IsMatch("axb"));
}

TEST(Regex, RefusesInvalidPatternsAndGivesUpOnRunaways) {
    // Put in parentheses, "a)(b" would become valid, so it must be refused as it stands.
    for (const char* pattern : {"(", "a)(b", "[a", "a\\"}) EXPECT_THROW(Regex{pattern}, RegexError) << pattern;
    EXPECT_THROW(Regex("(a+)+$").IsMatch(std::string(60, 'a') + "!"), RegexTimeOut);

    // No single starting place is costly here; all of them together are.
    std::string manySmallTraps;
    // A run of 18 letters can be split in 2^17 ways, so the limit has to count over the whole
    // search and not afresh at each start.
    for (int i = 0; i < 5000; ++i) manySmallTraps += std::string(18, 'a') + "!";
    EXPECT_THROW(Regex("(a+)+$").IsMatch(manySmallTraps), RegexTimeOut);
    EXPECT_TRUE(Regex("!$").IsMatch(manySmallTraps));
}

}  // namespace
}  // namespace korvel::platform
