/*
 * Builds the table that spreads the login data over the shops: some keys fill fields of the
 * settings bag, and the steps pass their part of the data to whatever keeps it.
 */
#include "shop/login_keys.h"

#include "core/data/static_data_manager.h"
#include "core/feature_configs.h"
#include "shop/offers/announcement_controller.h"

namespace korvel {

LoginKeys ShopLoginKeys() {
    using Bag = SettingsBag;
    return {
        .settings =
            {
                {"TicketCurrencyIsActive", &Bag::TicketCurrencyIsActive},
                {"baseUrl", &Bag::BaseUrl},
                {"ZarrinPalAppID", &Bag::ZarrinPalAppID, "Korvel"},
            },
        .steps = {
            ArrayStep("shopData", StaticDataManager::SaveCoinShopData),
            ArrayStep("subscriptionShopData", StaticDataManager::SaveSubscriptionShopItemData),
            ArrayStep("shopTicketData", StaticDataManager::SaveTicketShopData),
            [](const realtime::DataObject& data) {
                // Two keys go into one call, which ArrayStep with its single key cannot express.
                StaticDataManager::SaveXpPackData(data.GetArray("getXpShop"), data.GetBool("isXpBoosterActive"));
            },
            [](const realtime::DataObject& data) {
                constexpr auto kKey = "VipRewardConfig";
                // A missing key is passed on as null rather than skipped, so the receiver hears of
                // every login, also of one without a configuration.
                VipRewardData->LoadDataFromDataObject(data.Contains(kKey) ? &data.GetObject(kKey) : nullptr);
            },
            [](const realtime::DataObject& data) {
                constexpr auto kKey = "specialOffer";
                // The key may also hold something other than an object, which counts as no offer.
                if (!data.Contains(kKey) || data.Get(kKey).GetKind() != realtime::Kind::Object) return;
                if (const auto offers = AnnouncementController::Instance()) offers->Handle(data.GetObject(kKey));
            },
        },
    };
}

}  // namespace korvel
