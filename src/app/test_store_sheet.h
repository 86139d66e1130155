// The desktop's stand-in for the phone store's payment sheet: a dialog, labelled as a test, that sells or does not.
#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"
#include "platform/test_store.h"

namespace korvel {

class TestStoreSheet final : public platform::StoreSheet {
public:
    platform::Pending Ask(const std::string& productId, std::function<void(platform::SheetChoice)> done) override;
    void TellClosed() override;

private:
    void Finish(platform::SheetChoice choice);

    Ref<Node> _dialog;
    std::weak_ptr<std::function<void(platform::SheetChoice)>> _caller;
};

// The store of a desktop: this sheet, and the purchases kept in the data folder.
std::unique_ptr<platform::Billing> DesktopBilling(const std::string& dataFolder, std::uint32_t seed);

}  // namespace korvel
