/*
 * Finds the emoji font through the catalogue when the component wakes and registers it as a
 * fallback font. A web address is downloaded and installed; any other location is taken as the
 * family name of an installed font. Load makes one attempt, then hands over to the retry loop, and
 * both go through LoadEmojiSpriteAssetAsync. The registered family is kept so that it can be
 * removed later.
 */
#include "core/shell/emoji_asset_loader.h"

#include "engine/download.h"
#include "engine/fonts.h"
#include "platform/log.h"
#include "platform/url.h"

namespace korvel {
namespace {

// These come on top of the first attempt, so a font that never loads costs 16 attempts and 15
// waits of 2 s, 30 s besides the downloads themselves.
constexpr int kMaxRetries = 15;
constexpr Seconds kRetryDelay = 2s, kDownloadTimeOut = 60s;

}  // namespace

void EmojiAssetLoader::Awake() {
    // The lookup adds an empty entry for an unknown address, so a missing entry and an empty one
    // both end in the error below.
    const std::string& location = _catalogue[EmojiAssetAddress];
    if (location.empty()) return Log::Error("❌ [Emoji_Loader] {} was not found in the catalogue.", EmojiAssetAddress);
    Run(Load(location));
}

// The location is taken by value, here and in the coroutines it awaits, so each has its own copy
// across suspensions.
Task<> EmojiAssetLoader::Load(std::string location) {
    if (co_await LoadEmojiSpriteAssetAsync(location)) co_return;
    if (co_await TryDownloadWithRetries(location, kMaxRetries)) co_return;
    Log::Error("❌ [Emoji_Loader] Emoji asset failed to load!");
}

Task<bool> EmojiAssetLoader::LoadEmojiSpriteAssetAsync(std::string location) {
    Log::Info("[Emoji_Loader] Loading the emoji asset at {}", EmojiAssetAddress);
    std::string family;
    if (platform::IsWebUrl(location)) {
        const auto response = co_await Download({.url = location, .timeOut = kDownloadTimeOut});
        if (!response.Ok()) {
            Log::Error("❌ [Emoji_Loader] Emoji asset failed to load after download. Status: {}", response.status);
            co_return false;
        }
        family = Fonts::Install(response.body);
    } else if (Fonts::IsInstalled(location)) {
        // Nothing is awaited on this path, which lets an installed font be registered during the
        // wake.
        family = location;
    }

    // Covers a family that is not installed as well as an Install that yields no name. Either
    // counts as a failed attempt and is retried.
    if (family.empty()) {
        Log::Error("❌ [Emoji_Loader] Emoji asset is null at address: {}", EmojiAssetAddress);
        co_return false;
    }
    Register(family);
    co_return true;
}

Task<bool> EmojiAssetLoader::TryDownloadWithRetries(std::string location, int maxRetries) {
    for (int attempt = 1; attempt <= maxRetries; ++attempt) {
        // Waits first, because Load has only just failed.
        co_await Wait(kRetryDelay);
        if (co_await LoadEmojiSpriteAssetAsync(location)) {
            Log::Info("✅ [Emoji_Loader] Dependencies downloaded successfully (attempt {}).", attempt);
            co_return true;
        }
        Log::Warning("⚠️ [Emoji_Loader] Attempt {}/{} failed.", attempt, maxRetries);
    }
    Log::Error("❌ [Emoji_Loader] All retry attempts failed for emoji download.");
    co_return false;
}

void EmojiAssetLoader::Register(const std::string& family) {
    // Set even when the family is already a fallback, so UnloadEmojiSpriteAsset removes it in that
    // case too.
    loadedEmojiAsset = family;
    if (Fonts::IsFallback(family)) {
        return Log::Info("ℹ️ [Emoji_Loader] Emoji asset {} already registered as fallback.", family);
    }
    Fonts::AddFallback(family);
    Log::Info("✅ [Emoji_Loader] Emoji asset loaded and registered: {}", family);
}

void EmojiAssetLoader::UnloadEmojiSpriteAsset() {
    if (loadedEmojiAsset.empty()) return;
    // Clears the name in the same step, so a second unload stops at the check above.
    Fonts::RemoveFallback(std::exchange(loadedEmojiAsset, {}));
    Log::Info("[Emoji_Loader] The emoji asset was unloaded.");
}

}  // namespace korvel
