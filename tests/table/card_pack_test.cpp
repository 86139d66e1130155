// The card packs' pictures: their names, and the loader on a catalogue that can fail.
#include <set>

#include <gmock/gmock.h>

#include "support/bare_engine.h"
#include "table/cards/card_assets.h"
#include "table/cards/card_pack_asset_loader.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CardAssets, EachSuitsPicturesBeginWithItsAce) {
    // The ace, two and king of spades, the aces of diamonds and hearts, the king of clubs, the black and the red joker.
    const std::pair<int, int> cases[] = {{25, 0}, {13, 1}, {24, 12}, {38, 13}, {12, 26}, {50, 51}, {52, 53}, {53, 52}};
    // Ids count 13 to a suit from the two up to the ace, in the order hearts, spades, diamonds,
    // clubs; pictures start with the ace, and with spades. So the king of clubs, 39 + 11 = 50, is
    // picture 39 + 12 = 51, and the two jokers change places.
    for (const auto& [id, number] : cases) {
        EXPECT_EQ(FaceKeyOf(CardValue::FromId(id)), "card_list_" + std::to_string(number));
    }
}

// Sprites' names and failure messages go into the one list `answers`, so a test checks their order
// too.
class CardPacks : public testing::Test, protected BareEngine {
protected:
    Task<Atlas> Read(std::string address) {
        loads.push_back(address);
        // The wait keeps a pack unread for a frame, so that several requests can meet while it
        // loads. Whether it is broken is decided only after that.
        co_await NextFrame();
        co_return broken.contains(address) ? Atlas() : Atlas{Sprite(address + "/a"), Sprite(address + "/b")};
    }

    void Ask(int pack, const char* key) {
        loader.GetSprite(
            pack, key, [this](const Sprite& sprite) { answers.push_back(sprite.Name()); },
            [this](const std::string& message) { answers.push_back(message); });
    }

    std::set<std::string> broken;
    std::vector<std::string> loads, answers;
    CardPackAssetLoader loader{
        [this] [[clang::coro_wrapper]] (std::string address) { return Read(std::move(address)); }};
};

TEST_F(CardPacks, APackIsReadOnceAndThenServedFromMemory) {
    for (const char* key : {"b", "lacking", "a"}) Ask(3, key);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.1s);
    // Emptied here, so that the next check sees only the later answers.
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("pack3/b", "", "pack3/a"));

    for (const char* key : {"a", "lacking"}) Ask(3, key);
    // No frame has run since the requests: a pack in memory answers at once. A lacking sprite now
    // gives a message, where it gave an empty answer during loading.
    EXPECT_THAT(answers, ElementsAre("pack3/a", "Sprite \"lacking\" not found in pack3."));
    EXPECT_THAT(loads, ElementsAre("pack3"));
}

TEST_F(CardPacks, ABrokenPackIsServedFromTheFirstOrFailsUntilThatCanBeRead) {
    const std::string failure = "Failed to load Sprite atlas \"pack7\" (status=Failed)";
    ExpectError(failure);
    broken = {"pack1", "pack7"};
    Ask(7, "a");
    RunFor(0.1s);
    // With pack1 readable again, the next request for pack7 must try it anew rather than remember
    // the failure.
    broken.erase("pack1");
    Ask(7, "a");
    RunFor(0.1s);
    Ask(7, "b");
    EXPECT_THAT(answers, ElementsAre(failure, "pack1/a", "pack1/b"));
}

TEST_F(CardPacks, AReceiverThatFailsDoesNotHoldUpTheOthers) {
    ExpectError("Failed to create sprite");
    loader.GetSprite(
        1, "a", [](const Sprite&) { throw std::runtime_error("no room"); },
        [this](const std::string& message) { answers.push_back(message); });
    Ask(1, "b");
    RunFor(0.1s);
    // The exception's text reaches the failing receiver's own error callback, and the second
    // request for the same pack is still answered.
    EXPECT_THAT(answers, ElementsAre("Failed to create sprite \"a\" from atlas: no room", "pack1/b"));
}

}  // namespace
}  // namespace korvel
