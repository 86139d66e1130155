// Items of equal looks share one painted picture, in memory and on disk, so a look's key must hold everything that
// decides its pixels.
#include <gmock/gmock.h>

#include "engine/quick/items.h"
#include "engine/quick/stage.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

class LookKeyTest : public testing::Test, public BareEngine {
protected:
    // Shows the item, and counts what had to be painted for the frame.
    std::size_t PaintedWhenShown(const char* name) {
        walls->Find(name)->SetActive(true);
        const std::size_t before = RasterCount();
        Stage::Get().Draw();
        return RasterCount() - before;
    }

    Ref<Node> walls = Root()->Spawn(TestQml("engine/data/Walls.qml"));
};

TEST_F(LookKeyTest, ATwinSharesThePictureAndAnyOtherColourOrNumberGetsItsOwn) {
    Stage::Get().Draw();
    EXPECT_EQ(PaintedWhenShown("twin"), 0u);
    EXPECT_EQ(PaintedWhenShown("seeThrough"), 1u) << "a backdrop of another alpha";
    EXPECT_EQ(PaintedWhenShown("litLower"), 1u) << "a backdrop lit from a point a little lower";
    EXPECT_EQ(PaintedWhenShown("glossier"), 1u) << "a plate with a little more gloss";
}

}  // namespace
}  // namespace korvel
