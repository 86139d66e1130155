#include "core/ui/scrolling.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr float kThresholdFactor = 0.05f;
constexpr Seconds kPageTurn = 0.3s;

constexpr float kNearAnEnd = 0.2f;
constexpr float kAutoScrollSpeed = 10;
constexpr float kSquaredSnapDistance = 0.02f;

}  // namespace

void ScrollViewPager::Start() {
    _totalPages = static_cast<int>(_scrollRect.Content()->Children().size());
    if (_totalPages == 0) return;
    node().Set("pageCount", _totalPages);
    _nextButton.OnClick(*this, [this] { NextPage(); });
    _prevButton.OnClick(*this, [this] { PrevPage(); });
    _scrollRect.DragBegan().Add(*this, [this] {
        _turning.Kill();
        _dragStartPos = _scrollRect.Progress();
    });
    _scrollRect.DragEnded().Add(*this, [this] { OnEndDrag(); });
    GoToPage(0, false);
}

void ScrollViewPager::GoToPage(int page, bool changeSmoothly) {
    const int lastPage = std::max(0, _totalPages - 1);
    _currentPage = std::clamp(page, 0, lastPage);
    node().Set("currentPage", _currentPage);
    _prevButton->SetInteractable(_currentPage > 0);
    _nextButton->SetInteractable(_currentPage < lastPage);

    const float target = static_cast<float>(_currentPage) / static_cast<float>(std::max(1, lastPage));
    _turning.Kill();
    if (!changeSmoothly) return _scrollRect.SetProgress(target);
    _turning = Animate(*this, kPageTurn, [this, from = _scrollRect.Progress(), target](float t) {
        _scrollRect.SetProgress(Lerp(from, target, t));
    });
}

void ScrollViewPager::OnEndDrag() {
    const float distance = _scrollRect.Progress() - _dragStartPos;
    const int turn = std::abs(distance) <= kThresholdFactor ? 0 : distance > 0 ? 1 : -1;
    GoToPage(_currentPage + turn, true);
}

void ScrollViewArrowHandler::Awake() {
    _scrollRect.Scrolled().Add(*this, [this] { OnScrollValueChanged(); });
    _topArrow.OnClick(*this, [this] { ScrollToTop(); });
    _bottomArrow.OnClick(*this, [this] { ScrollToBottom(); });
}

void ScrollViewArrowHandler::SetScrollActive(bool active) {
    node().Set("scrolling", active);
    ShowArrow(true);
}

void ScrollViewArrowHandler::OnScrollValueChanged() {
    const float progress = _scrollRect.Progress();
    if (progress <= kNearAnEnd) ShowArrow(true);
    if (progress >= 1 - kNearAnEnd) ShowArrow(false);
}

void ScrollViewArrowHandler::ShowArrow(bool bottom) {
    if (!IsScrollActive()) return;
    _topArrow->Set("shown", !bottom);
    _bottomArrow->Set("shown", bottom);
}

void ScrollViewArrowHandler::ScrollTo(float target) {
    _autoScrollRoutine.Stop();
    _autoScrollRoutine = Run(AutoScroll(target));
}

// Keeps its own position, since a list too short to scroll would never report getting nearer.
Task<> ScrollViewArrowHandler::AutoScroll(float target) {
    for (float position = _scrollRect.Progress(); (target - position) * (target - position) > kSquaredSnapDistance;) {
        co_await NextFrame();
        position = Lerp(position, target, std::min(1.f, static_cast<float>(Time::Delta().count()) * kAutoScrollSpeed));
        _scrollRect.SetProgress(position);
    }
    _scrollRect.SetProgress(target);
}

}  // namespace korvel
