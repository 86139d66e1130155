/*
 * Checks the pattern language of TextFormatter: what placeholders write, which patterns are
 * refused, and that depth and length are bounded. Format works with arguments, while Check judges
 * a pattern without them.
 */
#include "engine/text_format.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

TEST(TextFormat, ExpandsPlaceholders) {
    // 247.9 s drops its fraction to give 04:07, and 3,847 s is 1 h, 4 min and 7 s. choose(0|1)
    // takes the branch at the place of the matching word and the last one otherwise, so 1 gives
    // the nested if and 9 gives w. A missing argument writes nothing, even through an if.
    const struct {
        std::string_view pattern;
        FormatArgs args;
        std::string_view expected;
    } cases[] = {
        {"{1} و {0}", {"سارا", 7}, "7 و سارا"},
        {"{0} {1} {2}", {0.1f, true, 5'000'000'000}, "0.1 True 5000000000"},
        {"{0:n} {1:n} {2:n}", {-123'456, 999, 5'000'000'000}, "-123,456 999 5,000,000,000"},
        {"{0} {1} {2}", {247.9s, 3847s, -5s}, "04:07 1:04:07 00:00"},
        {"{0:if:{1} left: hurry|over}", {true, 61s}, "01:01 left: hurry"},
        {"{0:if:a|b}{1:if:a|b}{2:if:a|b}{3:if:|b}", {false, 0, "", 2}, "bbb"},
        {"{0:plural:a coin|{} coins}, {1:plural:a coin|{:n} coins}", {1, 2000}, "a coin, 2,000 coins"},
        {"{0:choose(0|1):x|{1:if:y|z}|w}{2:choose(0|1):x|y|w}", {1, false, 9}, "zw"},
        {"{0:below(60):now|later} {1:below(60):now|later}", {59s, 60s}, "now later"},
        {R"(\{0\}\n{0:if:a\|b|c}\\)", {true}, "{0}\na|b\\"},
        {"<{0}>", {"{1} \\n }"}, "<{1} \\n }>"},
        {"<{0}{1:if:a|b}{-1}>", {}, "<>"},
    };
    for (const auto& [pattern, args, expected] : cases) {
        EXPECT_EQ(TextFormatter().Format(pattern, args), expected) << pattern;
        EXPECT_NO_THROW(TextFormatter().Check(pattern)) << pattern;
    }
}

TEST(TextFormat, RefusesMalformedPatterns) {
    for (const auto* pattern : {"{0", "0}", "a\\", "{0:nope}", "{0:choose(1:a}", "{0:if:a}", "{word}", "{0:choose}"}) {
        EXPECT_THROW(TextFormatter().Format(pattern, {1}), FormatError) << pattern;
    }
    // Check has no arguments to pick a branch by, so it must look into both.
    EXPECT_THROW(TextFormatter().Check("{0:if:fine|{0:nope}}"), FormatError);
}

TEST(TextFormat, BoundsDepthAndLength) {
    std::string deep, wide;
    for (int i = 0; i < 10'000; ++i) {
        // With false, each level leads into its second branch and so into the next level, 10,000
        // deep.
        deep += "{0:if:|";
        // Each of the 10,000 placeholders stands for 10,000 characters, so 30,000 characters of
        // pattern would grow to 100,000,000.
        wide += "{0}";
    }
    deep.append(10'000, '}');
    EXPECT_THROW(TextFormatter().Format(deep, {false}), FormatError);
    EXPECT_THROW(TextFormatter().Check(deep), FormatError);
    EXPECT_THROW(TextFormatter().Format(wide, {std::string(10'000, 'x')}), FormatError);
}

TEST(TextFormat, OffersWordsButNeverArgumentsToNamelessFormatters) {
    TextFormatter formatter;
    // This one declines by returning false, so the next is asked; the argument "limit" stays
    // without brackets.
    formatter.Add("", [](FormatRequest&) { return false; });
    formatter.Add("", [](FormatRequest& request) {
        request.Write("<" + request.value.ToString() + ">");
        return true;
    });
    EXPECT_EQ(formatter.Format("{limit} {0}", {"limit"}), "<limit> limit");
}

}  // namespace
}  // namespace korvel
