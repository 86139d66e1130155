// The base of the items that are painted once into a shared cache and merely copied to the window afterwards.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <functional>

namespace korvel::quick {

// How an item looks, by value: items with equal keys and sizes share their pixels.
struct Look {
    QString key;
    // Paints the rectangle from (0, 0) to the item's size, in units of layout. Without it nothing is drawn.
    std::function<void(QPainter&, QSizeF)> paint;
    qreal overhang = 0;  // how far the painting reaches beyond the item
    bool opaque = false;
};

// The look painted at `density` pixels per unit into a picture of its own, with a clear rim of `rim` pixels around it.
QImage PaintLook(const Look& look, QSizeF size, qreal density, int rim);
// The same with no rim, from the caches of painted looks when they hold it, and kept there as an item's own look is.
QImage PaintLookOnce(const Look& look, QSizeF size, qreal density);
// The pixels per unit, across and down, at which a look of `size` is painted for an item shown unturned and unscaled
// at the stage's scale.
QSizeF StageScaleOfLook(QSizeF size);

// Painting waits until the item really reaches the screen, because only then is its size in pixels known, and
// because most of a scene is hidden when it loads.
class RasterItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal fill MEMBER _fill NOTIFY fillChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER _fillMethod NOTIFY fillMethodChanged)
    Q_PROPERTY(bool fillReversed MEMBER _fillReversed NOTIFY fillReversedChanged)

public:
    // From the left edge, or clockwise from the top.
    enum FillMethod { Horizontal, Radial };
    Q_ENUM(FillMethod)

    explicit RasterItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void fillChanged();
    void fillMethodChanged();
    void fillReversedChanged();

protected:
    virtual Look CurrentLook() const = 0;

    // For the properties that `type` adds. Each has its own signal: with a shared one, `color: endColor` would loop.
    void RedrawOnChange(const QMetaObject& type);

private:
    friend class Composite;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    qreal _fill = 1;
    FillMethod _fillMethod = Horizontal;
    bool _fillReversed = false;
    bool _inComposite = false;  // painted by the composite that holds it, not by itself
};

}  // namespace korvel::quick
