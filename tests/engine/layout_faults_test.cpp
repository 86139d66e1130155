/*
 * Runs the layout checker over two QML scenes with deliberate faults and compares its reports by
 * their text. Each test has its own engine and steps it once before LayoutFaults looks. The first
 * sets overlaps aside to see the other misfits, the second expects overlaps alone.
 */
#include "support/layout_faults.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::HasSubstr;

TEST(LayoutFaults, NameEachMisfitButNotTextThatShrinksOrRowsThatScroll) {
    BareEngine game;
    game.Root()->Spawn(BareEngine::TestQml("engine/data/Misfits.qml"));
    game.Step();
    std::vector<std::string> faults = LayoutFaults();
    std::erase_if(faults,
                  [](const std::string& fault) { return fault.find("overlaps") != std::string::npos; });  // piled up
    // ElementsAre fixes the order and allows no extras, so a report on shrinking text or scrolling
    // rows would fail here too.
    EXPECT_THAT(faults, testing::ElementsAre(HasSubstr("elided: clipped text"), HasSubstr("squat: clipped text"),
                                             HasSubstr("masked: clipped text"), HasSubstr("overhanging: clipped text"),
                                             HasSubstr("untranslated: a key shows"),
                                             HasSubstr("sunk: control outside the window"),
                                             HasSubstr("tiny: control too small")));
}

TEST(LayoutFaults, NameWhatLiesOverATextInItsLayer) {
    BareEngine game;
    game.Root()->Spawn(BareEngine::TestQml("engine/data/Overlaps.qml"));
    game.Step();
    const auto overlap = [](std::string_view upper, std::string_view lower) {
        // The closing colon ends the lower name, so a longer name that merely begins alike does
        // not match.
        return HasSubstr(fmt::format("scenes/Bare/{}: overlaps the text of scenes/Bare/{}:", upper, lower));
    };
    EXPECT_THAT(LayoutFaults(),
                testing::UnorderedElementsAre(overlap("chatButton", "caption"), overlap("over", "under"),
                                              overlap("card", "digits"), overlap("floating", "accounts")));
}

}  // namespace
}  // namespace korvel
