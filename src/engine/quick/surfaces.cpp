/*
 * Paints rounded plates and tiled walls with QPainter. Each CurrentLook copies the item's
 * properties into a closure that does the painting, and writes the same values into a key. The
 * closure holds no pointer to the item, so it does not depend on the item's later changes.
 * Whatever a closure reads must also be in its key, or two different looks would pass for the same
 * one.
 */
#include "engine/quick/surfaces.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace korvel::quick {
namespace {

// Clamped, so that a strength of 1.5 paints as plain opaque white.
QColor White(qreal alpha) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
}

QBrush Vertical(QRectF box, const QGradientStops& stops) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

// The radius shrinks with the inset, which keeps the curves concentric: radius 28 at inset 3
// becomes 25. A negative inset grows both. The radius is at most half the shorter side and never
// below zero.
QPainterPath Rounded(QRectF box, qreal radius, qreal inset = 0) {
    box.adjust(inset, inset, -inset, -inset);
    radius = std::max(0.0, std::min({radius - inset, box.width() / 2, box.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// Relies on QPainterPath's default odd-even rule, by which the area inside both outlines stays
// empty.
QPainterPath Ring(QRectF box, qreal radius, qreal inset, qreal width) {
    QPainterPath ring = Rounded(box, radius, inset);
    ring.addPath(Rounded(box, radius, inset + width));
    return ring;
}

// Sixteen corners, 22.5 degrees apart, alternate between `radius` and `radius * waist`, which
// makes eight points.
QPolygonF Star(QPointF center, qreal radius, qreal waist) {
    QPolygonF star;
    for (int i = 0; i < 16; ++i) {
        const qreal angle = i * std::numbers::pi / 8;
        star << center + QPointF(std::cos(angle), std::sin(angle)) * (i % 2 ? radius * waist : radius);
    }
    return star;
}

// Star-and-cross tilework, centred across `area`. One tile is painted and repeated on whole pixels.
void PaintTilework(QPainter& painter, const QPainterPath& area, qreal pitch, qreal strength) {
    // The edges of two squares, one turned by 45 degrees, cross at cos 45° / cos 22.5° of the
    // corner radius.
    constexpr qreal kTwoSquares = 0.7654;
    const QTransform toPixels = painter.transform();
    // The tile is painted at its final size in device pixels, so that it is not resampled: a pitch
    // of 132 at scale 0.5 gives 66 pixels.
    const int side = std::max(8, qRound(pitch * toPixels.m11()));
    const QPointF middle(side / 2.0, side / 2.0);

    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter pen(&tile);
    pen.setRenderHint(QPainter::Antialiasing);
    pen.setPen(QPen(White(strength), side / 80.0));
    pen.setBrush(White(strength * 0.28));
    // At half the side, four of the points touch the middles of the tile's edges and meet those of
    // the neighbouring tiles.
    pen.drawPolygon(Star(middle, side * 0.5, kTwoSquares));
    pen.setPen(QPen(White(strength * 0.7), side / 110.0));
    pen.setBrush(Qt::NoBrush);
    pen.drawPolygon(Star(middle, side * 0.3, 0.5412));
    pen.drawEllipse(middle, side * 0.06, side * 0.06);
    pen.end();

    const QPainterPath pixels = toPixels.map(area);
    painter.save();
    painter.resetTransform();
    // Puts the middle of a tile on the middle of the area: with the centre at 200 and a side of
    // 66, a tile starts at 167. Vertically the tiles start at the top of the device.
    painter.setBrushOrigin(qRound(pixels.boundingRect().center().x() - side / 2.0), 0);
    painter.fillPath(pixels, tile);
    painter.restore();
}

// Only the band that shows around the box is painted, which is far less than a blur would touch.
void PaintShadow(QPainter& painter, QRectF box, qreal radius, qreal reach) {
    constexpr int kLayers = 7;
    // Cut out of each band by the odd-even rule. It is one unit smaller than the box, so that the
    // shadow runs on under the box's soft edge.
    const QPainterPath covered = Rounded(box, radius, 1);
    for (int layer = 1; layer <= kLayers; ++layer) {
        const qreal spread = reach * layer / kLayers;
        // Moved down by 0.4 and grown by 0.6 of the spread, a reach of 20 shows 4 above, 12 at the
        // sides and 20 below. The bands overlap, so the shadow is darkest near the box.
        QPainterPath band = Rounded(box.adjusted(0, spread * 0.4, 0, spread * 0.4), radius, -spread * 0.6);
        band.addPath(covered);
        painter.fillPath(band, QColor(2, 6, 16, 30 - 3 * layer));
    }
}

// Each as exactly as it is held, in as few digits as that takes: looks whose numbers differ anywhere differ in their
// keys.
QString Numbers(std::initializer_list<qreal> values) {
    QString text;
    // The space keeps neighbours apart: 1 and 23 must not read like 12 and 3.
    for (const qreal value : values) text += ' ' + QString::number(value, 'g', QLocale::FloatingPointShortest);
    return text;
}

}  // namespace

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
    RedrawOnChange(staticMetaObject);
}

Look Plate::CurrentLook() const {
    // An end colour that is unset and one equal to `color` give the same look, and the same key,
    // as the key is made from the resolved colours.
    const QColor bottom = _endColor.isValid() ? _endColor : _color;
    const QColor lipColor = _lipColor.isValid() ? _lipColor : bottom.darker(170);
    auto paint = [=, corner = _radius, top = _color, border = _borderColor, borderWidth = _borderWidth, lip = _lip,
                  shadow = _shadow, gloss = _gloss, pattern = _pattern](QPainter& painter, QSizeF size) {
        const QRectF box({}, size);
        // The lip takes its height from the face: a box 100 high with a lip of 8 has a face of 92,
        // and the lip's colour shows in the 8 below.
        const QRectF face = box.adjusted(0, 0, 0, -lip);
        const qreal radius = std::min({corner, face.width() / 2, face.height() / 2});
        const QPainterPath outline = Rounded(face, radius);
        // Painted from back to front: the face covers most of the lip, and the border comes last,
        // over the pattern and the face's edge.
        if (shadow > 0) PaintShadow(painter, box, radius, shadow);
        if (lip > 0) painter.fillPath(Rounded(box.adjusted(0, lip, 0, 0), radius), lipColor);
        painter.fillPath(outline, top == bottom ? QBrush(top) : Vertical(face, {{0, top}, {1, bottom}}));
        if (pattern > 0) PaintTilework(painter, outline, 132, pattern);
        if (gloss > 0) {
            // The light starts where the border ends, so that the border does not cover it.
            painter.fillPath(Ring(face, radius, borderWidth, 3),
                             Vertical(face, {{0, White(gloss)}, {0.45, White(gloss / 6)}, {1, White(gloss / 5)}}));
        }
        if (borderWidth > 0) painter.fillPath(Ring(face, radius, 0, borderWidth), border);
    };
    return {.key = QString::asprintf("plate %x %x %x %x", _color.rgba(), bottom.rgba(), _borderColor.rgba(),
                                     lipColor.rgba()) +
                   Numbers({_radius, _borderWidth, _lip, _shadow, _gloss, _pattern}),
            .paint = std::move(paint),
            .overhang = _shadow};
}

Backdrop::Backdrop(QQuickItem* parent) : RasterItem(parent) {
    RedrawOnChange(staticMetaObject);
}

Look Backdrop::CurrentLook() const {
    auto paint = [color = _color, edge = _edgeColor, centerY = _centerY, pattern = _pattern](QPainter& painter,
                                                                                             QSizeF size) {
        QPainterPath wall;
        wall.addRect(QRectF({}, size));
        // The wall fills the whole picture, whose edges must not be softened.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillPath(wall, color);
        if (pattern > 0) PaintTilework(painter, wall, 216, pattern);

        // The dusk lies over the tiles, so that they fade away with the light.
        QRadialGradient dusk({size.width() / 2, size.height() * centerY}, size.height() * 0.68);
        // Alphas out of 255, from clear at the centre to 228 at 0.68 of the height; further out
        // the last value holds.
        for (const auto& [at, alpha] : {std::pair{0.0, 0}, {0.25, 52}, {0.6, 160}, {1.0, 228}}) {
            dusk.setColorAt(at, QColor(edge.red(), edge.green(), edge.blue(), alpha));
        }
        painter.fillPath(wall, dusk);
    };
    // The edge's own alpha is not painted: the dusk sets its own.
    return {.key = QString::asprintf("backdrop %x %x", _color.rgba(), _edgeColor.rgb()) + Numbers({_centerY, _pattern}),
            .paint = std::move(paint),
            .opaque = true};
}

}  // namespace korvel::quick
