// Paying: the phone store's sheet as the desktop stands it in.
#include <utility>

#include "app/test_store_sheet.h"
#include "core/data/player_profile_manager.h"
#include "core/feature_configs.h"
#include "core/purchase/in_app_purchase.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/widgets.h"
#include "screens/tour.h"

namespace korvel {
namespace {

TEST_F(Tour, TestStore) {
    ArriveAsRegular();
    // The sheet must be in place before the purchase, which is what opens it. The store sheet then
    // owns it.
    Fakes().storeSheet->inWindow = std::make_unique<TestStoreSheet>();
    RunUntil([] { return IInAppPurchaseSystem::Instance()->IsInitialized(); });
    IInAppPurchaseSystem::Instance()->Purchase({"coins_3300", static_cast<int>(PurchaseType::Normal)});
    Picture("testStore");
    Tap("testStore/cancel");
    RunFor(1s);
}

TEST_F(Tour, Shop) {
    ArriveAsRegular();
    RunUntil([] { return IInAppPurchaseSystem::Instance()->IsInitialized(); });
    TapWhenReady("shop");
    // Waits for a pack, as the shop's goods may come after its scene.
    WaitFor("coins_1000");
    Picture(SceneNames::Shop, "coins");
    // Without a bonus for anyone there is no note, and the packs rise to the tabs.
    const int tip = std::exchange(VipRewardData->ShopTips, 0);
    // The change of tabs has the coin page shown afresh, so that it takes up the value of zero.
    Tap("ticketTab");
    Tap("coinTab");
    Picture(SceneNames::Shop, "coinsWithoutBonus");
    // The old value is put back before the later pictures, which would otherwise lack the bonus
    // too.
    VipRewardData->ShopTips = tip;
    Tap("ticketTab");
    Picture(SceneNames::Shop, "tickets");
    Tap("tickets_5");
    Picture("successDialog", "tickets");
    Tap("successDialog/collect");
    RunFor(1s);
    Tap("cardPackTab");
    Picture(SceneNames::Shop, "cardBacks");
    Tap("cardPack1/buy");
    Picture("confirmDialog", "card-pack");
    // The first question is cancelled, so the card pack is still for sale when it is bought next.
    Tap("confirmDialog/cancel");
    // The price falls out of the wallet across the tabs.
    Tap("cardPack1/buy");
    Tap("confirmDialog/confirm");
    // The picture is timed from the moment the loss appears, as it soon passes.
    WaitFor("coinBar/loss");
    Picture(SceneNames::Shop, "spent", 0.4s);
    // The purchase must be through before the tour leaves for another tab.
    WaitFor("cardPack1/fitted");
    Tap("coinTab");
    Tap("free_coin");
    Picture("freeCoinPanel");
    Tap("freeCoinPanel/share");
    Picture("shareMenu", "shop");
    // One press for the share menu and one for the free coin panel under it.
    PressBack();
    PressBack();
    Tap("coins_1000");
    Picture("successDialog");
    Tap("successDialog/collect");
    RunFor(1s);
    // Until here the sheet lets purchases through, as the success dialogs show. From here the same
    // pack ends in failure.
    Fakes().storeSheet->choice = platform::SheetChoice::Fail;
    Tap("coins_1000");
    Picture("failDialog");
    Tap("failDialog/ok");
    RunFor(1s);
    // A second booster while one runs.
    PlayerProfileManager::playerProfile->xpBoosterTime = static_cast<double>(Statics->CurrentUnixTimeSeconds()) + 3600;
    Tap("xp1");
    Picture("alreadyHaveDialog");
}

TEST_F(Tour, VipDialog) {
    ArriveAsRegular();
    Tap("vipButton");
    Picture("vipDialog", "notVip");
    PressBack();
    RunFor(1s);
}

TEST_F(Tour, VipDialogOfAVip) {
    ArriveAsRegular([](standin::Account& account) {
        // The times are fixed, not taken from the clock: they lie 2,000,000 seconds apart, a
        // little over 23 days.
        account.startOfSubscription = 1767000000;
        account.endOfSubscription = 1769000000;
    });
    Tap("vipButton");
    Picture("vipDialog", "vip");
}

}  // namespace
}  // namespace korvel
