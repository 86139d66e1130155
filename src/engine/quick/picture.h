// `Picture`: shows a sprite, sharp at whatever size it reaches the screen.
#pragma once

#include "engine/quick/raster_item.h"
#include "engine/sprite.h"

namespace korvel::quick {

class Picture : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY fillModeChanged)
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)
    Q_PROPERTY(qreal dim MEMBER _dim NOTIFY dimChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
    Q_PROPERTY(bool mirror MEMBER _mirror NOTIFY mirrorChanged)
    // Degrees clockwise, as `rotation`, but turned once as the picture is painted, so that each frame only copies it.
    // The sprite is fitted, turned, into the item, which is as large as the turned sprite needs.
    Q_PROPERTY(qreal turn MEMBER _turn NOTIFY turnChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);

    QString Source() const;
    void SetSource(const QString& name);

Q_SIGNALS:
    void sourceChanged();
    void fillModeChanged();
    void tintChanged();
    void dimChanged();
    void radiusChanged();
    void mirrorChanged();
    void turnChanged();

private:
    Look CurrentLook() const override;
    Qt::AspectRatioMode Aspect() const;
    QSize ExpectedPixels() const;

    Sprite _sprite;
    FillMode _fillMode = Fit;
    QColor _tint = Qt::white;  // multiplies the colours, so white art takes it as its own
    qreal _dim = 0;
    qreal _radius = 0;
    bool _mirror = false;
    qreal _turn = 0;
};

}  // namespace korvel::quick
