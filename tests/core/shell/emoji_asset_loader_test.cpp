/*
 * Checks that the emoji loader looks up its sheet's location in a catalogue, registers the font as
 * a fallback and retries a failed download. The location may be the name of an installed font or a
 * web address, whose answers come from the fake HTTP responder. Errors a test provokes are
 * announced with ExpectError beforehand.
 */
#include "core/shell/emoji_asset_loader.h"

#include <gmock/gmock.h>

#include "engine/fonts.h"
#include "platform/files.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr auto kSheet = "Noto Color Emoji";

class EmojiLoader : public testing::Test, public BareEngine {
protected:
    Ref<EmojiAssetLoader> LoadFrom(std::string location) {
        return Root()->Attach<EmojiAssetLoader>(AssetCatalogue{{EmojiAssetLoader::EmojiAssetAddress, location}});
    }

    int requests = 0;
};

TEST_F(EmojiLoader, RegistersAnInstalledSheetAtWakeAndOnlyOnce) {
    ExpectError("not found in the catalogue");
    Root()->Attach<EmojiAssetLoader>(AssetCatalogue{});
    EXPECT_FALSE(Fonts::IsFallback(kSheet));

    const auto first = LoadFrom(kSheet);
    EXPECT_TRUE(Fonts::IsFallback(kSheet));
    LoadFrom(kSheet);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("already registered")).Times(1));

    // Unloading the first loader removes the fallback, even though a second one asked for the same
    // sheet.
    first->UnloadEmojiSpriteAsset();
    EXPECT_FALSE(Fonts::IsFallback(kSheet));
}

TEST_F(EmojiLoader, RetriesADownloadUntilItBringsAFont) {
    // The third answer succeeds as a request but holds no font, so it must be retried like the two
    // 503s.
    const platform::HttpResponse answers[] = {
        {503}, {503}, {200, "no font"}, {200, platform::ReadFile("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")}};
    // The index stops at 3, so any request after the fourth would get the font again, while the
    // count would still show it.
    Fakes().http.responder = [&](const auto&) { return answers[std::min(requests++, 3)]; };
    ExpectError("Status: 503");
    ExpectError("is null at address");
    LoadFrom("http://localhost/emoji.ttf");
    RunFor(5s);
    EXPECT_FALSE(Fonts::IsFallback(kSheet));
    RunFor(6s);
    EXPECT_TRUE(Fonts::IsFallback(kSheet));
    EXPECT_EQ(requests, 4);
    // Attempts are counted from 0, so the fourth request is attempt 3.
    EXPECT_THAT(LogLines(), Contains(HasSubstr("successfully (attempt 3)")));
}

TEST_F(EmojiLoader, GivesUpAfterSixteenAttempts) {
    Fakes().http.responder = [&](const auto&) { return ++requests, platform::HttpResponse{404}; };
    for (const auto* error : {"Status: 404", "All retry attempts failed", "failed to load!"}) ExpectError(error);
    LoadFrom("http://localhost/emoji.ttf");
    RunFor(45s);
    EXPECT_EQ(requests, 16);
}

}  // namespace
}  // namespace korvel
