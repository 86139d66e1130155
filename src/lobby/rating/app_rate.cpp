/*
 * Opens the game's rating page in a store: the factory picks the handler for a market, and the
 * handler's Rate builds that store's address and passes it to the shared OpenLink. Rate drops the
 * result, so its caller does not learn whether a page opened.
 */
#include "lobby/rating/app_rate.h"

#include "core/statics.h"
#include "engine/application.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel::RateUs {
namespace {

// The stores differ in scheme and path but share the id parameter, so one format serves all three
// handlers.
std::string StoreUri(std::string_view scheme, std::string_view path) {
    return fmt::format("{}://{}?id={}", scheme, path, ApplicationPackageId());
}

}  // namespace

std::string ApplicationPackageId() {
    return KORVEL_PACKAGE_ID;
}

// A phone's intent carries the action; a desktop has no intents, so only the package says which app is meant.
bool AndroidRateHandler::OpenLink(const std::string& url, const std::string& package,
                                  const std::string& activityActionName) {
    Log::Info("Open {} with {} in {}", url, activityActionName, package);
    const std::string storePackage = platform::Trim(package).empty() ? "" : package;
    // The market's link is tried only when the store did not take the address, and its outcome
    // then becomes the result.
    if (Platform().links->OpenInStore(url, storePackage)) return true;
    return Platform().links->Open(Statics->marketLink.GetLink(_market));
}

void GooglePlayRateHandler::Rate() {
    OpenLink(StoreUri("market", "details"), "com.android.vending", "ACTION_VIEW");
}

void BazaarRateHandler::Rate() {
    OpenLink(StoreUri("bazaar", "details"), "com.farsitel.bazaar", "ACTION_EDIT");
}

void MyketRateHandler::Rate() {
    OpenLink(StoreUri("myket", "comment"), "ir.mservices.market", "ACTION_VIEW");
}

std::unique_ptr<AppRateHandler> AppRateFactory::Create(Market market) {
    switch (market) {
        case Market::GooglePlay:
            return std::make_unique<GooglePlayRateHandler>();
        case Market::CafeBazaar:
            return std::make_unique<BazaarRateHandler>();
        case Market::Myket:
            return std::make_unique<MyketRateHandler>();
        default:
            Log::Error("App rate has not been implemented for this market");
            // MainMenuManager::RateUs tests for this null and opens nothing.
            return nullptr;
    }
}

}  // namespace korvel::RateUs
