// What the lobby's top bar lets hang below its trim: the running booster's countdown and the amount the wallet spends.
// Neither may hide the scene's first row, nor be hidden by it.
#include <gmock/gmock.h>

#include "core/scene_names.h"
#include "support/journeys.h"
#include "support/layout_faults.h"

namespace korvel {
namespace {

class TopBar : public testing::Test, protected Game {
protected:
    TopBar() {
        SignUpAsRegular(*this, [this](standin::Account& account) {
            account.coin = 5000;
            account.xpBoosterType = 1;
            account.xpBoosterEnd = static_cast<double>(Server().UnixTime()) + 3 * 3600;
        });
    }
};

TEST_F(TopBar, TheBoostersCountdownLeavesEachScenesFirstRowInView) {
    const struct {
        const char* entry;
        const char* scene;
        const char* firstRow;
    } cases[] = {
        {"leaderboard", SceneNames::LeaderBoard, "heading"},
        {"shop", SceneNames::Shop, "tabs"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.scene);
        RunUntil([&] { return CanTouch(test.entry); }, 10s);
        Tap(test.entry);
        WaitForScene(test.scene);
        RunFor(1s);
        ASSERT_TRUE(IsShown("xpBooster"));
        EXPECT_FALSE(Covers(*Find("xpBooster"), *Find(test.firstRow)));
        PressBack();
        WaitForScene(SceneNames::MainMenu);
    }
}

TEST_F(TopBar, WhatTheWalletSpendsFallsOverTheShopsTabs) {
    Tap("shop");
    WaitForScene(SceneNames::Shop);
    Tap("cardPackTab");
    WaitFor("cardPack1/buy");
    Tap("cardPack1/buy");
    WaitFor("confirmDialog");
    Tap("confirmDialog/confirm");
    WaitFor("coinBar/loss");
    RunFor(0.6s);
    EXPECT_TRUE(Covers(*Find("coinBar/loss"), *Find("tabs"))) << "it falls across them";
    EXPECT_TRUE(DrawnAbove(*Find("coinBar/loss"), *Find("tabs")));
}

}  // namespace
}  // namespace korvel
