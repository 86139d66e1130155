// Gives every text its emoji. The sheet is a colour font: without it, some emoji come out monochrome.
#pragma once

#include <map>
#include <string>

#include "engine/component.h"

namespace korvel {

// By address, where an asset lies: an installed font's family, or the web address of a font file.
using AssetCatalogue = std::map<std::string, std::string>;

// An installed sheet is registered at wake, so attach the loader before any text is made. Failures are only logged.
class EmojiAssetLoader final : public Component {
public:
    static constexpr auto EmojiAssetAddress = "Assets/Chat Emoji Assets/emoji_sprite_asset.asset";

    explicit EmojiAssetLoader(AssetCatalogue catalogue) : _catalogue(std::move(catalogue)) {}

    void UnloadEmojiSpriteAsset();

private:
    void Awake() override;
    Task<> Load(std::string location);
    Task<bool> LoadEmojiSpriteAssetAsync(std::string location);
    Task<bool> TryDownloadWithRetries(std::string location, int maxRetries);
    void Register(const std::string& family);

    AssetCatalogue _catalogue;
    std::string loadedEmojiAsset;
};

}  // namespace korvel
