/*
 * Turns a sprite and its properties into a Look: a key that identifies the pixels and a function
 * that paints them later. Painting places the sprite, erases what lies outside the box, then tints
 * the finished pixels, in that order. A change of a property asks for a new look through the
 * redraw connections made in the constructor.
 */
#include "engine/quick/picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/quick/artwork.h"

namespace korvel::quick {
namespace {

// Pixels and factor are both premultiplied, and so is the result: opaque white under red of alpha
// 128 becomes red 128, alpha 128. The walk ignores row boundaries, which needs 32-bit pixels
// without gaps between rows.
void Multiply(QImage& image, QRgb tint) {
    const int alpha = qAlpha(tint);
    const QRgb factor = qPremultiply(tint);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::for_each_n(pixels, image.width() * image.height(), [=](QRgb& pixel) {
        if (pixel == 0) return;
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * alpha / 255);
    });
}

// Erases afterwards what a clip would have kept out, because clips have jagged edges.
void KeepOnly(QPainter& painter, QRectF box, qreal radius) {
    // With the path's default odd-even rule the rounded box is a hole in a rectangle three times
    // its size. The painter stays in erasing mode afterwards, so nothing may be drawn after this.
    QPainterPath outside;
    outside.addRect(box.adjusted(-box.width(), -box.height(), box.width(), box.height()));
    outside.addRoundedRect(box, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(outside, Qt::black);
}

// The largest size of the sprite that fits into `room` when turned by `degrees`.
QSizeF TurnedFit(QSizeF sprite, QSizeF room, qreal degrees) {
    const qreal angle = degrees * std::numbers::pi / 180;
    const qreal cos = std::abs(std::cos(angle)), sin = std::abs(std::sin(angle));
    // The divisors are the bounds of the turned sprite. At 90 degrees a 100 by 50 sprite has
    // bounds of 50 by 100, so a room of 50 by 50 gives the scale 0.5 and a size of 50 by 25 before
    // turning.
    const qreal scale = std::min(room.width() / (sprite.width() * cos + sprite.height() * sin),
                                 room.height() / (sprite.width() * sin + sprite.height() * cos));
    return sprite * scale;
}

}  // namespace

Picture::Picture(QQuickItem* parent) : RasterItem(parent) {
    RedrawOnChange(staticMetaObject);
}

QString Picture::Source() const {
    return QString::fromStdString(_sprite.Name());
}

void Picture::SetSource(const QString& name) {
    if (name == Source()) return;
    _sprite = Sprite(name.toStdString());
    if (_sprite && !_sprite.Exists()) qmlWarning(this) << "no such picture: " << name;
    PrepareArtwork(_sprite, ExpectedPixels());
    Q_EMIT sourceChanged();
}

Qt::AspectRatioMode Picture::Aspect() const {
    return _fillMode == Fit    ? Qt::KeepAspectRatio
           : _fillMode == Crop ? Qt::KeepAspectRatioByExpanding
                               : Qt::IgnoreAspectRatio;
}

// As the look below paints it, unturned, for an item shown at the stage's scale; unknown while it has no size. Only a
// bitmap is prepared, and the size of a drawing would take parsing it.
QSize Picture::ExpectedPixels() const {
    if (!_sprite.BitmapPixels() || _turn != 0 || size().isEmpty()) return {};
    // A 100 by 50 bitmap in an item of 200 by 200 gives 200 by 100 with Fit, and 300 by 150 pixels
    // at a scale of 1.5.
    const QSizeF scale = StageScaleOfLook(size()), target = ArtworkSize(_sprite).scaled(size(), Aspect());
    return QSizeF(target.width() * scale.width(), target.height() * scale.height()).toSize();
}

Look Picture::CurrentLook() const {
    if (!_sprite) return {};
    const auto light = static_cast<float>(1 - std::clamp(_dim, 0.0, 1.0));
    const QRgb tint =
        QColor::fromRgbF(_tint.redF() * light, _tint.greenF() * light, _tint.blueF() * light, _tint.alphaF()).rgba();

    auto paint = [sprite = _sprite, mode = _fillMode, aspect = Aspect(), radius = _radius, mirror = _mirror,
                  turn = _turn, tint](QPainter& painter, QSizeF size) {
        const QRectF box({}, size);
        QRectF target(
            {}, turn == 0 ? ArtworkSize(sprite).scaled(size, aspect) : TurnedFit(ArtworkSize(sprite), size, turn));
        target.moveCenter(turn == 0 ? box.center() : QPointF());
        // Set outside the save below, so the sprite is turned first and then mirrored.
        if (mirror) painter.setTransform(QTransform(-1, 0, 0, 1, size.width(), 0), true);
        painter.save();
        if (turn != 0) {
            painter.translate(box.center());
            painter.rotate(turn);
        }
        PaintArtwork(sprite, painter, target);
        painter.restore();
        if (radius > 0 || mode == Crop) KeepOnly(painter, box, radius);
        if (tint != qRgb(255, 255, 255)) Multiply(*static_cast<QImage*>(painter.device()), tint);
    };
    // Looks with equal keys and sizes share pixels, so whatever changes the painting has to be in
    // the key.
    return {.key = QString::asprintf("picture %d %x %g %d %g ", _fillMode, tint, _radius, _mirror, _turn) +
                   ArtworkKey(_sprite),
            .paint = std::move(paint)};
}

}  // namespace korvel::quick
