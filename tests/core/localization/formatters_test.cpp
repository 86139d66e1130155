/*
 * Exercises the formatters that AddCustomFormatters installs on the formatter of a Localization,
 * then runs the shipped string tables through that formatter's own check. Most tests go through
 * one helper that turns a FormatError into its message, so an expected text and an expected
 * failure are compared in the same way. The live values come from a struct in the fixture, which a
 * test may change between two calls.
 */
#include "core/localization/formatters.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/localization.h"
#include "platform/assets.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class Formatters : public testing::Test {
protected:
    Formatters() {
        // The lambda reads the member when it is called, so a test can assign new values after
        // this constructor and see them in the next Format.
        AddCustomFormatters(strings.Formatter(), [this] { return live; });
    }

    // The text, or the error's message.
    std::string Format(std::string_view pattern, const FormatArgs& args = {}) {
        try {
            return strings.Formatter().Format(pattern, args);
        } catch (const FormatError& error) {
            return error.what();
        }
    }

    Localization strings;
    LiveValues live{.market = "Myket"};
};

TEST_F(Formatters, VipTakesTheLargestUnitThatDivides) {
    // 730 is two years of 365 days, 360 is twelve months of 30, and 210 is seven months although
    // 30 weeks would fit as well. 10 divides by no larger unit and stays in days.
    const std::pair<int, std::string_view> cases[] = {{730, "2 y"},    {360, "12 m"}, {210, "7 m"},
                                                      {35, "5 weeks"}, {7, "1 week"}, {10, "10 d"}};
    for (const auto& [days, text] : cases) EXPECT_EQ(Format("{0:vip(d|{:plural:week|weeks}|m|y)}", {days}), text);

    // Zero, a negative number, a 64-bit integer and a string are all refused, although a plain int
    // 7 gives "1 week" above.
    for (const auto& declined : FormatArgs{0, -7, std::int64_t{7}, "7"}) {
        EXPECT_EQ(Format("{0:vip(d|w|m|y)}", {declined}), "no formatter takes {0:vip}");
    }
    EXPECT_EQ(Format("{0:vip(d|w|m)}", {7}), "no formatter takes {0:vip}");
}

TEST_F(Formatters, RandomWritesEveryVariantWithTheValue) {
    std::set<std::string> seen;
    // The set drops repeats and sorts, so the order of the draws does not matter. With an even
    // draw, 100 rounds miss a given variant with a chance of (2/3)^100, which is negligible.
    for (int i = 0; i < 100; ++i) seen.insert(Format("{0:r:a{}|b|{0:random:c}}", {1}));
    EXPECT_THAT(seen, ElementsAre("a1", "b", "c"));
}

TEST_F(Formatters, StaticsReadsTheValuesOfTheMoment) {
    const auto* pattern = "{MinNumberPeopleToStartFriendGame} {PlayerProfileManager.CheckPlayerIsVip:statics}";
    // The text shows one less than the live number: an untouched value gives -1, and 2 gives 1
    // below.
    EXPECT_EQ(Format(pattern), "-1 False");
    live = {.minPeopleToStartFriendGame = 2, .isVip = true};
    EXPECT_EQ(Format(pattern), "1 True");
    EXPECT_EQ(Format("{0:statics}", {5}), "no formatter takes {0:statics}");
}

TEST_F(Formatters, WhichMarketChoosesByStore) {
    // The store's place in the parentheses picks the choice, and one extra choice serves any store
    // not listed: Myket is second in the first row, and takes the spare "C" in the next.
    const std::pair<std::string, std::string_view> cases[] = {
        {"(GooglePlay|Myket):A|on {}", "on Myket"},
        {"(GooglePlay|CafeBazaar):A|B|C", "C"},
        {"(GooglePlay|CafeBazaar):A|B", R"("Myket" is not a valid choice, and a "default" choice was not supplied)"},
        {"(GooglePlay|CafeBazaar|Myket):A|B", "You must specify at least 3 choices"},
        {"(Myket):A|B|C", "You cannot specify more than 2 choices"},
        {"():A|B", "---"},
        {"(Myket):A", "---"},
    };
    for (const auto& [rest, text] : cases) EXPECT_EQ(Format("{WhichMarket:statics" + rest + "}"), text);
}

TEST_F(Formatters, EveryShippedStringIsDefinedOnceAndWellFormedInBothLanguages) {
    const auto paths = platform::ListAssets("assets/strings");
    // Without this an empty folder would pass, since the loop would have nothing to check.
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) {
        const auto table = StringTable::Parse(platform::ReadAsset(path));
        EXPECT_THAT(table.faults, testing::IsEmpty()) << path;
        for (const auto& [key, entry] : table.entries) {
            SCOPED_TRACE(path + " " + key);
            // ElementsAre also rejects a third locale, not just a lacking one.
            EXPECT_THAT(entry, ElementsAre(testing::Key(kEnglish), testing::Key(kPersian)));
            for (const auto& [locale, pattern] : entry) {
                EXPECT_NE(pattern, "");
                EXPECT_NO_THROW(strings.Formatter().Check(pattern));
                for (const auto* digit : {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"}) {
                    EXPECT_THAT(pattern, testing::Not(testing::HasSubstr(digit))) << "Digits are Latin everywhere";
                }
            }
        }
    }
}

}  // namespace
}  // namespace korvel
