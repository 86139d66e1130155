/*
 * Asks the player to settle a test purchase in a dialog, and builds the desktop's billing around
 * that dialog. Ask fills in the product and its price, and the pressed button leads to Finish,
 * which closes the dialog and hands the choice to the caller if it still exists.
 */
#include "app/test_store_sheet.h"

#include "core/purchase/in_app_purchase.h"
#include "core/shell/toast_helper.h"
#include "engine/localization.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "platform/files.h"

namespace korvel {

using platform::SheetChoice;

platform::Pending TestStoreSheet::Ask(const std::string& productId, std::function<void(SheetChoice)> done) {
    constexpr float kAboveTheWaitingOverlay = -100;
    // An open dialog shows an earlier product, so it is replaced rather than reused. Its caller is
    // replaced below too and gets no answer.
    if (_dialog) _dialog->Destroy();
    _dialog = Scenes().SpawnKept("app/TestStore.qml");
    _dialog->SetDepth(kAboveTheWaitingOverlay);
    _dialog->SetActive(true);
    Text(_dialog->Find("product")).SetText(productId);
    // The price that the store would show is the one that the catalogue gives the player's region.
    const auto iap = IInAppPurchaseSystem::Instance();
    // Without a purchase system the price stays blank, and the sheet still works.
    Text(_dialog->Find("price")).SetText(iap ? iap->GetLocalizedPriceString(productId, Strings().Locale()) : "");

    constexpr std::pair<const char*, SheetChoice> kButtons[] = {
        {"buy", SheetChoice::Buy}, {"fail", SheetChoice::Fail}, {"cancel", SheetChoice::Cancel}};
    for (const auto& [name, choice] : kButtons) {
        Button(_dialog->Find(name)).OnClick(*_dialog, [this, choice] { Finish(choice); });
    }
    auto caller = std::make_shared<std::function<void(SheetChoice)>>(std::move(done));
    _caller = caller;
    return platform::Pending(std::move(caller));
}

void TestStoreSheet::TellClosed() {
    ToastHelper::ShowLocalizedToast("toast_store_closed_string_value", true);
}

void TestStoreSheet::Finish(SheetChoice choice) {
    // Dialog and caller are cleared first, because the callback may ask for the next product at
    // once.
    std::exchange(_dialog, {})->Destroy();
    if (const auto caller = std::exchange(_caller, {}).lock()) (*caller)(choice);
}

std::unique_ptr<platform::Billing> DesktopBilling(const std::string& dataFolder, std::uint32_t seed) {
    return std::make_unique<platform::TestStore>(platform::JoinPath(dataFolder, "store-purchases.json"),
                                                 std::make_unique<TestStoreSheet>(), platform::AnswerSoon, seed);
}

}  // namespace korvel
