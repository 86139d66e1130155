// The desktop's stand-in for the phone store's billing: a sheet in the window sells, and what is bought stays in a
// file of the data folder until it is consumed, as the store keeps it on a phone.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/billing.h"
#include "platform/pending.h"

namespace korvel::platform {

enum class SheetChoice { Buy, Cancel, Fail };

// What the player answers to the store's own sheet, and what the store tells the player.
class StoreSheet {
public:
    virtual ~StoreSheet() = default;
    virtual Pending Ask(const std::string& productId, std::function<void(SheetChoice)> done) = 0;
    // The file of purchases was found damaged and set aside: the store sells nothing until the next start.
    virtual void TellClosed() = 0;
};

class TestStore final : public Billing {
public:
    // Delivers an answer later, on the main thread: AnswerSoon in a window, virtual time in a test.
    using Later = std::function<Pending(std::function<void()>)>;

    TestStore(std::string file, std::unique_ptr<StoreSheet> sheet, Later later, std::uint32_t seed);

    void Bind(std::shared_ptr<const BillingCallbacks> callbacks) override;
    void Initialize(const std::string& publicKey) override;
    void Purchase(const std::string& productId, const std::string& developerPayload) override;
    void Consume(const std::string& productId) override;
    void QueryPurchases() override;
    void Unbind() override;

    // What the file holds, oldest first.
    std::vector<StorePurchase> Unconsumed();

    // For tests: a payload that the store hands back in place of the one it was given, and consumptions that fail.
    std::optional<std::string> payloadOverride;
    int failingConsumptions = 0;

private:
    struct Kept {
        std::vector<StorePurchase> purchases;
        int issued = 0;
        KORVEL_FIELDS(purchases, issued)
    };

    // None once the file was found damaged: the store is closed for the run, and the file set aside.
    std::optional<Kept> Read();
    // Whether the file took it; a failure closes nothing, the next purchase may find room.
    bool Write(const Kept& kept) const;
    void Close(const std::string& reason);
    void Answer(std::function<void(const BillingCallbacks&)> call);
    std::string NewToken(int issued) const;

    std::string _file;
    std::unique_ptr<StoreSheet> _sheet;
    Later _later;
    std::uint32_t _seed;
    std::weak_ptr<const BillingCallbacks> _callbacks;
    bool _isReady = false, _isAsking = false, _isClosed = false;
    std::set<std::string> _beingConsumed;  // tokens
    Pending _asking;
    std::map<int, Pending> _answers;
    int _nextAnswer = 0;
};

}  // namespace korvel::platform
