#include "platform/bitmap.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include <zlib.h>

namespace korvel::platform {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

// A chunk is its data's length, a type, the data, and a checksum of type and data.
bool HasWholeChunks(std::string_view png) {
    constexpr std::size_t kField = 4;
    for (png.remove_prefix(kPngSignature.size()); png.size() >= 3 * kField;) {
        const std::size_t length = qFromBigEndian<quint32>(png.data());
        if (length > png.size() - 3 * kField) return false;
        const std::string_view checked = png.substr(kField, kField + length);
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
        if (checksum != qFromBigEndian<quint32>(checked.data() + checked.size())) return false;
        if (checked.starts_with("IEND")) return true;
        png.remove_prefix(3 * kField + length);
    }
    return false;
}

// Qt's one word a pixel, 0xAARRGGBB, turned into the bitmap's bytes in place.
void ToRgba(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixels[i], sizeof word);
        if constexpr (std::endian::native == std::endian::little) {
            word = (word & 0xFF00FF00U) | ((word >> 16) & 0xFFU) | ((word & 0xFFU) << 16);
        } else {
            word = (word << 8) | (word >> 24);
        }
        std::memcpy(&pixels[i], &word, sizeof word);
    }
}

// Decodes into the pixels that `bits` gives for the picture's size when the reader's own format is a word a pixel, as
// for most photographs and drawings: a large picture was otherwise copied twice on its way. `make` turns a QImage that
// was read otherwise into the result, and `adopt` finishes the pixels that were decoded in place.
template <typename Result, typename Bits, typename Make, typename Adopt>
std::optional<Result> Decode(std::string_view bytes, int maxSide, Bits bits, Make make, Adopt adopt) {
    // The format is named so that downloaded bytes never reach Qt's other decoders.
    const char* format = bytes.starts_with(kPngSignature) ? "png" : bytes.starts_with("\xFF\xD8") ? "jpeg" : nullptr;
    if (!format) return std::nullopt;

    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > maxSide || size.height() > maxSide) return std::nullopt;

    QImage image;
    const QImage::Format native = reader.imageFormat();
    if (native == QImage::Format_ARGB32 || native == QImage::Format_RGB32) {
        Result result{size.width(), size.height(), {}};
        uchar* into = bits(result);
        image = QImage(into, size.width(), size.height(), native);
        if (!reader.read(&image)) return std::nullopt;
        if (image.constBits() == into && image.format() == native && image.size() == size) {
            adopt(result, native);
            return result;
        }
    } else {
        image = reader.read();
    }
    if (image.isNull()) return std::nullopt;
    return make(std::move(image));
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide) {
    return Decode<Bitmap>(
        bytes, maxSide,
        [](Bitmap& bitmap) {
            bitmap.rgba.resize(4ULL * bitmap.width * bitmap.height);
            return bitmap.rgba.data();
        },
        [](QImage image) {
            image.convertTo(QImage::Format_RGBA8888);
            return Bitmap{image.width(), image.height(), {image.constBits(), image.constBits() + image.sizeInBytes()}};
        },
        [](Bitmap& bitmap, QImage::Format) { ToRgba(bitmap.rgba); });
}

std::optional<ShownBitmap> DecodeShownImage(std::string_view bytes, int maxSide) {
    return Decode<ShownBitmap>(
        bytes, maxSide,
        [](ShownBitmap& bitmap) {
            bitmap.argb.resize(std::size_t(bitmap.width) * bitmap.height);
            return reinterpret_cast<uchar*>(bitmap.argb.data());
        },
        [](QImage image) {
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
            const auto* words = reinterpret_cast<const std::uint32_t*>(image.constBits());
            return ShownBitmap{image.width(), image.height(), {words, words + image.sizeInBytes() / 4}};
        },
        // Qt's RGB32 is opaque, with its alpha at 0xFF, and so already premultiplied.
        [](ShownBitmap& bitmap, QImage::Format native) {
            if (native != QImage::Format_ARGB32) return;
            for (std::uint32_t& word : bitmap.argb) word = qPremultiply(word);
        });
}

std::optional<ImageSize> MeasureImage(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature) && HasWholeChunks(bytes)) {
        QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
        QBuffer buffer(&data);
        const QSize size = QImageReader(&buffer, "png").size();
        if (size.isEmpty() || std::max(size.width(), size.height()) > kMaxImageSide) return std::nullopt;
        return ImageSize{size.width(), size.height()};
    }
    const auto bitmap = DecodeImage(bytes);
    return bitmap ? std::optional(ImageSize{bitmap->width, bitmap->height}) : std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.rgba.size() != 4ULL * bitmap.width * bitmap.height) {
        throw std::invalid_argument("The bitmap's bytes do not fit its size");
    }
    QBuffer buffer;
    // Pictures are stored between two frames, so speed counts for more than size.
    constexpr int kLightestCompression = 89;
    if (!QImage(bitmap.rgba.data(), bitmap.width, bitmap.height, QImage::Format_RGBA8888)
             .save(&buffer, "png", kLightestCompression)) {
        throw std::runtime_error("Cannot encode the bitmap");
    }
    return buffer.data().toStdString();
}

}  // namespace korvel::platform
