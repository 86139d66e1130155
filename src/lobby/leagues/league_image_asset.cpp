#include "lobby/leagues/league_image_asset.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/statics.h"
#include "platform/text.h"

namespace korvel {
namespace {

// The last segment that names a PNG file, else simply the last.
std::string FileNameOf(std::string_view address) {
    const std::vector<std::string> segments = platform::Split(address, "/");
    const auto png = std::find_if(segments.rbegin(), segments.rend(),
                                  [](const std::string& segment) { return segment.ends_with(".png"); });
    return png == segments.rend() ? segments.back() : *png;
}

// Cached files are named after this, so it must never change.
std::int32_t StableHash(std::string_view text) {
    std::array<std::uint32_t, 2> sums{5381, 5381};
    const std::u16string units = platform::ToUtf16(text);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) sums[i % 2] = (sums[i % 2] * 33) ^ units[i];
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941);
}

// By value, as a new login may replace the leagues while the cache is being read.
Task<Sprite> LoadSprite(ImageAsset image) {
    if (image.Source == AssetSource::LocalData) co_return Sprite(GetLocalizedAsset(image.LocalKey));
    // PENDING(RemoteSpriteProvider::GetSpriteAsync): co_return it when IsCachedAndAccessible(*GetPreloadRequestData())
    co_return Sprite();
}

}  // namespace

const std::string& ImageAsset::Address() const {
    return Statics->UserRegion() == Region::Native ? NativeURL : NonNativeURL;
}

std::string ImageAsset::GetAssetID() const {
    return fmt::format("{}-{}-{}", FileNameOf(Address()), StableHash(Address()), Version);
}

std::optional<ImageRequestData> ImageAsset::GetPreloadRequestData() const {
    if (Source != AssetSource::URL) return std::nullopt;
    return ImageRequestData{.id = Address().empty() ? "" : GetAssetID(), .url = Address(), .version = Version};
}

Task<Sprite> ImageAsset::GetSpriteAsync() const {
    return LoadSprite(*this);
}

}  // namespace korvel
