// The main menu's native banner: the controller asks the banner system for a banner as soon as it may and shows it
// when the screen wants it; the view lays out the banner's parts.
#pragma once

#include "core/ads/native_banners.h"
#include "engine/widgets.h"

namespace korvel {

class NativeBannerView final : public Component {
public:
    NativeBannerElement GetElement();
    void Show(const NativeBannerData& data);
    void Hide();

    // Bound to the banner's button by the controller.
    Button adButton = Find("callToAction");

private:
    void Awake() override { Hide(); }
    bool IsLandscape() const;

    // The view's own node is the banner's panel.
    Ref<Node> upPanel = Find("upPanel");
    Text _titleText = Find("upPanel/title");
    Text _descriptionText = Find("description");
    Text _callToActionText = Find("callToAction");
    Image _iconImage = Find("upPanel/icon");
    Image _mainImage = Find("picture");
};

class NativeBannerController final : public Component {
public:
    void Init(NativeBannerView& view, INativeBannerSystem& system);
    // The screen wants the banner: shown now if one is loaded, else once one is.
    void Show();
    void Hide();

private:
    void Start() override;
    void OnDestroy() override;
    void RequestToLoad();
    void OnLoaded(const NativeBannerData& data);
    void OnLoadingFailed(const std::string& message);
    void OnBannerClicked();

    Ref<NativeBannerView> _bannerView;
    INativeBannerSystem* _bannerSystem = nullptr;
    bool _isVisible = false;
};

}  // namespace korvel
