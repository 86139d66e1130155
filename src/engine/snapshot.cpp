/*
 * Draws the window or one sprite into an image and encodes it in memory; a null image or a failed
 * save gives an empty string.
 */
#include "engine/snapshot.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "engine/quick/artwork.h"
#include "engine/quick/stage.h"

namespace korvel {
namespace {

std::string Png(const QImage& image) {
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png")) return {};
    return bytes.toStdString();
}

}  // namespace

std::string WindowPicturePng() {
    return Png(Stage::Get().Draw().convertToFormat(QImage::Format_RGB888));
}

std::string SpritePng(const Sprite& sprite, int width) {
    const QSizeF size = quick::ArtworkSize(sprite);
    if (size.isEmpty() || width <= 0) return {};
    // Art of 100 by 40 at width 50 becomes 20 high; very flat art still gets one row.
    QImage image(width, qMax(1, qRound(width * size.height() / size.width())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter's scope ends before the encoding, so its work on the image is finished by
        // then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        quick::PaintArtwork(sprite, painter, QRectF(QPointF(), image.size()));
    }
    return Png(image);
}

}  // namespace korvel
