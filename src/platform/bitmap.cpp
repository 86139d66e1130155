#include "platform/bitmap.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <stdexcept>

namespace korvel::platform {

std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide) {
    // The format is named so that downloaded bytes never reach Qt's other decoders.
    const char* format = bytes.starts_with("\x89PNG") ? "png" : bytes.starts_with("\xFF\xD8") ? "jpeg" : nullptr;
    if (!format) return std::nullopt;

    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > maxSide || size.height() > maxSide) return std::nullopt;

    const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull()) return std::nullopt;
    return Bitmap{image.width(), image.height(), {image.bits(), image.bits() + image.sizeInBytes()}};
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
