// The server's special offer: it comes pushed or with the login, waits in a file until its banner's picture has come,
// and shows once the next time the main menu does. The record stays for the menu's offer button until the next offer.
#pragma once

#include <optional>

#include "core/purchase/event_offer.h"
#include "core/purchase/in_app_purchase.h"
#include "core/util/image_downloader.h"
#include "core/util/request_object.h"
#include "core/util/singleton.h"
#include "realtime/data_object.h"
#include "shop/offers/announcement_data.h"

namespace korvel {

class AnnouncementBanner;

class AnnouncementController : public Singleton<AnnouncementController> {
public:
    // Made on demand it has no banner, and shows nothing.
    explicit AnnouncementController(Ref<AnnouncementBanner> banner = {}) : _announcementBanner(std::move(banner)) {}

    // "getSpecialOffer", and the login data's "specialOffer".
    void Handle(const realtime::DataObject& offer);
    // By the main menu whenever it shows, and whenever an offer becomes ready while it does.
    void TryShow();
    Task<> ReloadAnnouncement();
    Task<Sprite> GetAnnouncementIcon();
    const std::optional<AnnouncementResponseData>& GetAnnouncementData() const { return _data; }
    void OnBannerClicked();

    Event<> ReadyToShow;
    bool IsReady() const { return _isReady; }

protected:
    virtual void RaiseReadyToShowEvent();

private:
    Task<> DownloadBanner();
    Task<Sprite> DownloadSpriteAsync(std::string url);
    void ShowBanner(const AnnouncementBannerViewModel& viewModel);
    AnnouncementBannerViewModel ViewModel() const;
    void BuyPack(const ActionLink& link);
    void OnPurchaseSuccess(const PurchaseSucceededEventArgs& args);
    void Unfollow();

    Ref<AnnouncementBanner> _announcementBanner;
    AnnouncementStorage _announcementStorage;
    ImageDownloader _imageDownloader;
    Sprite _bannerSprite;
    Sprite _iconSprite;
    bool _isReady = false;
    std::optional<AnnouncementResponseData> _data;
    // Counts the offers, so that a picture of an older one is not kept for the newer.
    int _generation = 0;
    TaskHandle _bannerDownload;
    // The purchase system followed for a coin pack bought through the banner, until it succeeds or fails.
    Ref<IInAppPurchaseSystem> _purchaseSystem;
    std::string _productId;
};

}  // namespace korvel
