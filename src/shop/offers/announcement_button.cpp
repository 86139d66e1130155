/*
 * Keeps the offer button in step with the current offer: its icon, its countdown and whether it
 * shows at all. The controller takes the offer when enabled and again at each ReadyToShow, and
 * runs a display task that waits for the icon and then starts the timer task. Both tasks write to
 * the same view, so an old one is stopped before its successor starts, and OnDisable stops both.
 */
#include "shop/offers/announcement_button.h"

#include "core/util/saturating.h"
#include "shop/offers/announcement_controller.h"

namespace korvel {

void AnnouncementButtonView::Initialize(AnnouncementButtonController& controller) {
    _controller = &controller;
    _button.OnClick(controller, [this] { BtnClicked(); });
    Disable();
}

void AnnouncementButtonView::BtnClicked() const {
    if (_controller) _controller->ReloadAnnouncement();
}

void AnnouncementButtonView::SetTimerText(std::optional<std::chrono::milliseconds> remaining) const {
    if (remaining) _timerText.SetText(OfferTimerText(*remaining));
}

// The banner shows first, so that the button below it knows the offer that it shows.
void AnnouncementButtonController::OnEnable() {
    _view.Initialize(*this);
    const auto offers = AnnouncementController::Instance();
    if (!offers) return;
    offers->TryShow();
    _display = Run(DisplayAnnouncementButton(offers->GetAnnouncementData()));
    // Both handlers are added under this owner, so the single Remove in OnDisable takes them off
    // together.
    offers->ReadyToShow.Add(*this, [offers] { offers->TryShow(); });
    offers->ReadyToShow.Add(*this, &AnnouncementButtonController::OnAnnouncementShow);
}

void AnnouncementButtonController::OnDisable() {
    _display.Stop();
    _timer.Stop();
    if (const auto offers = AnnouncementController::Instance()) offers->ReadyToShow.Remove(*this);
}

void AnnouncementButtonController::OnAnnouncementShow() {
    // An earlier display may still be waiting for its icon and would otherwise put the old offer
    // on the button afterwards.
    _display.Stop();
    if (const auto offers = AnnouncementController::Instance()) {
        _display = Run(DisplayAnnouncementButton(offers->GetAnnouncementData()));
    }
}

Task<> AnnouncementButtonController::DisplayAnnouncementButton(std::optional<AnnouncementResponseData> offer) {
    if (!offer) co_return _view.Disable();
    const auto offers = AnnouncementController::Instance();
    const Sprite icon = offers ? co_await offers->GetAnnouncementIcon() : Sprite();
    // Tested after the wait, since the offer may run out while its icon loads.
    if (!icon || IsExpired(offer->ExpirationTime, Time::Unix())) co_return _view.Disable();
    _view.SetIcon(icon);
    if (offer->ExpirationTime != 0) {
        _expirationTime = std::chrono::milliseconds(PlausibleUnixMilliseconds(offer->ExpirationTime));
        _view.SetTimerText(Remaining());
        _view.EnableTimer();
    } else {
        _expirationTime.reset();
        _view.DisableTimer();
    }
    // An offer without an end has nothing to count.
    _timer.Stop();
    if (_expirationTime) _timer = Run(RunTimer());
    // Comes last, so that the button appears with its icon and timer already set.
    _view.Enabled();
}

std::optional<std::chrono::milliseconds> AnnouncementButtonController::Remaining() const {
    if (!_expirationTime) return std::nullopt;
    // An end at 100000 ms and a clock at 40000 ms leave 60000 ms. Past the end the result is
    // negative, which RunTimer takes as over.
    return *_expirationTime - Time::Unix();
}

Task<> AnnouncementButtonController::RunTimer() {
    while (true) {
        co_await Wait(1s);
        const auto remaining = Remaining();
        // Checked once a second, so the button may outlast the offer by about that long: with 2500
        // ms left it sees roughly 1500, 500 and then -500, and hides.
        if (!remaining || remaining->count() <= 0) co_return _view.Disable();
        _view.SetTimerText(remaining);
    }
}

void AnnouncementButtonController::ReloadAnnouncement() {
    // Started on the offers' controller and held by neither task handle here, so OnDisable does
    // not stop a reload.
    if (const auto offers = AnnouncementController::Instance()) offers->Run(offers->ReloadAnnouncement());
}

}  // namespace korvel
