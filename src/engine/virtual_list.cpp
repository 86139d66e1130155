/*
 * Shows a long list with few rows. IndexedRows, a component on the list's node, maps indexes to
 * rows; scrolling or a new height makes Fill work out the window of visible indexes, put aside the
 * rows that left it and reuse them for those that entered. ListFrame makes rows from the QML
 * template and reads or sets the list's geometry. VirtualList is a handle whose calls reach the
 * IndexedRows of its node, attached on first use, so copies share their state.
 */
#include "engine/virtual_list.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace korvel {
namespace {

float RealOf(const QQuickItem& item, const char* property) {
    return static_cast<float>(item.property(property).toReal());
}

float MeasuredHeight(const QQuickItem& row) {
    return static_cast<float>(row.height() > 0 ? row.height() : row.implicitHeight());
}

float MeasuredWidth(const QQuickItem& row) {
    return static_cast<float>(row.width() > 0 ? row.width() : row.implicitWidth());
}

// The state behind a VirtualList's handle: which row shows which index, and the rows put aside.
class IndexedRows final : public Component {
public:
    void SetCount(int rows) {
        count = std::max(rows, 0);
        // Comes first, so that the height below is known from a row that is kept as a spare;
        // otherwise RowSize might make one and destroy it.
        if (count > 0) Measure();
        const float padding = Padding();
        // Ten rows of 40 with spacing 5 and padding 8 give 16 + 450 - 5 = 461, as no gap follows
        // the last row.
        _frame.SetContentHeight(count > 0 ? 2 * padding + count * Span() - Spacing() : 2 * padding);
        const float end = std::max(0.f, _frame.ContentHeight() - _frame.ViewportHeight());
        // A shorter list may leave the view beyond its new end.
        if (_frame.ScrollOffset() > end) _frame.SetScrollOffset(end);
        Fill(true);
    }

    // Recycles what left the window and makes up what entered it; `rebind` binds the rows that stayed too.
    void Fill(bool rebind) {
        // Span is asked for only when there are rows to show, since it may have to make one.
        const RowWindow window = count > 0 ? VisibleRows(_frame.ScrollOffset(), _frame.ViewportHeight(), Span(),
                                                         Padding(), count, _frame->Get<int>("marginRows"))
                                           : RowWindow{};
        if (!rebind && window == _window) return;
        _window = window;

        // All leaving rows are put aside before any are taken below, so they can be reused at
        // once. An entry whose row is null is dropped, and its index gets another if it is in the
        // window.
        for (auto bound = rows.begin(); bound != rows.end();) {
            if (window.Contains(bound->first) && bound->second) {
                ++bound;
                continue;
            }
            if (bound->second) {
                bound->second->SetActive(false);
                _spare.push_back(bound->second);
            }
            bound = rows.erase(bound);
        }
        // A callback may change the list under the loop, so each row is looked up afresh.
        for (int index = window.first; index <= window.last; ++index) {
            Ref<Node> row = BoundRow(index);
            if (row && !rebind) continue;
            const bool fresh = !row;
            if (fresh) {
                row = TakeRow();
                Place(*row, index);
                // Entered before bind, so that a callback that asks for this index finds the row.
                rows[index] = row;
            }
            bind(row, index);
            // Shown only once bound, and only if the callback has not taken the row away from its
            // index.
            if (fresh && row && BoundRow(index) == row) row->SetActive(true);
        }
    }

    void PlaceAll() {
        for (const auto& [index, row] : rows) {
            if (row) Place(*row, index);
        }
    }

    void Rebind() {
        // Goes through a copy, because a callback may change `rows`; the test skips rows that lost
        // their index meanwhile.
        for (const auto bound = rows; const auto& [index, row] : bound) {
            if (row && BoundRow(index) == row) bind(row, index);
        }
    }

    Ref<Node> BoundRow(int index) const {
        const auto found = rows.find(index);
        return found != rows.end() ? found->second : nullptr;
    }

    RowWindow Shown() const { return _window; }

    Event<Ref<Node>, int> bind;
    int count = 0;
    std::map<int, Ref<Node>> rows;

private:
    void Awake() override {
        // A new offset or height changes which rows are visible; a new width only changes their
        // size.
        _frame.Scrolled().Add(*this, [this] { Fill(false); });
        _frame.HeightChanged().Add(*this, [this] { Fill(false); });
        _frame.WidthChanged().Add(*this, [this] { PlaceAll(); });
    }

    // The template's height is known once a row exists.
    void Measure() {
        if (!_measured) _spare.push_back(_frame.MakeRow());
        // Set after MakeRow, so a throw there leaves the next call to try again.
        _measured = true;
    }

    Ref<Node> TakeRow() {
        std::erase_if(_spare, [](const Ref<Node>& row) { return !row; });
        if (_spare.empty()) return _frame.MakeRow();
        Ref<Node> row = _spare.back();
        _spare.pop_back();
        return row;
    }

    void Place(Node& row, int index) const {
        QQuickItem& item = row.Item();
        const float padding = Padding();
        item.setPosition({padding, padding + index * Span()});
        item.setSize({std::max(0.f, _frame.ContentWidth() - 2 * padding), _frame.RowSize().y});
    }

    float Padding() const { return _frame->Get<float>("padding"); }
    float Spacing() const { return _frame->Get<float>("spacing"); }
    float Span() const { return _frame.RowSize().y + Spacing(); }

    VirtualList _frame = Ref(&node());
    std::vector<Ref<Node>> _spare;
    RowWindow _window;
    bool _measured = false;
};

IndexedRows& RowsOf(const Widget& list) {
    Ref<IndexedRows> rows = list->GetComponent<IndexedRows>();
    if (!rows) rows = list->Attach<IndexedRows>();
    return *rows;
}

}  // namespace

RowWindow VisibleRows(float offset, float viewport, float span, float padding, int count, int margin) {
    if (count <= 0 || span <= 0) return {};
    const auto rowAt = [&](float y) { return static_cast<int>(std::floor((y - padding) / span)); };
    // With offset 100, viewport 200, span 45, padding 8 and margin 1, first is floor(92 / 45) - 1
    // = 1 and last is floor(292 / 45) + 1 = 7, inclusive. The clamps cover overscroll at both
    // ends.
    const int first = std::clamp(rowAt(offset) - margin, 0, count - 1);
    const int last = std::clamp(rowAt(offset + std::max(viewport, 0.f)) + margin, 0, count - 1);
    return {first, std::max(first, last)};
}

Ref<Node> ListFrame::MakeRow() const {
    QQuickItem& list = node()->Item();
    auto* component = qvariant_cast<QQmlComponent*>(list.property("row"));
    if (!component) throw std::logic_error(fmt::format("the list \"{}\" has no row template", node()->Name()));
    // The template's own context resolves the names it uses; the list's is the fallback.
    QQmlContext* context = component->creationContext() ? component->creationContext() : qmlContext(&list);
    auto* item = qobject_cast<QQuickItem*>(component->beginCreate(context));
    if (!item) throw std::logic_error(fmt::format("the row template of \"{}\" makes no item", node()->Name()));
    QQuickItem& origin = node()->Find("origin")->Item();
    // The parents are set before completeCreate, so completion handlers find them in place.
    // setParent makes the origin the owner, setParentItem has the row drawn there.
    item->setParent(&origin);
    item->setParentItem(&origin);
    component->completeCreate();

    // A list without a rowHeight takes it from its first row, and later rows leave it alone.
    if (RealOf(list, "rowHeight") <= 0) {
        if (MeasuredHeight(*item) <= 0) {
            throw std::logic_error(fmt::format("the rows of \"{}\" have no height", node()->Name()));
        }
        list.setProperty("rowHeight", MeasuredHeight(*item));
        if (RealOf(list, "rowWidth") <= 0) list.setProperty("rowWidth", MeasuredWidth(*item));
    }

    const Ref<Node> row = Node::Of(item);
    row->SetActive(false);
    return row;
}

Vec2 ListFrame::RowSize() const {
    const QQuickItem& list = node()->Item();
    // Made only for its side effect: MakeRow stores a height above zero or throws.
    if (RealOf(list, "rowHeight") <= 0) MakeRow()->Destroy();
    return {RealOf(list, "rowWidth"), RealOf(list, "rowHeight")};
}

float ListFrame::ScrollOffset() const {
    return node()->Get<float>("contentY");
}

void ListFrame::SetScrollOffset(float offset) const {
    // A flick still running would move the content on from the new offset.
    QMetaObject::invokeMethod(&node()->Item(), "cancelFlick");
    node()->Set("contentY", offset);
}

float ListFrame::ViewportHeight() const {
    return node()->Get<float>("height");
}

float ListFrame::ContentWidth() const {
    return node()->Get<float>("contentWidth");
}

float ListFrame::ContentHeight() const {
    return node()->Get<float>("contentHeight");
}

void ListFrame::SetContentHeight(float height) const {
    node()->Find("content")->Set("height", std::max(height, 0.f));
}

float ListFrame::VerticalNormalizedPosition() const {
    const float range = ContentHeight() - ViewportHeight();
    // 1 is the top and 0 the bottom: with a range of 300, an offset of 75 gives 0.75. A list that
    // cannot scroll gives 0.
    return range > 0 ? 1 - std::clamp(ScrollOffset() / range, 0.f, 1.f) : 0;
}

void ListFrame::SetVerticalNormalizedPosition(float position) const {
    const float range = std::max(0.f, ContentHeight() - ViewportHeight());
    SetScrollOffset((1 - std::clamp(position, 0.f, 1.f)) * range);
}

Event<>& ListFrame::Scrolled() const {
    return node()->On("contentYChanged");
}

Event<>& ListFrame::WidthChanged() const {
    return node()->On("widthChanged");
}

Event<>& ListFrame::HeightChanged() const {
    return node()->On("heightChanged");
}

void VirtualList::OnBindRow(Object& owner, Binder bind) const {
    IndexedRows& rows = RowsOf(*this);
    rows.bind.Set(owner, std::move(bind));
    // Rows that are already showing get the new binder's content at once.
    rows.Fill(true);
}

int VirtualList::RowCount() const {
    return RowsOf(*this).count;
}

void VirtualList::SetRowCount(int count) const {
    RowsOf(*this).SetCount(count);
}

void VirtualList::RefreshRows() const {
    RowsOf(*this).Rebind();
}

void VirtualList::Clear() const {
    IndexedRows& rows = RowsOf(*this);
    // The rows become spares and are not destroyed. SetCount pulls back only an offset past the
    // end, so the next line also undoes one above the top.
    rows.SetCount(0);
    SetScrollOffset(0);
}

Ref<Node> VirtualList::BoundRow(int index) const {
    return RowsOf(*this).BoundRow(index);
}

RowWindow VirtualList::Window() const {
    return RowsOf(*this).Shown();
}

}  // namespace korvel
