// A league's pictures for one language. Each is shipped with the client or lies on a web server.
#pragma once

#include <optional>
#include <string>

#include "core/images/image_request_data.h"
#include "engine/sprite.h"
#include "engine/task.h"
#include "platform/record.h"

namespace korvel {

enum class AssetSource { LocalData, URL };
KORVEL_ENUM_NAMES(AssetSource, LocalData, URL)

// One that the server left out is a local image without a key: no request and no sprite.
struct ImageAsset {
    AssetSource Source = AssetSource::LocalData;
    std::string LocalKey;
    std::string NativeURL;
    std::string NonNativeURL;
    int Version = 0;

    // For the player's region.
    const std::string& Address() const;
    // The same on every run, so cached files stay valid.
    std::string GetAssetID() const;
    // None for a local image.
    std::optional<ImageRequestData> GetPreloadRequestData() const;
    bool IsCached() const;
    // Empty for a remote image that is not cached: only the preload downloads.
    Task<Sprite> GetSpriteAsync() const;

    KORVEL_FIELDS(Source, LocalKey, NativeURL, NonNativeURL, Version)
};

struct LeagueImageAsset {
    ImageAsset MainActiveButton;
    ImageAsset MainDeactivateButton;  // While the league is locked.
    ImageAsset ProfileIcon;

    KORVEL_FIELDS(MainActiveButton, MainDeactivateButton, ProfileIcon)
};

}  // namespace korvel
