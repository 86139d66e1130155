// Scroll views that do more than scroll: one that turns pages, and one with arrows that say where there is more.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

namespace korvel {

// For the kit's `Pager`. Each child of its content is a page.
class ScrollViewPager : public Component {
public:
    void GoToPage(int page, bool changeSmoothly);
    void NextPage() { GoToPage(currentPage + 1, true); }
    void PrevPage() { GoToPage(currentPage - 1, true); }
    int CurrentPage() const { return currentPage; }

private:
    void OnEnable() override { GoToPage(0, false); }
    void Start() override;
    void OnBeginDrag();
    void OnEndDrag();

    ScrollView scrollRect = Find("pages");
    Button nextButton = Find("next"), prevButton = Find("previous");
    Tween _turning;
    int totalPages = 0, currentPage = 0;
    float dragStartPos = 0;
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
    void Start() override { ChangeArrowAndPaddingVisibility(true); }
    void SetScrollActive(bool active);
    void OnScrollValueChanged();
    void ChangeArrowAndPaddingVisibility(bool showBottomArrow);
    void ScrollTo(float target);
    Task<> AutoScroll(float target);

    ScrollView scrollRect = Find("scroll");
    Button animTopArrow = Find("topArrow"), animBottomArrow = Find("bottomArrow");
    TaskHandle autoScrollRoutine;
};

}  // namespace korvel
