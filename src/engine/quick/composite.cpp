#include "engine/quick/composite.h"

#include <QMetaProperty>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace korvel::quick {
namespace {

// In the order of drawing: by z, then as declared.
void CollectLayers(QQuickItem& item, std::vector<RasterItem*>& layers) {
    std::vector<QQuickItem*> children;
    for (QQuickItem* child : item.childItems()) children.push_back(child);
    // A stable sort would need a temporary buffer, which this standard library warns of; the index keeps the order.
    std::vector<std::pair<qreal, std::size_t>> order;
    for (std::size_t i = 0; i < children.size(); ++i) order.emplace_back(children[i]->z(), i);
    std::ranges::sort(order);
    for (const auto& [z, index] : order) {
        QQuickItem* child = children[index];
        if (qobject_cast<Composite*>(child)) continue;  // which paints its own
        if (auto* layer = qobject_cast<RasterItem*>(child)) layers.push_back(layer);
        CollectLayers(*child, layers);
    }
}

struct Layer {
    Look look;
    QRectF box;  // in the composite's units
    qreal opacity;
};

// Set down on whole pixels, a wall that covers the composite may stop a pixel short of one of its edges, which would
// then stay black; the wall's own edge fills that.
void FillTheRoundingGap(QPainter& painter, QPoint at, const QImage& wall) {
    const QRect device(0, 0, painter.device()->width(), painter.device()->height()), placed(at, wall.size());
    const QRegion gap = QRegion(device) - QRegion(placed);
    if (gap.isEmpty()) return;
    const auto shift = [](int low, int high, int placedLow, int placedHigh) {
        return high > placedHigh ? high - placedHigh : low < placedLow ? low - placedLow : 0;
    };
    painter.setClipRegion(gap);
    painter.drawImage(at + QPoint(shift(device.left(), device.right(), placed.left(), placed.right()),
                                  shift(device.top(), device.bottom(), placed.top(), placed.bottom())),
                      wall);
    painter.setClipping(false);
}

}  // namespace

Composite::Composite(QQuickItem* parent) : RasterItem(parent) {}

void Composite::componentComplete() {
    RasterItem::componentComplete();
    CollectLayers(*this, _layers);
    static const QMetaMethod redraw = staticMetaObject.method(staticMetaObject.indexOfSlot("update()"));
    // Any change of a layer, or of an item between it and the composite, its place and opacity included, is one of
    // the composite.
    QSet<QQuickItem*> followed;
    for (RasterItem* layer : _layers) {
        layer->_inComposite = true;
        layer->update();
        for (QQuickItem* item = layer; item && item != this; item = item->parentItem()) {
            if (followed.contains(item)) break;
            followed.insert(item);
            const QMetaObject& type = *item->metaObject();
            for (int i = 0; i < type.propertyCount(); ++i) {
                if (type.property(i).hasNotifySignal()) connect(item, type.property(i).notifySignal(), this, redraw);
            }
        }
    }
}

Look Composite::CurrentLook() const {
    std::vector<Layer> layers;
    QString key = "composite";
    for (RasterItem* item : _layers) {
        qreal opacity = item->opacity();
        bool shown = item->isVisible() && item->_fill >= 1;
        for (const QQuickItem* above = item->parentItem(); shown && above && above != this;
             above = above->parentItem()) {
            opacity *= above->opacity();
        }
        Look look = item->CurrentLook();
        if (!shown || !look.paint || !(opacity > 0) || item->size().isEmpty()) continue;
        const QRectF box = item->mapRectToItem(this, item->boundingRect());
        key += QString::asprintf(" | %g %g %g %g %g ", box.x(), box.y(), box.width(), box.height(), opacity) + look.key;
        layers.push_back({std::move(look), box, opacity});
    }
    if (layers.empty()) return {};
    // Laid on an opaque wall that covers it whole, it is opaque itself: the window then draws nothing under it, and
    // copies it rather than blending it.
    const Layer& base = layers.front();
    const bool opaque = base.look.opaque && base.opacity >= 1 && base.box.contains(QRectF({}, size()));

    auto paint = [layers = std::move(layers), opaque](QPainter& painter, QSizeF) {
        // Each layer is painted as it would be alone, at the same scale, and set down on whole pixels, as it would be.
        const QTransform toPixels = painter.transform();
        const qreal density = std::hypot(toPixels.m11(), toPixels.m12());
        painter.save();
        painter.resetTransform();
        for (const Layer& layer : layers) {
            const int rim = layer.look.opaque ? 0 : static_cast<int>(std::ceil(layer.look.overhang * density)) + 1;
            // The wall is the one that the screen shows around the composite: painted once for both.
            const bool wall = opaque && &layer == &layers.front();
            const QImage picture = wall ? PaintLookOnce(layer.look, layer.box.size(), density)
                                        : PaintLook(layer.look, layer.box.size(), density, rim);
            const QPoint at = toPixels.map(layer.box.topLeft()).toPoint() - QPoint(rim, rim);
            painter.setOpacity(layer.opacity);
            painter.drawImage(at, picture);
            if (wall) FillTheRoundingGap(painter, at, picture);
        }
        painter.restore();
    };
    return {.key = key, .paint = std::move(paint), .opaque = opaque};
}

}  // namespace korvel::quick
