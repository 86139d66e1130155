/*
 * Loads a pack's atlas at the first request for it and keeps the sprites by short name. Requests
 * that come during the load wait in PendingRequests and are answered in order when LoadPack has
 * the atlas; later ones are answered inside GetSprite. An empty SpriteByKey is what marks a pack
 * as not loaded.
 */
#include "table/cards/card_pack_asset_loader.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "table/cards/card_assets.h"

namespace korvel {
namespace {

constexpr int kFallbackPack = 1;

std::string AddressOf(int packNumber) {
    return fmt::format("pack{}", packNumber);
}

}  // namespace

Task<Atlas> CardPackAssetLoader::LoadShippedPack(std::string address) {
    Atlas atlas = co_await LoadAtlasAsync("cards/" + address);
    // The shared faces are not added to an empty pack: they would make the atlas look loaded and
    // keep LoadPack from its fallback.
    if (atlas.empty()) co_return atlas;
    const Atlas faces = co_await LoadAtlasAsync(kCardFacesFolder);
    atlas.insert(atlas.end(), faces.begin(), faces.end());
    co_return atlas;
}

void CardPackAssetLoader::GetSprite(int packNumber, std::string spriteKey, SpriteCallback onComplete,
                                    ErrorCallback onError) {
    PackCache& pack = _packs[packNumber];
    if (pack.SpriteByKey.empty()) {
        pack.PendingRequests.push_back({std::move(spriteKey), std::move(onComplete), std::move(onError)});
        // Only the first waiting request starts a load. It is queued beforehand, so that LoadPack
        // finds it however soon the atlas comes.
        if (pack.PendingRequests.size() == 1) Run(LoadPack(packNumber));
        return;
    }

    if (const auto found = pack.SpriteByKey.find(spriteKey); found != pack.SpriteByKey.end()) {
        return onComplete(found->second);
    }
    const std::string message = fmt::format("Sprite \"{}\" not found in pack{}.", spriteKey, packNumber);
    Log::Warning("[CardPackAssetLoader] {}", message);
    onError(message);
}

Task<> CardPackAssetLoader::LoadPack(int packNumber) {
    std::string loadError;
    Atlas spritesList = co_await _catalogue(AddressOf(packNumber));
    if (spritesList.empty()) {
        loadError = fmt::format("Failed to load Sprite atlas \"{}\" (status=Failed)", AddressOf(packNumber));
        Log::Error("[CardPackAssetLoader] {}", loadError);
        // These sprites are filed under the number that was asked for, so once the fallback has
        // loaded, that pack is not tried again.
        if (packNumber != kFallbackPack) spritesList = co_await _catalogue(AddressOf(kFallbackPack));
    }

    PackCache& pack = _packs[packNumber];
    // The list is emptied before a callback runs. One that asks again after a failure then starts
    // a new load instead of changing the list being walked.
    const auto requests = std::exchange(pack.PendingRequests, {});
    if (spritesList.empty()) {
        for (const auto& request : requests) request.OnError(loadError);
        co_return;
    }

    // Of two equal names emplace keeps the first, so a pack's own picture wins over a shared face.
    for (const Sprite& sprite : spritesList) pack.SpriteByKey.emplace(sprite.ShortName(), sprite);
    for (const auto& request : requests) {
        // A name that the atlas lacks comes as no picture, so that the table still starts.
        const auto found = pack.SpriteByKey.find(request.SpriteName);
        try {
            request.OnSuccess(found == pack.SpriteByKey.end() ? Sprite() : found->second);
        } catch (const std::exception& error) {
            const std::string message =
                fmt::format("Failed to create sprite \"{}\" from atlas: {}", request.SpriteName, error.what());
            Log::Error("[CardPackAssetLoader] {}", message);
            request.OnError(message);
        }
    }
}

}  // namespace korvel
