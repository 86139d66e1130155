/*
 * Plays a store's billing against a file of purchases and reports each outcome later through the
 * bound callbacks. Purchase asks the sheet, writes the file and then answers; Consume takes the
 * purchase out of the file only when its answer falls due. The file is read again at each step
 * instead of being cached, so it alone says what is owned. Bind has to come before an answer can
 * be heard, and Initialize has to succeed before Purchase or Consume does its work.
 */
#include "platform/test_store.h"

#include <QByteArray>
#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/local_files.h"
#include "platform/log.h"

namespace korvel::platform {

// Looks at the form only: the length, and whether it decodes as Base64. Without the abort option
// Qt would skip characters outside the alphabet and accept the rest.
bool IsBillingKey(const std::string& publicKey) {
    constexpr std::size_t kKeyLength = 216;
    if (publicKey.size() != kKeyLength) return false;
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(publicKey), QByteArray::AbortOnBase64DecodingErrors);
    return static_cast<bool>(decoded);
}

TestStore::TestStore(std::string file, std::unique_ptr<StoreSheet> sheet, Later later, std::uint32_t seed)
    : _file(std::move(file)), _sheet(std::move(sheet)), _later(std::move(later)), _seed(seed) {}

void TestStore::Bind(std::shared_ptr<const BillingCallbacks> callbacks) {
    // Kept as a weak pointer, so the caller must hold the callbacks for as long as it wants
    // answers.
    _callbacks = callbacks;
}

void TestStore::Initialize(const std::string& publicKey) {
    // The key is tested first, so a bad one leaves the file untouched. Read is called for its
    // effect too: a damaged file closes the store here, and _isClosed then picks the reason given
    // below.
    _isReady = IsBillingKey(publicKey) && Read();
    if (_isReady) return Answer([](const BillingCallbacks& call) { call.supported(); });
    const char* reason = _isClosed ? "The store's file of purchases is damaged" : "The store's key is not valid";
    Answer([reason](const BillingCallbacks& call) { call.notSupported(reason); });
}

void TestStore::Purchase(const std::string& productId, const std::string& developerPayload) {
    const auto fail = [this](std::string error) {
        Answer([error = std::move(error)](const BillingCallbacks& call) { call.purchaseFailed(error); });
    };
    const auto kept = _isReady ? Read() : std::nullopt;
    if (!kept) return fail("Billing is not set up");
    // One unconsumed purchase per product. One whose consumption is still unanswered counts as
    // owned, since it is in the file until then.
    if (std::ranges::any_of(kept->purchases, [&](const StorePurchase& p) { return p.productId == productId; })) {
        return fail("Item already owned");
    }
    if (_isAsking) return fail("Another purchase is open");
    // Set before Ask, so that a sheet which answers at once does not have its reset overwritten.
    _isAsking = true;
    _asking = _sheet->Ask(productId, [this, productId, developerPayload, fail](SheetChoice choice) {
        _isAsking = false;
        if (choice == SheetChoice::Cancel) return fail("Cancelled by the user");
        if (choice == SheetChoice::Fail) return fail("The payment failed");
        // Read anew, because the sheet may stay open for long: writing back the earlier copy would
        // undo a consumption answered meanwhile.
        auto kept = Read();
        if (!kept) return fail("Billing is not set up");
        // The token takes the count before the increment, and the file keeps the one after it: the
        // first purchase uses 0 and stores 1. Consuming does not lower the count.
        const StorePurchase purchase{.productId = productId,
                                     .token = NewToken(kept->issued++),
                                     .developerPayload = payloadOverride.value_or(developerPayload)};
        kept->purchases.push_back(purchase);
        // Written before the answer, so that quitting now leaves it for the next start; a store that cannot keep it
        // does not take the payment.
        if (!Write(*kept)) return fail("The purchase could not be kept");
        Answer([purchase](const BillingCallbacks& call) { call.purchaseSucceeded(purchase); });
    });
}

void TestStore::Consume(const std::string& productId) {
    const std::vector<StorePurchase> purchases =
        _isReady ? Read().value_or(Kept{}).purchases : std::vector<StorePurchase>{};
    const auto found = std::ranges::find_if(purchases, [&](const StorePurchase& p) {
        // Passes over a purchase already on its way out, so that two calls in a row cannot both
        // succeed for one token.
        return p.productId == productId && !_beingConsumed.contains(p.token);
    });
    if (found == purchases.end()) {
        return Answer([](const BillingCallbacks& call) { call.consumeFailed("Nothing of that product to consume"); });
    }
    // Counts only consumptions that found a purchase. With 2, the next two of them fail and the
    // third goes through; the file stays as it was.
    if (failingConsumptions > 0) {
        --failingConsumptions;
        return Answer([](const BillingCallbacks& call) { call.consumeFailed("The store could not consume it"); });
    }
    // A copy, as the list that `found` points into is gone when the answer runs.
    const StorePurchase purchase = *found;
    _beingConsumed.insert(purchase.token);
    Answer([this, purchase](const BillingCallbacks& call) {
        // Released before the outcome is known, so that a purchase whose removal fails can be
        // consumed again.
        _beingConsumed.erase(purchase.token);
        auto now = Read();
        // Matched by token in a fresh copy, which keeps purchases made since the call.
        if (now) std::erase_if(now->purchases, [&](const StorePurchase& p) { return p.token == purchase.token; });
        if (!now || !Write(*now)) return call.consumeFailed("The store could not consume it");
        call.consumeSucceeded(purchase);
    });
}

void TestStore::QueryPurchases() {
    std::vector<StorePurchase> listed = Read().value_or(Kept{}).purchases;
    // The list is fixed now, not when the answer arrives. Once the store is closed it is empty
    // rather than an error.
    std::erase_if(listed, [this](const StorePurchase& p) { return _beingConsumed.contains(p.token); });
    Answer([listed = std::move(listed)](const BillingCallbacks& call) { call.purchasesListed(listed); });
}

void TestStore::Unbind() {
    _isReady = false;
    _asking.Abort();
    _isAsking = false;
    _answers.clear();
    // The answers that would have released these tokens are dropped above, so without this their
    // purchases, still in the file, would stay hidden from QueryPurchases and Consume.
    _beingConsumed.clear();
}

std::vector<StorePurchase> TestStore::Unconsumed() {
    return Read().value_or(Kept{}).purchases;
}

std::optional<TestStore::Kept> TestStore::Read() {
    if (_isClosed) return std::nullopt;
    try {
        // A folder in the file's place does not count as a missing file, which would pass for a
        // store with no purchases.
        if (!FileExists(_file) && !FolderExists(_file)) return Kept{};
        return FromJson<Kept>(ReadFile(_file, LocalFile::StorePurchases));
    } catch (const std::exception& error) {
        Close(error.what());
        return std::nullopt;
    }
}

bool TestStore::Write(const Kept& kept) const {
    try {
        WriteFile(_file, ToJson(kept), LocalFile::StorePurchases, FileAccess::OwnerOnly);
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

// The purchases in the file are the player's, so it is moved aside rather than overwritten, and the store sells nothing
// more in this run: a new file in its place would hide them.
void TestStore::Close(const std::string& reason) {
    // Nothing sets this back, not even Unbind or a new Initialize. Read returns early from now on,
    // so the sheet is told once.
    _isClosed = true;
    _isReady = false;
    try {
        const std::string aside = SetAside(_file);
        Log::Warning("{} is damaged and was set aside as {}: {}", _file, aside, reason);
    } catch (const FileError& error) {
        Log::Error("{} is damaged: {}; {}", _file, reason, error.what());
    }
    _sheet->TellClosed();
}

// The callbacks are looked up when the answer falls due, so that one who has gone meanwhile hears nothing.
void TestStore::Answer(std::function<void(const BillingCallbacks&)> call) {
    const int id = _nextAnswer++;
    // The entry is added after _later returns, so _later must not run the function at once: the
    // erase would come too early and the entry would stay.
    _answers.emplace(id, _later([this, id, call = std::move(call)] {
                         if (const auto callbacks = _callbacks.lock()) call(*callbacks);
                         _answers.erase(id);
                     }));
}

std::string TestStore::NewToken(int issued) const {
    // Depends on the seed and the count alone, so the same pair gives the same token again; the
    // count kept in the file is what sets tokens apart.
    std::seed_seq seed{_seed, static_cast<std::uint32_t>(issued), 0x5eedu};
    std::mt19937 random(seed);
    return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

}  // namespace korvel::platform
