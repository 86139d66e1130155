#include "shop/offers/announcement_banner.h"

#include "core/shell/custom_scene_manager.h"
#include "engine/scenes.h"
#include "shop/offers/announcement_data.h"

namespace korvel {

void AnnouncementBanner::Awake() {
    _acceptButton.OnClick(*this, [this] {
        // The action may open another banner, which must not lose its handler to this one.
        const std::function<void()> accept = std::exchange(_accept, {});
        Hide();
        if (accept) accept();
    });
    _rejectButton.OnClick(*this, [this] { Hide(); });
    // A new scene takes the dialogs off the stack but leaves a kept one on the screen, where nothing would close it.
    Scenes().SceneLoaded.Add(*this, [this](const std::string& scene) {
        if (scene != _shownIn) Hide();
    });
}

void AnnouncementBanner::Show(const AnnouncementBannerViewModel& viewModel, std::function<void()> accept) {
    _data.emplace(viewModel);
    _accept = std::move(accept);
    _shownIn = Scenes().ActiveName();
    UpdateAcceptButton(0);
    UpdateRejectButton();
    _bannerImage.SetSprite(_data->Banner);
    if (!IsShown()) CustomSceneManager::OpenDialog(_panel);
    _progress.Stop();
    if (_data->CloseCountDownTimer > 0) _progress = Run(Progress());
}

void AnnouncementBanner::Hide() {
    _progress.Stop();
    CustomSceneManager::CloseDialog(_panel);
    _panel->SetActive(false);
}

void AnnouncementBanner::UpdateRejectButton() {
    _rejectButton->SetActive(!_data->RejectButtonTitle.empty());
    _rejectButton.SetText(_data->RejectButtonTitle);
}

void AnnouncementBanner::UpdateAcceptButton(double seconds) {
    const int total = _data->CloseCountDownTimer;
    if (total > 0) {
        SetAcceptButtonText(seconds);
    } else {
        _acceptButton.SetText(_data->AcceptButtonTitle);
    }
    _progressImage.SetFill(total > 0 ? static_cast<float>(seconds / total) : 1.0f);
}

void AnnouncementBanner::SetAcceptButtonText(double seconds) {
    _acceptButton.SetText(AcceptButtonText(_data->AcceptButtonTitle, seconds));
}

// The back key or a new scene may have closed the banner meanwhile; then the countdown has nothing left to close.
Task<> AnnouncementBanner::Progress() {
    double remaining = _data->CloseCountDownTimer;
    while (remaining > 0) {
        if (!IsShown()) co_return;
        UpdateAcceptButton(remaining);
        co_await NextFrame();
        remaining -= Time::Delta().count();
    }
    _progressImage.SetFill(0);
    Hide();
}

}  // namespace korvel
