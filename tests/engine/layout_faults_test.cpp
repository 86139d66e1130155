#include "support/layout_faults.h"

#include <gmock/gmock.h>

#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::HasSubstr;

TEST(LayoutFaults, NameEachMisfitButNotTextThatShrinksOrRowsThatScroll) {
    BareEngine game;
    game.Root()->Spawn(BareEngine::TestQml("engine/data/Misfits.qml"));
    game.Step();
    EXPECT_THAT(
        LayoutFaults(),
        testing::ElementsAre(HasSubstr("elided: clipped text"), HasSubstr("squat: clipped text"),
                             HasSubstr("masked: clipped text"), HasSubstr("overhanging: clipped text"),
                             HasSubstr("untranslated: a key shows"), HasSubstr("sunk: control outside the window"),
                             HasSubstr("tiny: control too small")));
}

}  // namespace
}  // namespace korvel
