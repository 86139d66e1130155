// `Plate` and `Backdrop`: the surfaces that controls and screens are made of.
#pragma once

#include "engine/quick/raster_item.h"

namespace korvel::quick {

// A rounded box. Its lip lies inside the item, its shadow falls outside.
class Plate : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    Q_PROPERTY(QColor endColor MEMBER _endColor NOTIFY endColorChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY borderColorChanged)
    Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(qreal lip MEMBER _lip NOTIFY lipChanged)
    Q_PROPERTY(QColor lipColor MEMBER _lipColor NOTIFY lipColorChanged)
    Q_PROPERTY(qreal shadow MEMBER _shadow NOTIFY shadowChanged)
    Q_PROPERTY(qreal gloss MEMBER _gloss NOTIFY glossChanged)
    Q_PROPERTY(qreal pattern MEMBER _pattern NOTIFY patternChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void radiusChanged();
    void colorChanged();
    void endColorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void lipChanged();
    void lipColorChanged();
    void shadowChanged();
    void glossChanged();
    void patternChanged();

private:
    Look CurrentLook() const override;

    qreal _radius = 28;
    QColor _color = Qt::transparent;
    QColor _endColor;  // the colour at the bottom; unset for a flat plate
    QColor _borderColor = Qt::transparent;
    qreal _borderWidth = 0;
    qreal _lip = 0;
    QColor _lipColor;  // unset for a darker shade of the face
    qreal _shadow = 0;
    qreal _gloss = 0;    // strength of the light on the upper edge
    qreal _pattern = 0;  // strength of the tilework
};

// An opaque tiled wall, lit from a point on its middle line.
class Backdrop : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    Q_PROPERTY(QColor edgeColor MEMBER _edgeColor NOTIFY edgeColorChanged)
    Q_PROPERTY(qreal centerY MEMBER _centerY NOTIFY centerYChanged)
    Q_PROPERTY(qreal pattern MEMBER _pattern NOTIFY patternChanged)

public:
    explicit Backdrop(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void colorChanged();
    void edgeColorChanged();
    void centerYChanged();
    void patternChanged();

private:
    Look CurrentLook() const override;

    QColor _color{0x21, 0x52, 0x92};
    QColor _edgeColor{0x08, 0x14, 0x29};
    qreal _centerY = 0.36;  // as a fraction of the height
    qreal _pattern = 0.07;
};

}  // namespace korvel::quick
