// The league screen's on-demand offers: it asks the server for the offer of a situation, hands the screen the answer
// with its picture, and sells the offered pack with the success and failure dialogs of its own.
#pragma once

#include <optional>

#include "core/data/player_profile.h"
#include "core/data/shop_catalogue.h"
#include "core/purchase/event_offer.h"
#include "core/purchase/in_app_purchase.h"
#include "core/util/image_downloader.h"
#include "core/util/request_object.h"
#include "engine/widgets.h"
#include "shop/offers/announcement_data.h"

namespace korvel {

struct EventBasedAnnouncementRequest : BaseRequest {
    int CallSituation = 0;

    KORVEL_FIELDS(CallSituation)
};

class EventBasedAnnouncementController final : public IEventBasedAnnouncement {
public:
    // The dialogs are the ones of shop/offers/OfferDialogs.qml.
    explicit EventBasedAnnouncementController(Ref<Node> dialogs);

    void SendRequest(int callSituation) override;
    void ShowBanner(const AnnouncementBannerViewModel& viewModel) override;
    void OnBannerClicked();
    // Always as a coin pack: the server's product type is not read.
    void Purchase(const std::string& productId, PurchaseType type);
    bool IsPaymentSuccessOpen() const { return _isSuccessPaymentDialogOpen; }

    void OnBtnCloseInConfirmPurchaseDialog_Click();
    void OnBtnCloseSuccessDialog();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    Task<> OnAnnouncementReceived(ResponseData reply);
    void OnWalletAnswered(const WalletChange& change);
    void OnPurchaseSuccess(const PurchaseSucceededEventArgs& args);
    void OnPurchaseFail(const PurchaseFailedEventArgs& args);
    void OpenSuccessDialog();
    void OpenFailDialog();
    Task<Sprite> DownloadBanner(std::string imageUrl);

    ImageDownloader _imageDownloader;
    Ref<Node> FailPurchaseDialog, SuccessPaymentDialog;
    Text txtSuccessPayment;
    bool _isSuccessPaymentDialogOpen = false;
    // Set by a catalogue row of the product bought; else the wallet's gain is the success text's.
    bool _successTextSet = false;
    bool _isFocus = true;
    std::optional<AnnouncementResponseData> _data;
    Ref<IInAppPurchaseSystem> _iapSystem;
    std::vector<SubscriptionShopItem> _subscriptionPackData;
    CoinShopData _coinPackData;
    TicketShopData _ticketPackData;
};

}  // namespace korvel
