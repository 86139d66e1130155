/*
 * Checks how string tables are parsed, and how texts are looked up and formatted in the selected
 * locale. Each test builds its own objects and needs no engine; only the log's sink is shared, so
 * the test that replaces it puts it back.
 */
#include "engine/localization.h"

#include <gmock/gmock.h>

#include "platform/log.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StringTable, NotesFaultyLinesAndKeepsTheRest) {
    const auto table =
        StringTable::Parse("en = lost\n# note\n[a]\r\nen = 1 = one \r\nen = again\noops\n[a]\n[b]\nfa =");
    EXPECT_EQ(table.entries.at("a").at("en"), "1 = one");
    EXPECT_EQ(table.entries.at("b").at("fa"), "");
    EXPECT_THAT(table.faults,
                ElementsAre(HasSubstr("line 1"), HasSubstr("line 5"), HasSubstr("line 6"), HasSubstr("line 7")));
}

TEST(Localization, AnswersInTheSelectedLocaleAndAnnouncesEachChange) {
    Localization strings;
    Object listener;
    std::vector<std::string> heard;
    strings.Changed.Add(listener, [&] { heard.push_back(strings.Get("time", "days", {2})); });

    // Selecting English a second time changes nothing and is not announced.
    for (const auto code : {kEnglish, kEnglish, kPersian}) strings.Select(code);
    EXPECT_THROW(strings.Select("es"), std::invalid_argument);

    EXPECT_THAT(heard, ElementsAre("2 days", "2 روز"));
    EXPECT_TRUE(strings.IsRightToLeft());
}

TEST(Localization, LogsAMissingStringAndNeverShowsItsKey) {
    std::vector<std::string> errors;
    Log::SetSink([&](Log::Level, std::string_view message) { errors.emplace_back(message); });
    EXPECT_EQ(Localization().Get("time", "eons") + Localization().Get("space", "days"), "");
    Log::SetSink({});
    EXPECT_THAT(errors, ElementsAre(HasSubstr("time/eons"), HasSubstr("space/days")));
}

TEST(Localization, NamesTheLargestUnitsOfATimeSpan) {
    Localization strings;
    strings.Select(kEnglish);
    // Only a directly following unit is added: 24h and 5min give "1 day", as the hours are zero. A
    // negative span counts as zero.
    EXPECT_EQ(strings.Formatter().Format("{0:duration}, {0:duration(1)}, {1:duration}, {2:duration}, {3:duration}",
                                         {51h, 24h + 5min, 61s, -3s}),
              "2 days 3 hours, 2 days, 1 day, 1 minute 1 second, 0 seconds");
}

}  // namespace
}  // namespace korvel
