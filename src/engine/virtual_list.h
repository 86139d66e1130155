// Lists that make rows only for what shows and reuse them, on the kit's VirtualList: the frame on which a list places
// rows of its own, and a list of rows bound to indexes.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/widgets.h"

namespace korvel {

// The rows that a vertical list realises, first and last inclusive; empty when last < first.
struct RowWindow {
    int first = 0, last = -1;

    bool Contains(int index) const { return index >= first && index <= last; }
    friend constexpr bool operator==(RowWindow, RowWindow) = default;
};

// Of `count` rows a `span` apart (a row and its gap) below `padding`, those that meet a view `viewport` high at
// `offset`, and `margin` rows beyond each edge. Lengths in layout units.
RowWindow VisibleRows(float offset, float viewport, float span, float padding, int count, int margin);

// The kit's VirtualList as a surface. Lengths are in layout units; the offset grows downwards from 0 at the top.
class ListFrame : public Widget {
public:
    using Widget::Widget;

    // A new copy of the row template, hidden, under an origin of no size at the content's top left: a row's local
    // position is its centre measured from there, y up, so it stays put while the content's height changes.
    Ref<Node> MakeRow() const;

    // The declared `rowWidth` and `rowHeight`, or, while the height is 0, the size of the first row made (one is made
    // to measure if need be). A width of 0 means that the template has none of its own.
    Vec2 RowSize() const;

    float ScrollOffset() const;
    // Also stops a flick, which would otherwise carry on from where it was.
    void SetScrollOffset(float offset) const;
    float ViewportHeight() const;
    float ContentWidth() const;
    float ContentHeight() const;
    void SetContentHeight(float height) const;

    // 1 at the top, 0 at the bottom, and 0 while everything fits. Set clamps to 0 .. 1.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) const;

    Event<>& Scrolled() const;
    Event<>& WidthChanged() const;
    Event<>& HeightChanged() const;
};

// A column of `RowCount()` rows, of which only those in view and `marginRows` beyond exist, each bound by the row
// callback to its index. The rows are made as the window first needs them and reused, never destroyed by the list.
class VirtualList : public ListFrame {
public:
    using ListFrame::ListFrame;
    using Binder = std::function<void(const Ref<Node>& row, int index)>;

    // Replaces the earlier callback; the realised rows are bound again.
    void OnBindRow(Object& owner, Binder bind) const;

    // Gives each row a component of its own, made with the row, and binds through it.
    template <class Row>
    void OnBindRow(Object& owner, std::function<void(Row& row, int index)> bind) const {
        OnBindRow(owner, [bind = std::move(bind)](const Ref<Node>& row, int index) {
            Ref<Row> component = row->GetComponent<Row>();
            if (!component) component = row->Attach<Row>();
            bind(*component, index);
        });
    }

    int RowCount() const;
    // Keeps the offset as far as the new length allows, and binds every realised row again: the records behind the
    // indexes may have moved.
    void SetRowCount(int count) const;
    // Binds the realised rows again, for records that changed in place.
    void RefreshRows() const;
    // No rows, at the top.
    void Clear() const;

    // The row that shows `index`, or none while it is out of the window.
    Ref<Node> BoundRow(int index) const;
    RowWindow Window() const;
};

}  // namespace korvel
