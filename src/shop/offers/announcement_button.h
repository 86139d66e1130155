// The main menu's part of the special offer: a ready banner shows over the menu, and the offer button shows the
// current offer's icon and counts down to its end.
#pragma once

#include <chrono>
#include <optional>

#include "engine/widgets.h"
#include "shop/offers/announcement_data.h"

namespace korvel {

class AnnouncementButtonController;

class AnnouncementButtonView {
public:
    // The slot holds the button, and takes no room while there is no offer.
    explicit AnnouncementButtonView(Ref<Node> slot) : _slot(std::move(slot)) {}

    void Initialize(AnnouncementButtonController& controller);
    void SetIcon(const Sprite& sprite) const { _icon.SetSprite(sprite); }
    void Disable() const { _slot->SetActive(false); }
    void Enabled() const { _slot->SetActive(true); }
    void DisableTimer() const { _timerBox->SetActive(false); }
    void EnableTimer() const { _timerBox->SetActive(true); }
    void SetTimerText(std::optional<std::chrono::milliseconds> remaining) const;
    void BtnClicked() const;

private:
    Ref<Node> _slot;
    Ref<AnnouncementButtonController> _controller;
    Button _button = _slot->Find("offerButton");
    Ref<Node> _timerBox = _button->Find("timerBox");
    Text _timerText = _button->Find("timerBox/timer");
    Image _icon = _button->Find("icon");
};

class AnnouncementButtonController final : public Controller<AnnouncementButtonController> {
public:
    // `slot` holds shop/offers/OfferButton.qml.
    explicit AnnouncementButtonController(Ref<Node> slot) : _view(std::move(slot)) {}

    void ReloadAnnouncement();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnAnnouncementShow();
    Task<> DisplayAnnouncementButton(std::optional<AnnouncementResponseData> offer);
    Task<> RunTimer();
    std::optional<std::chrono::milliseconds> Remaining() const;

    AnnouncementButtonView _view;
    std::optional<std::chrono::milliseconds> _expirationTime;
    TaskHandle _display, _timer;
};

}  // namespace korvel
