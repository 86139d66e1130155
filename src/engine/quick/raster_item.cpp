#include "engine/quick/raster_item.h"

#include <QCache>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/quick/artwork.h"
#include "engine/quick/items.h"
#include "engine/quick/raster_store.h"
#include "platform/assets.h"

namespace korvel {
namespace {

// At a stage scale of 1, and less in a smaller window. What is on show is held by its items as well.
constexpr qreal kCacheBytes = 8 << 20;
// On disk, at a stage scale of 1, and less in a smaller window.
constexpr qreal kStoreBytes = 96 << 20;
// Reading a picture back takes some tens of microseconds, and a tenth of a millisecond for a large one, while some
// plates of that size are painted in less: what is kept is what took long to paint.
constexpr auto kWorthKeepingTime = std::chrono::milliseconds(1);
constexpr qreal kLongestSide = 4096;
constexpr qreal kRoundingSlack = 6;  // units of layout by which snapping to pixels may move an edge

double stageScale = 1;
std::size_t rasterCount = 0;
QCache<QString, QImage> cache;
std::unique_ptr<quick::RasterStore> store;

// Pixels per unit to paint at. Other scales than the stage's go by half octaves, so that a zoom repaints rarely.
qreal DensityFor(qreal scale, qreal stage) {
    const qreal halfOctaves = std::ceil(2 * std::log2(scale / stage) - 0.5);
    return stage * std::exp2(std::clamp(halfOctaves, -4.0, 4.0) / 2);
}

// The painted look, with a clear rim around it that smooths the edges when it is rotated.
struct Raster {
    QImage image;
    QSize body;
    int rim = 0;
};

void Remember(const QString& key, const QImage& image) {
    cache.setMaxCost(static_cast<qsizetype>(kCacheBytes * stageScale * stageScale));
    cache.insert(key, new QImage(image), image.sizeInBytes());
}

// No side of a look's pixels passes kLongestSide.
qreal DensityOfLook(QSizeF size, qreal density) {
    return std::min(density, kLongestSide / std::max(size.width(), size.height()));
}

QSize BodyOf(QSizeF size, qreal density) {
    return (size * density).toSize().expandedTo({1, 1});
}

Raster Rasterise(const quick::Look& look, QSizeF size, qreal density) {
    density = DensityOfLook(size, density);
    const QSize body = BodyOf(size, density);
    const int rim = look.opaque ? 0 : static_cast<int>(std::ceil(look.overhang * density)) + 1;
    const QString key = QString::asprintf("%d %d %d %.0f ", body.width(), body.height(), rim, size.height()) + look.key;
    if (const QImage* cached = cache.object(key)) return {*cached, body, rim};

    const QSize whole = body + QSize(2 * rim, 2 * rim);
    const auto format = look.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    if (store) {
        if (std::optional<QImage> kept = store->Read(key, whole, format)) {
            Remember(key, *kept);
            return {*std::move(kept), body, rim};
        }
    }

    const auto start = std::chrono::steady_clock::now();
    const QImage image = quick::PaintLook(look, size, density, rim);
    ++rasterCount;
    Remember(key, image);
    if (store && std::chrono::steady_clock::now() - start >= kWorthKeepingTime) {
        store->Keep(key, image, static_cast<std::uint64_t>(kStoreBytes * stageScale * stageScale));
    }
    return {image, body, rim};
}

class RasterNode : public QSGRenderNode {
public:
    explicit RasterNode(QQuickWindow* window) : _window(window) {}

    void Show(quick::Look look, QSizeF size, std::optional<QPainterPath> filled) {
        if (look.key != _look.key || size != _size) _density = 0;
        _look = std::move(look);
        _size = size;
        _filled = std::move(filled);
        markDirty(DirtyMaterial);
    }

    RenderingFlags flags() const override {
        return _look.opaque && !_filled ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
    }

    QRectF rect() const override {
        const qreal margin = _look.opaque ? 0 : _look.overhang + kRoundingSlack;
        return QRectF({}, _size).adjusted(-margin, -margin, margin, margin);
    }

    void render(const RenderState* state) override {
        const QTransform toWindow = matrix()->toTransform();
        const qreal scale = std::max(std::hypot(toWindow.m11(), toWindow.m12()),  //
                                     std::hypot(toWindow.m21(), toWindow.m22()));
        if (state->clipRegion()->isEmpty() || !(scale > 0)) return;

        auto& painter = *static_cast<QPainter*>(
            _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
        const qreal ratio = painter.device()->devicePixelRatio();
        const qreal density = DensityFor(scale * ratio, stageScale);
        if (density != _density) _raster = Rasterise(_look, _size, _density = density);

        painter.resetTransform();
        painter.setClipRegion(*state->clipRegion());
        painter.setTransform(toWindow);
        painter.setOpacity(inheritedOpacity());
        if (_filled) painter.setClipPath(*_filled, Qt::IntersectClip);

        const QSizeF shown(_size.width() * toWindow.m11() * ratio, _size.height() * toWindow.m22() * ratio);
        const QPoint corner(-_raster.rim, -_raster.rim);
        if (!toWindow.isRotating() && shown.toSize() == _raster.body) {
            painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
            painter.drawImage((toWindow.map(QPointF()) * ratio).toPoint() + corner, _raster.image);
        } else {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(_size.width() / _raster.body.width(), _size.height() / _raster.body.height());
            painter.drawImage(corner, _raster.image);
        }
    }

private:
    QQuickWindow* _window;
    quick::Look _look;
    QSizeF _size;
    std::optional<QPainterPath> _filled;
    Raster _raster;
    qreal _density = 0;
};

QPainterPath FilledPart(QRectF box, qreal fill, bool radial, bool reversed) {
    QPainterPath path;
    if (radial) {
        path.moveTo(box.center());
        path.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90,
                   (reversed ? 360 : -360) * fill);
    } else {
        const qreal cut = box.width() * (1 - fill);
        path.addRect(reversed ? box.adjusted(cut, 0, 0, 0) : box.adjusted(0, 0, -cut, 0));
    }
    return path;
}

}  // namespace

void SetStageScale(double scale) {
    if (scale > 0) stageScale = scale;
}

void DropSpareRasters() {
    cache.clear();
    quick::DropPreparedArtwork();
}

void KeepRastersIn(const std::string& folder) {
    store.reset();
    if (!folder.empty()) {
        store = std::make_unique<quick::RasterStore>(
            folder, QString::fromStdString(platform::AssetsIdentity()) + " Qt " + qVersion());
    }
}

void SettleKeptRasters() {
    if (store) store->Settle();
}

std::size_t RasterCount() {
    return rasterCount;
}

namespace quick {

QImage PaintLook(const Look& look, QSizeF size, qreal density, int rim) {
    const QSize body = BodyOf(size, density);
    QImage image(body + QSize(2 * rim, 2 * rim),
                 look.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.translate(rim, rim);
    painter.scale(body.width() / size.width(), body.height() / size.height());
    look.paint(painter, size);
    painter.end();
    return image;
}

QImage PaintLookOnce(const Look& look, QSizeF size, qreal density) {
    const Raster raster = Rasterise(look, size, density);
    return raster.rim == 0 && raster.image.size() == raster.body ? raster.image : PaintLook(look, size, density, 0);
}

QSizeF StageScaleOfLook(QSizeF size) {
    const QSize body = BodyOf(size, DensityOfLook(size, stageScale));
    return {body.width() / size.width(), body.height() / size.height()};
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    RedrawOnChange(staticMetaObject);
}

void RasterItem::RedrawOnChange(const QMetaObject& type) {
    static const QMetaMethod redraw = staticMetaObject.method(staticMetaObject.indexOfSlot("update()"));
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
        connect(this, type.property(i).notifySignal(), this, redraw);
    }
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    Look look = CurrentLook();
    // A hidden item lets go of its painted look: a dialog that was put away, or a panel that waits in the layer kept
    // across scenes, would otherwise hold it for good. Shown again, it is painted again, unless the cache has it.
    if (_inComposite || !look.paint || size().isEmpty() || !(_fill > 0) || !isVisible()) {
        delete old;
        return nullptr;
    }
    std::optional<QPainterPath> filled;
    if (_fill < 1) filled = FilledPart(boundingRect(), _fill, _fillMethod == Radial, _fillReversed);

    auto* node = old ? static_cast<RasterNode*>(old) : new RasterNode(window());
    node->Show(std::move(look), size(), std::move(filled));
    return node;
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) update();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

}  // namespace quick
}  // namespace korvel
