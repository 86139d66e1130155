/*
 * Checks the downloading and disk cache of remote images against a scripted server. A request runs
 * as a coroutine that leaves the picture's width in a shared slot, and the tests run the engine
 * until that slot is filled; widths tell one picture from another. Restarting the engine keeps the
 * cached files but begins a new list of requests, which shows what came from disk.
 */
#include <fmt/core.h>

#include "core/images/remote_sprite_provider.h"
#include "core/images/stable_hash.h"
#include "support/downloads.h"

namespace korvel {
namespace {

using namespace testing;
using namespace RemoteSpriteProvider;

const ImageRequestData kGold{"gold", "https://cdn.example/gold.png", 1};
const ImageRequestData kSilver{"silver", "https://cdn.example/silver.png", 1};

class RemoteImages : public Downloads {
protected:
    using Width = std::shared_ptr<std::optional<float>>;

    // The width of the picture once it is there, 0 for no picture.
    Width Ask(ImageRequestData image, CancellationToken token = {}) {
        const auto width = std::make_shared<std::optional<float>>();
        engine->Root()->Run(Measure(GetSpriteAsync(std::move(image), {}, std::move(token)), width));
        return width;
    }

    float Await(const Width& width) {
        // The limit has to exceed the 630 seconds or so of engine time that a download takes to
        // use up its attempts.
        engine->RunUntil([&] { return width->has_value(); }, 700s);
        return **width;
    }

    float Get(ImageRequestData image) { return Await(Ask(std::move(image))); }

    std::vector<std::string> Files() const { return platform::ListFiles(PathOf("img_cache")); }

private:
    // Takes both arguments by value, so they live in the coroutine's frame after Ask has returned.
    static Task<> Measure(Task<Sprite> loading, Width width) {
        const Sprite sprite = co_await std::move(loading);
        *width = sprite ? sprite.Size().width : 0;
    }
};

TEST_F(RemoteImages, AreDownloadedOneAtATimeAndOnceForAllCallersAndRuns) {
    // The third request shares gold's id and joins its download, so its own address and version
    // play no part. Silver waits until gold is done.
    const auto first = Ask(kGold), other = Ask(kSilver), joined = Ask({kGold.id, "https://elsewhere.example", 2});
    EXPECT_THAT(Requested(), ElementsAre(kGold.url));
    for (const auto& caller : {first, other, joined}) EXPECT_EQ(Await(caller), 1);
    EXPECT_THAT(Requested(), ElementsAre(kGold.url, kSilver.url));

    Restart();
    answer = Picture(2);
    // A cached file serves requests up to its own version: version 1 is on disk, so version 2
    // needs a download.
    const ImageRequestData newer{kGold.id, kGold.url, 2};
    EXPECT_TRUE(IsCachedAndAccessible(kGold));
    EXPECT_FALSE(IsCachedAndAccessible(newer));
    EXPECT_EQ(Get(kGold), 1);
    EXPECT_EQ(Get(newer), 2);
    EXPECT_THAT(Requested(), SizeIs(1));
}

TEST_F(RemoteImages, FileNamesStayInTheFolderAndTheSameForEver) {
    const std::string url = "https://cdn.example/gold.png";
    // The hash is part of the file name, without its sign, so a different value would no longer
    // lead to files cached earlier.
    ASSERT_EQ(StableHash(url), -921091178);
    // Each dot, slash and space becomes an underscore, which turns "../a b" into "___a_b" and
    // keeps the file inside the cache folder.
    Get({"../a b", url, 1});
    Get({"photo", "https://cdn.example/a.JPEG?size=2", 1});
    Get({"plain", "https://cdn.example/a", 1});
    EXPECT_THAT(Files(), ElementsAre("___a_b_921091178.png", "index.json", MatchesRegex("photo_[0-9]+\\.jpeg"),
                                     MatchesRegex("plain_[0-9]+\\.img")));
}

TEST_F(RemoteImages, AnOlderVersionServesOnceEveryAttemptHasFailed) {
    Get(kGold);
    engine->ExpectError("Download failed id=gold");
    // The status reports success, but a body that is no picture still counts as a failed attempt.
    answer = {.status = 200, .body = "<html>Sign in to this network</html>"};
    const Seconds start = Time::Now();
    EXPECT_EQ(Get({kGold.id, kGold.url, 2}), 1);
    // One request for the first version, then 21 failed attempts at the second.
    EXPECT_THAT(Requested(), SizeIs(1 + 21));
    EXPECT_NEAR((Time::Now() - start).count(), 630, 3);
    EXPECT_TRUE(IsCachedAndAccessible(kGold));
}

TEST_F(RemoteImages, ADamagedFileOrIndexIsDownloadedAgain) {
    Get(kGold);
    // The list is sorted, so the gold file comes before index.json.
    const std::string file = PathOf("img_cache/" + Files().front());
    for (const char* content : {"", "no picture"}) {
        platform::WriteFile(file, content);
        // The file is read again on each request, which is how the damage is noticed within one
        // run.
        EXPECT_EQ(Get(kGold), 1);
    }
    EXPECT_THAT(Requested(), SizeIs(3));

    platform::WriteFile(PathOf("img_cache/index.json"), "{\"list\":[");
    Restart();
    engine->ExpectError("[RemoteSpriteProvider]");
    EXPECT_FALSE(IsCachedAndAccessible(kGold));
    EXPECT_EQ(Get(kGold), 1);
}

TEST_F(RemoteImages, ABlankAddressHoldsUpNoOtherImage) {
    std::vector<std::string> progress;
    PreloadSprites({{"", "", 0}, {"blank", " ", 0}, kGold}, [&](int done, int total, const std::string& id) {
        progress.push_back(fmt::format("{}/{} {}", done, total, id));
    });
    // Half a second is enough only if blank addresses are given up at once, without the long round
    // of retries.
    engine->RunFor(0.5s);
    EXPECT_THAT(progress, ElementsAre("1/3 ", "2/3 blank", "3/3 gold"));
    EXPECT_THAT(Requested(), ElementsAre(kGold.url));
}

TEST_F(RemoteImages, OneCallerWhoCancelsAbortsTheDownloadForAll) {
    const CancellationToken token;
    const auto impatient = Ask(kGold, token), patient = Ask(kGold), next = Ask(kSilver);
    token.Cancel();
    // Both callers for gold get no picture, and the queue then moves on to silver.
    EXPECT_THAT((std::array{Await(impatient), Await(patient), Await(next)}), ElementsAre(0, 0, 1));
    EXPECT_FALSE(IsCachedAndAccessible(kGold));
}

TEST_F(RemoteImages, WhatLayUnusedForThirtyDaysIsDeletedAtTheStart) {
    const auto restartOnDay = [this](int day) {
        Restart();
        // Set after the restart but before the provider is first used, since it clears out old
        // files as it starts.
        Time::SetUnix(std::chrono::days(day));
    };
    restartOnDay(0);
    Get(kGold);
    Get(kSilver);
    restartOnDay(30);
    Get(kGold);
    // Two pictures and the index: silver, unused for exactly 30 days, is still kept.
    EXPECT_THAT(Files(), SizeIs(3));

    restartOnDay(31);
    InitializeProvider();
    // Silver has now lain for 31 days, while gold was used the day before.
    EXPECT_THAT(Files(), ElementsAre(StartsWith("gold_"), "index.json"));
    EXPECT_FALSE(IsCachedAndAccessible(kSilver));
}

}  // namespace
}  // namespace korvel
