// Paying: the phone store's sheet as the desktop stands it in.
#include "app/test_store_sheet.h"
#include "core/purchase/in_app_purchase.h"
#include "screens/tour.h"

namespace korvel {
namespace {

TEST_F(Tour, TestStore) {
    ArriveAsRegular();
    Fakes().storeSheet->inWindow = std::make_unique<TestStoreSheet>();
    RunUntil([] { return IInAppPurchaseSystem::OfScene()->IsInitialized(); });
    IInAppPurchaseSystem::OfScene()->Purchase({"coins_3300", static_cast<int>(PurchaseType::Normal)});
    Picture("testStore");
    Tap("testStore/cancel");
    RunFor(1s);
}

}  // namespace
}  // namespace korvel
