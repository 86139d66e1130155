// Pictures in memory, and the codecs for the ones that are downloaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::platform {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba{};  // rows from the top, alpha not premultiplied

    bool operator==(const Bitmap&) const = default;
};

// One word a pixel, 0xAARRGGBB with the colour premultiplied by alpha: the painter's own order, for a picture that is
// only shown.
struct ShownBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb{};  // rows from the top
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

// A few bytes can claim a huge picture, so the size is checked before any pixel is decoded.
inline constexpr int kMaxImageSide = 4096;

// PNG or JPEG. None for anything else, for a damaged picture and for one that is too large.
std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide = kMaxImageSide);
// The same, decoded straight into the words that are painted: a picture on its way to the screen is then held once,
// where the bitmap's bytes and their premultiplied copy were two of it at once.
std::optional<ShownBitmap> DecodeShownImage(std::string_view bytes, int maxSide = kMaxImageSide);

// The size that DecodeImage would find, without the pixels. A PNG is judged by its checksums, at a tenth of the cost.
std::optional<ImageSize> MeasureImage(std::string_view bytes);

// Throws when the bitmap is empty or its bytes do not fit its size.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace korvel::platform
