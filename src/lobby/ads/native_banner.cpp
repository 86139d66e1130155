/*
 * Requests a native banner and shows it when both the data and the screen's wish are there. Loaded
 * fills the shared cache and shows the banner if Show was the last wish; Show uses the cache if
 * the banner came first. Init has to precede Start and Show, which do nothing without a system.
 */
#include "lobby/ads/native_banner.h"

#include <optional>

#include "engine/per_run.h"
#include "platform/log.h"

namespace korvel {
namespace {

// The last loaded banner, shared by the controllers of every scene.
PerRun<std::optional<NativeBannerData>> cachedBanner;

}  // namespace

NativeBannerElement NativeBannerView::GetElement() {
    return {.Host = Ref(&node()),
            .IconImage = _iconImage.node(),
            .MainImage = _mainImage.node(),
            .Title = _titleText.node(),
            .Description = _descriptionText.node(),
            .CallToActionText = _callToActionText.node()};
}

// The shape of the picture's place in the layout decides, not that of the ad's textures; a square
// counts as portrait.
bool NativeBannerView::IsLandscape() const {
    const Vec2 size = _mainImage->Size();
    return size.x > size.y;
}

void NativeBannerView::Show(const NativeBannerData& data) {
    node().SetActive(true);
    upPanel->SetActive(true);
    _titleText.SetText(data.Title);
    _descriptionText.SetText(data.Description);
    if (_callToActionText) _callToActionText.SetText(data.CallToActionText);
    if (data.IconTexture) _iconImage.SetSprite(data.IconTexture);
    const Sprite& picture = IsLandscape() ? data.LandscapeMainTexture : data.PortraitMainTexture;
    if (picture) _mainImage.SetSprite(picture);
}

void NativeBannerView::Hide() {
    node().SetActive(false);
}

void NativeBannerController::Init(NativeBannerView& view, INativeBannerSystem& system) {
    _bannerView = &view;
    _bannerSystem = &system;
    Hide();
    system.Initialized.Add(*this, [this] { RequestToLoad(); });
    system.Loaded.Add(*this, &NativeBannerController::OnLoaded);
    system.LoadingFailed.Add(*this, &NativeBannerController::OnLoadingFailed);
    view.adButton.OnClick(*this, &NativeBannerController::OnBannerClicked);
}

void NativeBannerController::Start() {
    // A system that reports a loaded banner is still asked again when the cache is empty, as there
    // would be no data to show.
    if (_bannerSystem && _bannerSystem->IsInitialized() && !(_bannerSystem->IsLoaded() && *cachedBanner)) {
        RequestToLoad();
    }
}

void NativeBannerController::OnDestroy() {
    Hide();
    if (!_bannerSystem) return;
    // The system is not owned here and may outlive this controller, so its events must no longer
    // lead to it.
    _bannerSystem->Initialized.Remove(*this);
    _bannerSystem->Loaded.Remove(*this);
    _bannerSystem->LoadingFailed.Remove(*this);
}

void NativeBannerController::RequestToLoad() {
    // The old banner goes at once, so neither Show nor a click can use it while the request runs.
    cachedBanner->reset();
    _bannerSystem->Request(_bannerView->GetElement());
}

void NativeBannerController::Show() {
    // Noted before the early returns, so that OnLoaded knows to show a banner that arrives later.
    _isVisible = true;
    if (!_bannerSystem || !_bannerSystem->IsInitialized()) return;
    if (!_bannerSystem->IsLoaded()) return RequestToLoad();
    if (*cachedBanner) _bannerView->Show(**cachedBanner);
}

void NativeBannerController::Hide() {
    _isVisible = false;
    if (_bannerView) _bannerView->Hide();
    if (_bannerSystem) _bannerSystem->Hide();
}

void NativeBannerController::OnLoaded(const NativeBannerData& data) {
    Log::Info("OnLoaded Banner");
    *cachedBanner = data;
    if (_isVisible && _bannerView) _bannerView->Show(data);
}

void NativeBannerController::OnLoadingFailed(const std::string& message) {
    Log::Info("OnLoadingFailed Banner error, {}", message);
    cachedBanner->reset();
}

void NativeBannerController::OnBannerClicked() {
    // A click goes to the cached banner's own callback; with an empty cache it does nothing.
    if (*cachedBanner && (*cachedBanner)->AdClicked) (*cachedBanner)->AdClicked();
}

}  // namespace korvel
