/*
 * Turns the description of a picture into a sprite or into a request to download it. A local
 * picture is found by its key for the selected language, a remote one by the address for the
 * player's region. Requests and cache checks share one id, built from the address and version.
 */
#include "core/match/league_image_asset.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/images/remote_sprite_provider.h"
#include "core/images/stable_hash.h"
#include "core/localization/localize.h"
#include "core/statics.h"
#include "platform/text.h"

namespace korvel {
namespace {

// The last segment that names a PNG file, else simply the last.
std::string FileNameOf(std::string_view address) {
    const std::vector<std::string> segments = platform::Split(address, "/");
    // Searched from the end: "a/b.png/c" gives "b.png", and "a/b/c" gives "c".
    const auto png = std::find_if(segments.rbegin(), segments.rend(),
                                  [](const std::string& segment) { return segment.ends_with(".png"); });
    return png == segments.rend() ? segments.back() : *png;
}

// By value, as a new login may replace the leagues while the cache is being read.
Task<Sprite> LoadSprite(ImageAsset image) {
    if (image.Source == AssetSource::LocalData) co_return Sprite(GetLocalizedAsset(image.LocalKey));
    if (!image.IsCached()) co_return Sprite();
    // IsCached is true only when there is a request, so the optional holds a value here.
    co_return co_await RemoteSpriteProvider::GetSpriteAsync(*image.GetPreloadRequestData());
}

}  // namespace

const std::string& ImageAsset::Address() const {
    return Statics->UserRegion() == Region::Native ? NativeURL : NonNativeURL;
}

std::string ImageAsset::GetAssetID() const {
    // The hash tells apart equal file names at different addresses, and a new version number gives
    // a new id, so the older cached file is no longer used.
    return fmt::format("{}-{}-{}", FileNameOf(Address()), StableHash(Address()), Version);
}

std::optional<ImageRequestData> ImageAsset::GetPreloadRequestData() const {
    if (Source != AssetSource::URL) return std::nullopt;
    // An empty address gets an empty id, not one made of a hash and version alone.
    return ImageRequestData{.id = Address().empty() ? "" : GetAssetID(), .url = Address(), .version = Version};
}

bool ImageAsset::IsCached() const {
    const auto request = GetPreloadRequestData();
    return request && RemoteSpriteProvider::IsCachedAndAccessible(*request);
}

// An ordinary function, not a coroutine: the image is copied during the call, so the task never
// holds a pointer to this object.
[[clang::coro_wrapper]] Task<Sprite> ImageAsset::GetSpriteAsync() const {
    return LoadSprite(*this);
}

}  // namespace korvel
