// The reader of the local files, on a record of each shape, and the desktop store on a file of its purchases.

#include "platform/files.h"

#include <filesystem>

#include <fmt/core.h>
#include <unistd.h>

#include "core/data/catalogue.h"
#include "core/data/owned_items.h"
#include "core/data/player_profile.h"
#include "core/data/setting_records.h"
#include "core/data/shop_catalogue.h"
#include "platform/object_graph.h"
#include "platform/test_store.h"
#include "target.h"

namespace korvel::fuzz {
namespace {

using namespace platform;

// An input that the reader refuses with ObjectGraphError ends the check quietly, while any other
// exception escapes to the fuzzer. The comparison is between two written texts, not with the
// input, since the input may spell the same record in another way.
template <class Record>
void ReadAs(std::string_view input) {
    Record record{};
    try {
        record = FromObjectGraph<Record>(input);
    } catch (const ObjectGraphError&) {
        return;
    }
    const std::string written = ToObjectGraph(record);
    Require(ToObjectGraph(FromObjectGraph<Record>(written)) == written, "what was read can be saved and read again");
}

// Seeds and checks come from one list of types, so a record added to the list gets both: its empty
// form as a seed, and every input read as that record, in the order listed.
template <class... Records>
struct Shapes {
    static std::vector<std::string> Empty() { return {ToObjectGraph(Records{})...}; }
    static void Read(std::string_view input) { (ReadAs<Records>(input), ...); }
};

using Files =
    Shapes<AvatarData, CoinShopData, OtherStaticData, PlayerAvatars, PlayerEmojiPacks, PlayerProfile, std::string>;

// A sheet on which nobody ever chooses: the function given to Ask is dropped uncalled.
struct SilentSheet : StoreSheet {
    Pending Ask(const std::string&, std::function<void(SheetChoice)>) override { return {}; }
    void TellClosed() override {}
};

// Nothing that the store meets in its file escapes it, and a file that it cannot read is kept whole.
void FeedStore(std::string_view input) {
    // The process id keeps fuzzers that run side by side out of each other's folder.
    static const std::string folder =
        JoinPath(std::filesystem::temp_directory_path().string(), fmt::format("fuzz-store-{}", getpid()));
    // Clears what the last input left, including a ".damaged" copy, which the check at the end
    // would otherwise read as this input's.
    RemoveFolder(folder);
    const std::string file = JoinPath(folder, "store-purchases.json");
    WriteFile(file, input);
    // Declared before the store, whose scheduling function refers to it, so that it outlives the
    // store.
    std::vector<std::shared_ptr<std::function<void()>>> due;
    TestStore store(
        file, std::make_unique<SilentSheet>(),
        [&](std::function<void()> answer) {
            // Answers are queued here instead of being run at once, so none runs inside the
            // store's call that asked for it.
            due.push_back(std::make_shared<std::function<void()>>(std::move(answer)));
            return Pending(due.back());
        },
        1);
    const auto ignore = [](const auto&...) {};
    const auto callbacks = std::make_shared<BillingCallbacks>(BillingCallbacks{.supported = ignore,
                                                                               .notSupported = ignore,
                                                                               .purchaseSucceeded = ignore,
                                                                               .purchaseFailed = ignore,
                                                                               .consumeSucceeded = ignore,
                                                                               .consumeFailed = ignore,
                                                                               .purchasesListed = ignore});
    store.Bind(callbacks);
    store.Initialize(std::string(216, 'A'));
    store.QueryPurchases();
    store.Consume("coins_1000");
    while (!due.empty()) {
        // The exchange empties the queue before the answers run. An answer may queue another,
        // which then lands in the fresh vector and not in the one being walked; the outer loop
        // goes round until nothing new is queued.
        for (const auto& answer : std::exchange(due, {})) (*answer)();
    }
    Require(FileExists(file) || ReadFile(file + ".damaged") == input, "a file that the store cannot read is kept");
}

}  // namespace

std::vector<std::string> Seeds() {
    auto seeds = Files::Empty();
    seeds.push_back(R"({"purchases":[{"productId":"coins_1000","token":"a1","developerPayload":"p"}],"issued":1})");
    // The path is relative, so these seeds depend on the directory from which the program is
    // started.
    for (const auto& name : ListFiles("tests/data")) seeds.push_back(ReadFile(JoinPath("tests/data", name)));
    return seeds;
}

void Feed(std::string_view input) {
    Files::Read(input);
    FeedStore(input);
}

}  // namespace korvel::fuzz
