#include "support/layout_faults.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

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

// What the overlap check compares: the letters of a text, the look of a control (the item that holds its MouseArea,
// not the larger area that takes a finger), a piece of play such as a card, or art that guides the player, as the
// finger that shows a drag; as much of each as clipping leaves. Only a text can be overlapped: a control that lies over
// another on purpose is common (a badge on an avatar, a bar over a scrolling list), and its words are what show it.
struct Piece {
    enum class Kind { Text, Control, Play, Guide };

    const QQuickItem* item;
    QRectF area;
    Kind kind;
    bool inPlay;  // lies in a piece of play
};

bool IsOfType(const QQuickItem& item, std::string_view type) {
    for (const QMetaObject* meta = item.metaObject(); meta; meta = meta->superClass()) {
        if (std::string_view(meta->className()).starts_with(type)) return true;
    }
    return false;
}

bool LiesInAny(const QQuickItem& item, const std::function<bool(const QQuickItem&)>& is) {
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (is(*above)) return true;
    }
    return false;
}

bool Stacks(const QQuickItem& item) {
    return item.property("stacks").toBool();
}

// What a progress bar wipes is a second copy of its text, on purpose.
bool Wipes(const QQuickItem& item) {
    return item.property("wipes").toBool();
}

// What lies over the screen by design and hides what it covers: a dialog, a screen, a scene or a kept item (a toast
// among them, which passes in a moment) laid over another, or an item with the property `covers` (a drawer, a menu, a
// panel over the table).
bool IsCover(const QQuickItem& item, const QQuickItem& root) {
    const QQuickItem* parent = item.parentItem();
    return IsOfType(item, "Dialog_QMLTYPE") || IsOfType(item, "Screen_QMLTYPE") || item.property("covers").toBool() ||
           (parent && parent->parentItem() == &root);
}

// `upper` lies in a cover that does not hold `lower`.
bool CoversByDesign(const QQuickItem& upper, const QQuickItem& lower, const QQuickItem& root) {
    for (const QQuickItem* above = &upper; above && above != &root; above = above->parentItem()) {
        if (IsCover(*above, root) && !LiesIn(lower, *above)) return true;
    }
    return false;
}

QRectF ClippedInWindow(const QQuickItem& item, QRectF area) {
    area = item.mapRectToScene(area);
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip()) area &= InWindow(*above);
    }
    return area;
}

std::optional<Piece> PieceOf(const QQuickItem& item) {
    using enum Piece::Kind;
    if (LiesInAny(item, Wipes)) return {};
    const auto piece = [&](const QQuickItem& shown, QRectF area, Piece::Kind kind) {
        return Piece{&shown, ClippedInWindow(shown, area), kind, LiesInAny(shown, Stacks)};
    };
    if (Stacks(item)) return piece(item, item.boundingRect(), Play);
    if (item.property("guides").toBool()) return piece(item, item.boundingRect(), Guide);
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput")) {
        if (item.property("text").toString().trimmed().isEmpty()) return {};
        return piece(item, LettersOf(item), Text);
    }
    // A blocker only keeps taps from what lies behind it, and the grip of a card is the card's.
    if (!IsControl(item) || item.acceptedMouseButtons() == Qt::AllButtons || !item.parentItem() ||
        LiesInAny(item, Stacks))
        return {};
    // A tap area that fills what holds it makes that a control.
    const QQuickItem* look = item.parentItem();
    if (const QQuickItem* holder = look->parentItem();
        holder && look->size() == holder->size() && look->position().isNull())
        look = holder;
    return piece(*look, look->boundingRect(), Control);
}

// Anything that lies over a text drawn before it, outside the covers that hide it by design. What an item holds is its
// own, and pieces of play lie over each other.
std::vector<std::string> Overlaps() {
    std::vector<Piece> pieces;
    const QQuickItem& root = Stage::Get().Root();
    screen::ForEachShown([&](const QQuickItem& item) {
        if (auto piece = PieceOf(item); piece && !piece->area.isEmpty()) pieces.push_back(*piece);
    });
    std::vector<std::string> faults;
    for (auto upper = pieces.begin(); upper != pieces.end(); ++upper) {
        for (auto lower = pieces.begin(); lower != upper; ++lower) {
            if (lower->kind != Piece::Kind::Text || lower->item == upper->item || (lower->inPlay && upper->inPlay))
                continue;
            if (CoversByDesign(*upper->item, *lower->item, root)) continue;
            if (LiesIn(*lower->item, *upper->item) || LiesIn(*upper->item, *lower->item)) continue;
            const QRectF common = upper->area & lower->area;
            if (common.width() <= 2 * kSlack || common.height() <= 2 * kSlack) continue;
            faults.push_back(fmt::format("{}: overlaps the text of {}: {}", PathOf(*upper->item), PathOf(*lower->item),
                                         lower->item->property("text").toString().toStdString()));
        }
    }
    return faults;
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
    std::ranges::move(Overlaps(), std::back_inserter(faults));
    return faults;
}

}  // namespace korvel
