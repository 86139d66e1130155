/*
 * Computes where the cells of a scrolling grid lie and which of them are in view, from the
 * settings and the item count alone. Positions run downwards as negative y, while scroll offsets
 * grow as positive numbers. Columns() is at least 1, which the divisions by it rely on.
 */
#include "social/lists/list_grid.h"

#include <algorithm>
#include <cmath>

namespace korvel {

int ListGrid::Columns() const {
    return std::max(columnCount, 1);
}

// Rounds up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
int ListGrid::RowsFor(int count) const {
    return count > 0 ? (count + Columns() - 1) / Columns() : 0;
}

float ListGrid::GetFixedItemWidth() const {
    return fixedColumnWidth > 0 ? fixedColumnWidth : templateSize.x;
}

float ListGrid::GetItemWidth(float contentWidth) const {
    if (useFixedColumnWidth) return GetFixedItemWidth();
    return (contentWidth - padding.left - padding.right - horizontalSpacing * (Columns() - 1)) / Columns();
}

float ListGrid::GetAlignedStartX(float contentWidth) const {
    const float grid = GetItemWidth(contentWidth) * Columns() + horizontalSpacing * (Columns() - 1);
    // A grid wider than the space has no free width rather than a negative one, so it starts at
    // the left padding under each alignment.
    const float free = std::max(0.f, contentWidth - padding.left - padding.right - grid);
    switch (horizontalAlignment) {
        case HorizontalAlignment::Left:
            return static_cast<float>(padding.left);
        case HorizontalAlignment::Right:
            return padding.left + free;
        case HorizontalAlignment::Center:
            break;
    }
    return padding.left + free / 2;
}

Vec2 ListGrid::GetItemPosition(int index, float contentWidth) const {
    return {GetAlignedStartX(contentWidth) + (GetItemWidth(contentWidth) + horizontalSpacing) * GetColumn(index),
            -padding.top - VerticalSpan() * GetRow(index)};
}

float ListGrid::ContentHeight(int count) const {
    const int rows = RowsFor(count);
    const float grid = std::max(0.f, RowHeight() * rows + verticalSpacing * std::max(rows - 1, 0));
    return grid + padding.top + padding.bottom;
}

int ListGrid::FirstIndexAt(float scrollOffset) const {
    if (VerticalSpan() <= 0) return 0;
    return std::max(0, static_cast<int>(std::floor((scrollOffset - padding.top) / VerticalSpan()))) * Columns();
}

RowWindow ListGrid::Window(float scrollOffset, float viewportHeight, int count) const {
    // Rows of no height would all be in view.
    if (VerticalSpan() <= 0) return {0, count - 1};
    const int firstRow = FirstIndexAt(scrollOffset) / Columns();
    const int rowsInView = static_cast<int>(std::ceil(viewportHeight / VerticalSpan()));
    // A view that begins inside a row can show part of one row more than rowsInView; the second
    // extra row is a reserve. With 3 columns, first row 4, 3 rows in view and 100 items, the
    // window is 12 to 26. With no items its end is -1.
    return {firstRow * Columns(), std::min((firstRow + rowsInView + 2) * Columns() - 1, count - 1)};
}

float ListGrid::OffsetAfterRemoval(float scrollOffset, int index, int countAfter) const {
    // The offset moves only if a whole row vanishes above the view: from 7 items to 6 in 3 columns
    // the rows drop from 3 to 2, but from 6 to 5 they stay at 2.
    if (index >= FirstIndexAt(scrollOffset) || RowsFor(countAfter + 1) == RowsFor(countAfter)) return scrollOffset;
    return std::max(0.f, scrollOffset - VerticalSpan());
}

}  // namespace korvel
