// The kept banner that shows an offer, pushed or asked for: the controller that shows it hears its accept button.
#pragma once

#include <functional>

#include "core/purchase/event_offer.h"
#include "engine/widgets.h"

namespace korvel {

class AnnouncementBanner final : public Persistent<AnnouncementBanner> {
public:
    // `accept` runs the offer's action; the banner has closed by then.
    void Show(const AnnouncementBannerViewModel& viewModel, std::function<void()> accept);
    // Also stops the countdown.
    void Hide();
    bool IsShown() const { return _panel->IsActive(); }

private:
    void Awake() override;

    void UpdateAcceptButton(double seconds);
    void SetAcceptButtonText(double seconds);
    void UpdateRejectButton();
    Task<> Progress();

    Ref<Node> _panel = Find("offerBanner");
    Button _acceptButton = Find("offerBanner/accept"), _rejectButton = Find("offerBanner/reject");
    Image _bannerImage = Find("offerBanner/picture"), _progressImage = Find("offerBanner/progress");
    std::optional<AnnouncementBannerViewModel> _data;
    std::function<void()> _accept;
    std::string _shownIn;  // the scene
    TaskHandle _progress;
};

}  // namespace korvel
