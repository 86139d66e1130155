/*
 * Drives two scroll views by their progress, which runs from 0 to 1. In the pager, buttons and
 * drags all end in GoToPage, which alone sets the page, the buttons' state and the scroll target.
 * In the arrow list, scrolling decides which arrow shows, and a click on an arrow starts a task
 * that moves the list frame by frame.
 */
#include "core/ui/scrolling.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr float thresholdFactor = 0.05f;
constexpr Seconds kPageTurn = 0.3s;

constexpr float kNearAnEnd = 0.2f;
constexpr float autoScrollSpeed = 10;
constexpr float kSquaredSnapDistance = 0.02f;

}  // namespace

void ScrollViewPager::Start() {
    totalPages = static_cast<int>(scrollRect.Content()->Children().size());
    if (totalPages == 0) return;
    node().Set("pageCount", totalPages);
    nextButton.OnClick(*this, [this] { NextPage(); });
    prevButton.OnClick(*this, [this] { PrevPage(); });
    scrollRect.DragBegan().Add(*this, [this] { OnBeginDrag(); });
    scrollRect.DragEnded().Add(*this, [this] { OnEndDrag(); });
    GoToPage(0, false);
}

void ScrollViewPager::GoToPage(int page, bool changeSmoothly) {
    // Before Start has counted the pages totalPages is 0; the max keeps the range of the clamp
    // valid then.
    const int lastPage = std::max(0, totalPages - 1);
    currentPage = std::clamp(page, 0, lastPage);
    node().Set("currentPage", currentPage);
    prevButton->SetInteractable(currentPage > 0);
    nextButton->SetInteractable(currentPage < lastPage);

    // Five pages put page 2 at 2 / 4 = 0.5. A single page divides by 1 instead of 0.
    const float target = static_cast<float>(currentPage) / static_cast<float>(std::max(1, lastPage));
    // An older turn would go on writing its own progress over the new target.
    _turning.Kill();
    if (!changeSmoothly) return scrollRect.SetProgress(target);
    _turning = Animate(*this, kPageTurn, [this, from = scrollRect.Progress(), target](float t) {
        scrollRect.SetProgress(Lerp(from, target, t));
    });
}

void ScrollViewPager::OnBeginDrag() {
    _turning.Kill();
    dragStartPos = scrollRect.Progress();
}

void ScrollViewPager::OnEndDrag() {
    const float distance = scrollRect.Progress() - dragStartPos;
    // A drag from 0.50 to 0.56 turns one page on, one to 0.54 slides back to the current page.
    // However long the drag, it turns one page at most.
    const int turn = std::abs(distance) <= thresholdFactor ? 0 : distance > 0 ? 1 : -1;
    GoToPage(currentPage + turn, true);
}

void ScrollViewArrowHandler::Awake() {
    scrollRect.Scrolled().Add(*this, [this] { OnScrollValueChanged(); });
    animTopArrow.OnClick(*this, [this] { ScrollToTop(); });
    animBottomArrow.OnClick(*this, [this] { ScrollToBottom(); });
}

void ScrollViewArrowHandler::SetScrollActive(bool active) {
    // Set first, because the arrows are left as they are while scrolling is off.
    node().Set("scrolling", active);
    ChangeArrowAndPaddingVisibility(true);
}

void ScrollViewArrowHandler::OnScrollValueChanged() {
    const float progress = scrollRect.Progress();
    // Between 0.2 and 0.8 neither test holds, and the arrows stay as they were.
    if (progress <= kNearAnEnd) ChangeArrowAndPaddingVisibility(true);
    if (progress >= 1 - kNearAnEnd) ChangeArrowAndPaddingVisibility(false);
}

void ScrollViewArrowHandler::ChangeArrowAndPaddingVisibility(bool showBottomArrow) {
    if (!IsScrollActive()) return;
    animTopArrow->Set("shown", !showBottomArrow);
    animBottomArrow->Set("shown", showBottomArrow);
}

void ScrollViewArrowHandler::ScrollTo(float target) {
    autoScrollRoutine.Stop();
    autoScrollRoutine = Run(AutoScroll(target));
}

// Keeps its own position, since a list too short to scroll would never report getting nearer.
Task<> ScrollViewArrowHandler::AutoScroll(float target) {
    // Ends at a distance of about 0.14, the root of 0.02, and the last line jumps the rest. From 0
    // to 1 with frames of 0.02 s, each covers a fifth of what remains, so the loop takes nine.
    for (float position = scrollRect.Progress(); (target - position) * (target - position) > kSquaredSnapDistance;) {
        co_await NextFrame();
        // The cap keeps a frame longer than 0.1 s from overshooting the target.
        position = Lerp(position, target, std::min(1.f, static_cast<float>(Time::Delta().count()) * autoScrollSpeed));
        scrollRect.SetProgress(position);
    }
    scrollRect.SetProgress(target);
}

}  // namespace korvel
