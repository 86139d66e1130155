// The list behind the friend-table and watchable-table lists: records known by a text id, shown in a grid whose rows
// exist only for the records in and just below the view, slid in when shown, faded out when removed, and glided to
// their new places after a removal or a sort. It is a component on the kit's VirtualList, whose row template it copies.
#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/virtual_list.h"
#include "social/lists/list_grid.h"

namespace korvel {

// A row of the list, on a copy of the template. Its node's alpha is the one that fades.
template <class TData>
class ListViewItem : public Component {
public:
    // Called whenever the row is shown, and again whenever its record is refreshed or replaced.
    virtual void Bind(const TData& data) = 0;
    // The row goes back to the pool.
    virtual void OnRecycle() {}
};

template <class TData, class TRow>
    requires std::derived_from<TRow, ListViewItem<TData>>
class RecyclableListView : public Component {
public:
    using IdGetter = std::function<std::string(const TData&)>;

    // Set before Initialize; the template's size is taken there.
    ListGrid grid;
    bool animateInsert = true;  // slide rows in when shown; glide them after a sort
    Seconds insertDuration = 0.2s;
    bool animateRemove = true;
    Seconds removeDuration = 0.2s;

    // Once, before anything else.
    void Initialize(IdGetter getId) {
        idGetter = std::move(getId);
        grid.templateSize = _frame.RowSize();
        _frame.Scrolled().Remove(*this);
        _frame.Scrolled().Add(*this, [this] { Refresh(false); });
        for (Event<>* resized : {&_frame.WidthChanged(), &_frame.HeightChanged()}) {
            resized->Remove(*this);
            // A taller view needs rows that the last window did not reach.
            resized->Add(*this, [this] {
                LayoutVisible(false);
                Refresh(false);
            });
        }
    }

    void SetItems(std::vector<TData> list) {
        items = std::move(list);
        RebuildMap();
        Resize();
        Refresh(true);
    }

    // Does not look for the id among those listed.
    void AddItem(TData data) {
        items.push_back(std::move(data));
        idToIndex[idGetter(items.back())] = static_cast<int>(items.size()) - 1;
        Resize();
        Refresh(true);
    }

    // Keeps the order and the layout; an unknown id is ignored.
    void UpdateItem(const std::string& id, TData data) {
        const auto found = idToIndex.find(id);
        if (found == idToIndex.end()) return;
        TData& record = items.at(found->second);
        record = std::move(data);
        if (const auto shown = visibleById.find(id); shown != visibleById.end()) shown->second->row->Bind(record);
    }

    void RemoveItem(const std::string& id) {
        if (idToIndex.contains(id)) StartRemove(id);
    }

    // By one key, ascending or descending; the sort is stable.
    template <class KeyOf>
    void SortItems(const KeyOf& keySelector, bool ascending) {
        SortItems(keySelector, [](const TData&) { return 0; }, ascending);
    }

    // By a first key in the given direction, then by a second always ascending.
    template <class KeyOf, class SecondKeyOf>
    void SortItems(const KeyOf& keySelector, const SecondKeyOf& secondKeySelector, bool ascending) {
        if constexpr (std::is_constructible_v<bool, const KeyOf&>) {
            if (!keySelector) return;
        }
        if (items.size() < 2) return;
        // Equal records keep their order by their old places, which makes this stable without std::stable_sort,
        // whose buffer libstdc++ 12 has deprecated.
        std::vector<int> order(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, [&](int a, int b) {
            const TData &x = items[a], &y = items[b];
            const auto first = keySelector(x), second = keySelector(y);
            if (first < second) return ascending;
            if (second < first) return !ascending;
            const auto thenX = secondKeySelector(x), thenY = secondKeySelector(y);
            if (thenX < thenY) return true;
            if (thenY < thenX) return false;
            return a < b;
        });
        std::vector<TData> sorted;
        sorted.reserve(items.size());
        for (const int index : order) sorted.push_back(std::move(items[index]));
        items = std::move(sorted);
        RebuildMap();
        Resize();
        LayoutVisible(animateInsert);
        Refresh(true);
    }

    void SetFixedColumnWidth(float width) {
        grid.useFixedColumnWidth = true;
        grid.fixedColumnWidth = std::max(width, 0.f);
        LayoutVisible(false);
    }

    void UseCalculatedColumnWidth() {
        grid.useFixedColumnWidth = false;
        LayoutVisible(false);
    }

    void SetHorizontalAlignmentCenter() {
        grid.horizontalAlignment = HorizontalAlignment::Center;
        LayoutVisible(false);
    }

    // What the list holds and shows

    const std::vector<TData>& Items() const { return items; }
    bool Contains(const std::string& id) const { return idToIndex.contains(id); }
    bool IsRemoving(const std::string& id) const { return pendingRemove.contains(id); }
    RowWindow Window() const { return {firstVisible, lastVisible}; }
    std::size_t MadeRows() const { return _slots.size(); }

    Ref<TRow> RowShowing(const std::string& id) const {
        const auto shown = visibleById.find(id);
        return shown != visibleById.end() ? shown->second->row : nullptr;
    }

protected:
    // After every change of the number of records.
    virtual void OnCountChanged() {}

private:
    // A copy of the template and the two motions that the list stops on their own: its place and its fade.
    struct Slot {
        Ref<Node> node;
        Ref<TRow> row;
        Tween move, fade;
    };

    void RebuildMap() {
        idToIndex.clear();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) idToIndex[idGetter(items[i])] = i;
    }

    void Resize() {
        _frame.SetContentHeight(grid.ContentHeight(static_cast<int>(items.size())));
        OnCountChanged();
    }

    void Refresh(bool force) {
        const RowWindow window =
            grid.Window(_frame.ScrollOffset(), _frame.ViewportHeight(), static_cast<int>(items.size()));
        if (!force && window.first == firstVisible && window.last == lastVisible) return;
        firstVisible = window.first;
        lastVisible = window.last;

        tempRemoveList.clear();
        for (const auto& [id, slot] : visibleById) {
            const auto listed = idToIndex.find(id);
            if (listed == idToIndex.end() || !window.Contains(listed->second)) tempRemoveList.push_back(id);
        }
        std::vector<std::string> interrupted;
        for (const std::string& id : tempRemoveList) {
            if (Recycle(id)) interrupted.push_back(id);
        }

        for (int i = window.first; i <= window.last && i < static_cast<int>(items.size()); ++i) {
            const std::string id = idGetter(items[i]);
            if (const auto shown = visibleById.find(id); shown != visibleById.end()) {
                shown->second->row->Bind(items[i]);
            } else {
                Show(i, items[i], id);
            }
        }

        // Their fades were stopped, and nothing else would ever end their removal.
        for (const std::string& id : interrupted) FinalizeRemove(id);
    }

    void Show(int index, const TData& data, const std::string& id) {
        Slot& slot = TakeSlot();
        slot.node->SetActive(true);
        visibleById[id] = &slot;
        const Vec2 place = grid.GetItemPosition(index, _frame.ContentWidth());
        // A glide begun before the row was recycled would carry it off.
        slot.move.Kill();
        Put(slot, place);
        slot.row->Bind(data);
        slot.fade.Kill();
        slot.node->SetAlpha(1);
        if (animateInsert) {
            Put(slot, place + Vec2{0, 0.35f * grid.RowHeight()});
            slot.move = slot.node->LocalMoveTo(CentreOf(place), insertDuration);
        }
    }

    // True when this stops the fade of a removal, which then has to be ended by other means.
    bool Recycle(const std::string& id) {
        const auto shown = visibleById.find(id);
        if (shown == visibleById.end()) return false;
        Slot& slot = *shown->second;
        visibleById.erase(shown);
        const bool fading = slot.fade.IsActive();
        slot.fade.Kill();
        slot.node->SetAlpha(1);
        slot.row->OnRecycle();
        slot.node->SetActive(false);
        _pool.push_back(&slot);
        return fading && pendingRemove.contains(id);
    }

    void LayoutVisible(bool animate) {
        const float contentWidth = _frame.ContentWidth();
        for (const auto& [id, slot] : visibleById) {
            const auto listed = idToIndex.find(id);
            // Every realised row is active itself; only its list may be hidden, as on a tab not shown, and it is laid
            // out all the same.
            if (listed == idToIndex.end()) continue;
            const Vec2 place = grid.GetItemPosition(listed->second, contentWidth);
            slot->move.Kill();
            if (animate) {
                SetSize(*slot);
                slot->move = slot->node->LocalMoveTo(CentreOf(place), kLayoutDuration);
            } else {
                Put(*slot, place);
            }
        }
    }

    void StartRemove(const std::string& id) {
        if (pendingRemove.contains(id) || !idToIndex.contains(id)) return;
        pendingRemove.insert(id);
        const auto shown = visibleById.find(id);
        if (shown == visibleById.end() || !animateRemove) return FinalizeRemove(id);
        Slot& slot = *shown->second;
        slot.fade.Kill();
        slot.node->SetAlpha(1);
        slot.fade = slot.node->FadeTo(0, removeDuration).OnComplete(*this, [this, id] { FinalizeRemove(id); });
    }

    void FinalizeRemove(const std::string& id) {
        const auto listed = idToIndex.find(id);
        // A removal whose record a new list dropped ends here too, or the id could never be removed again.
        if (listed == idToIndex.end()) return void(pendingRemove.erase(id));
        const int index = listed->second;
        const float offset = _frame.ScrollOffset();
        const int firstIndex = grid.FirstIndexAt(offset);
        const bool animate = index >= firstIndex && index <= lastVisible;

        items.erase(items.begin() + index);
        RebuildMap();
        Resize();
        LayoutVisible(animate);
        if (index < firstIndex) {
            _frame.SetScrollOffset(grid.OffsetAfterRemoval(offset, index, static_cast<int>(items.size())));
        }
        Refresh(true);
        pendingRemove.erase(id);
    }

    Slot& TakeSlot() {
        if (!_pool.empty()) {
            Slot* slot = _pool.front();
            _pool.pop_front();
            return *slot;
        }
        auto slot = std::make_unique<Slot>();
        slot->node = _frame.MakeRow();
        slot->row = slot->node->template Attach<TRow>();
        return *_slots.emplace_back(std::move(slot));
    }

    Vec2 ItemSize() const { return {grid.GetItemWidth(_frame.ContentWidth()), grid.RowHeight()}; }

    // A place is the row's top-left corner; the node is placed by its centre, in world units.
    Vec2 CentreOf(Vec2 place) const {
        const Vec2 size = ItemSize();
        return Vec2{place.x + size.x / 2, place.y - size.y / 2} * (1 / kLayoutUnitsPerWorldUnit);
    }

    void SetSize(Slot& slot) const { slot.node->SetSize(ItemSize() * (1 / kLayoutUnitsPerWorldUnit)); }

    void Put(Slot& slot, Vec2 place) const {
        SetSize(slot);
        slot.node->SetLocalPosition(CentreOf(place));
    }

    static constexpr Seconds kLayoutDuration = 0.15s;

    std::vector<TData> items;
    std::unordered_map<std::string, int> idToIndex;
    std::set<std::string> pendingRemove;
    std::vector<std::string> tempRemoveList;
    std::unordered_map<std::string, Slot*> visibleById;
    IdGetter idGetter;
    int firstVisible = -1, lastVisible = -1;

    ListFrame _frame = Ref(&node());
    std::vector<std::unique_ptr<Slot>> _slots;
    std::deque<Slot*> _pool;
};

}  // namespace korvel
