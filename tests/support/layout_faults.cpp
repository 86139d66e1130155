#include "support/layout_faults.h"

#include <QRegularExpression>
#include <algorithm>

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/quick/stage.h"
#include "support/screen.h"

namespace korvel {
namespace {

constexpr qreal kSmallestTarget = 96;
constexpr qreal kSlack = 1;  // for rounding

qreal Number(const QQuickItem& item, const char* property) {
    return item.property(property).toReal();
}

// The stage clips too, so this also holds `area` against the window.
bool IsCutOff(const QQuickItem& item, const QRectF& area) {
    bool scrollsSideways = false, scrollsDown = false;
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable")) {
            scrollsSideways |= Number(*above, "contentWidth") > above->width();
            scrollsDown |= Number(*above, "contentHeight") > above->height();
        }
        if (!above->clip() || above->property("wipes").toBool()) continue;
        const QRectF place = item.mapRectToItem(above, area);
        if (!scrollsSideways && (place.left() < -kSlack || place.right() > above->width() + kSlack)) return true;
        if (!scrollsDown && (place.top() < -kSlack || place.bottom() > above->height() + kSlack)) return true;
    }
    return false;
}

QRectF LettersOf(const QQuickItem& text) {
    const QSizeF size(Number(text, "contentWidth"), Number(text, "contentHeight"));
    const int alignment =
        text.property("effectiveHorizontalAlignment").toInt() | text.property("verticalAlignment").toInt();
    const auto share = [alignment](int middle, int end) { return alignment & middle ? 0.5 : alignment & end ? 1 : 0; };
    const QRectF lines(QPointF((text.width() - size.width()) * share(Qt::AlignHCenter, Qt::AlignRight),
                               (text.height() - size.height()) * share(Qt::AlignVCenter, Qt::AlignBottom)),
                       size);
    // A line is taller than its letters.
    const qreal leading = size.height() / std::max(1.0, Number(text, "lineCount")) / 4;
    return lines.adjusted(0, leading, 0, -leading);
}

bool IsClipped(const QQuickItem& text) {
    const QRectF letters = LettersOf(text);
    return text.property("truncated").toBool() || letters.width() > text.width() + kSlack ||
           letters.height() > text.height() + kSlack || IsCutOff(text, letters);
}

// A MouseArea has an `enabled` of its own, beside the one that it inherits.
bool IsControl(const QQuickItem& item) {
    return item.inherits("QQuickMouseArea") && item.isEnabled() && item.property("enabled").toBool();
}

bool ReadsLikeKey(const QString& text) {
    static const QRegularExpression kKeyOrPlaceholder(R"([a-z]_[a-z]|\{\w*[:}])");
    return text.contains(kKeyOrPlaceholder);
}

std::string PathOf(const QQuickItem& item) {
    QStringList names;
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (!above->objectName().isEmpty()) names.prepend(above->objectName());
    }
    return names.join('/').toStdString();
}

QRectF InWindow(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

bool LiesIn(const QQuickItem& item, const QQuickItem& ancestor) {
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (above == &ancestor) return true;
    }
    return false;
}

// Less what the items between it and `top` clip off.
QRectF DrawnArea(const QQuickItem& item, const QQuickItem& top) {
    QRectF area = InWindow(item);
    for (const QQuickItem* above = item.parentItem(); above && above != top.parentItem(); above = above->parentItem()) {
        if (above->clip()) area &= InWindow(*above);
    }
    return area;
}

}  // namespace

bool Covers(const Node& over, const Node& under) {
    const QQuickItem& top = over.Item();
    const QRectF covered = InWindow(under.Item());
    const bool isMereFrame = top.parentItem() && top.size() == top.parentItem()->size();
    bool covers = false;
    screen::ForEachShown([&](const QQuickItem& item) {
        if (covers || !LiesIn(item, top) || (&item == &top && isMereFrame)) return;
        covers = DrawnArea(item, top).intersects(covered);
    });
    return covers;
}

bool DrawnAbove(const Node& over, const Node& under) {
    for (const QQuickItem* top = &over.Item(); top->parentItem(); top = top->parentItem()) {
        const QQuickItem* bottom = &under.Item();
        while (bottom && bottom->parentItem() != top->parentItem()) bottom = bottom->parentItem();
        if (!bottom) continue;
        const QList<QQuickItem*> children = top->parentItem()->childItems();
        return children.indexOf(top) > children.indexOf(bottom);
    }
    return false;
}

bool TextsLieAcross(const Node& holder, const Node& area) {
    const QRectF room = InWindow(area.Item());
    bool inside = true;
    screen::ForEachShown([&](const QQuickItem& item) {
        if (!LiesIn(item, holder.Item()) || !item.inherits("QQuickText")) return;
        const QRectF letters = item.mapRectToScene(LettersOf(item));
        inside &= letters.left() >= room.left() - kSlack && letters.right() <= room.right() + kSlack;
    });
    return inside;
}

std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    screen::ForEachShown([&](const QQuickItem& item) {
        const auto note = [&](std::string_view fault) { faults.push_back(fmt::format("{}: {}", PathOf(item), fault)); };
        if (item.inherits("QQuickText") || item.inherits("QQuickTextInput")) {
            const QString text = item.property("text").toString();
            if (text.isEmpty()) return;
            if (IsClipped(item)) note("clipped text: " + text.toStdString());
            if (ReadsLikeKey(text)) note("a key shows: " + text.toStdString());
        } else if (IsControl(item)) {
            if (IsCutOff(item, item.boundingRect())) note("control outside the window");
            if (std::min(item.width(), item.height()) < kSmallestTarget) note("control too small");
        }
    });
    return faults;
}

}  // namespace korvel
