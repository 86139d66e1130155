// Scroll views that do more than scroll: one that turns pages, and one with arrows that say where there is more.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace korvel {

// For the kit's `Pager`. Each child of its content is a page.
class ScrollViewPager : public Component {
public:
    void GoToPage(int page, bool changeSmoothly);
    void NextPage() { GoToPage(_currentPage + 1, true); }
    void PrevPage() { GoToPage(_currentPage - 1, true); }
    int CurrentPage() const { return _currentPage; }

private:
    void OnEnable() override { GoToPage(0, false); }
    void Start() override;
    void OnEndDrag();

    ScrollView _scrollRect = Find("pages");
    Button _nextButton = Find("next"), _prevButton = Find("previous");
    Tween _turning;
    int _totalPages = 0, _currentPage = 0;
    float _dragStartPos = 0;
};

// For the kit's `ArrowList`. One arrow shows at a time: the lower near the top of the list, the upper near its end.
class ScrollViewArrowHandler : public Component {
public:
    void EnableScroll() { SetScrollActive(true); }
    void DisableScroll() { SetScrollActive(false); }
    bool IsScrollActive() const { return node().Get<bool>("scrolling"); }

    void ScrollToTop() { ScrollTo(0); }
    void ScrollToBottom() { ScrollTo(1); }

private:
    void Awake() override;
    void Start() override { ShowArrow(true); }
    void SetScrollActive(bool active);
    void OnScrollValueChanged();
    void ShowArrow(bool bottom);
    void ScrollTo(float target);
    Task<> AutoScroll(float target);

    ScrollView _scrollRect = Find("scroll");
    Button _topArrow = Find("topArrow"), _bottomArrow = Find("bottomArrow");
    TaskHandle _autoScrollRoutine;
};

}  // namespace korvel
