/*
 * Requests an offer for a situation, passes the answer on with its downloaded picture, and follows
 * a purchase through to its dialogs. The last answer stays in _data, which a later click on the
 * banner reads for its link. A purchase ends in two steps: the success event opens the dialog and
 * asks for the wallet, and the wallet's answer then reports the coins gained. Whichever step knows
 * the amount first words the success text, and _successTextSet carries that between them.
 * Listeners are added in OnEnable and Start, and OnDisable takes them off.
 */
#include "shop/offers/event_based_announcement_controller.h"

#include "core/data/player_profile_manager.h"
#include "core/data/static_data_manager.h"
#include "core/localization/localize.h"
#include "core/market_link.h"
#include "core/region.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"
#include "net/network_manager.h"
#include "platform/links.h"
#include "platform/log.h"
#include "shop/offers/announcement_banner.h"
#include "shop/screen/shop_rules.h"

namespace korvel {
namespace {

// Adding and removing the network listener both go by this name, so they have to use the same one.
constexpr char kReply[] = "getEventSpecialOffer";

// Gives the first row whose shopItem equals the product, or null when there is none. The pointer
// leads into the given vector and holds only while that vector is unchanged.
template <class Row>
const Row* RowOf(const std::vector<Row>& rows, const std::string& productId) {
    const auto found = std::ranges::find(rows, productId, &Row::shopItem);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

EventBasedAnnouncementController::EventBasedAnnouncementController(Ref<Node> dialogs)
    : FailPurchaseDialog(dialogs->Find("offerFailDialog")),
      SuccessPaymentDialog(dialogs->Find("offerPurchaseDialog")),
      txtSuccessPayment(dialogs->Find("offerPurchaseDialog/message")) {}

void EventBasedAnnouncementController::Awake() {
    // Both buttons of the failure dialog do the same thing, so they share one handler.
    for (const char* name : {"close", "ok"}) {
        Button(FailPurchaseDialog->Find(name)).OnClick(*this, [this] { OnBtnCloseInConfirmPurchaseDialog_Click(); });
    }
    Button(SuccessPaymentDialog->Find("collect")).OnClick(*this, [this] { OnBtnCloseSuccessDialog(); });
}

void EventBasedAnnouncementController::OnEnable() {
    if (const auto network = NetworkManager::Instance()) {
        network->AddListener(kReply, *this, [this](const ResponseData& reply) { Run(OnAnnouncementReceived(reply)); });
    }
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        // The wallet can change for other reasons too; only a change that answers a request goes
        // on to close the waiting panel and count a gain.
        if (change.Asked()) OnWalletAnswered(change);
    });
    Prefs().SetString("lastShopItemSelected", "");
}

void EventBasedAnnouncementController::Start() {
    if (!_iapSystem) _iapSystem = IInAppPurchaseSystem::Instance();
    // The listeners go on before Initialize(), so that a failure raised during that call is
    // already heard here and takes the waiting panel away.
    if (_iapSystem) {
        _iapSystem->InitializeFailed.Add(
            *this, [](const InitializeFailedEventArgs&) { WaitingPanel::DisplayWaitingDialog(false); });
        _iapSystem->PurchaseFailed.Add(*this, &EventBasedAnnouncementController::OnPurchaseFail);
        _iapSystem->PurchaseSucceeded.Add(*this, &EventBasedAnnouncementController::OnPurchaseSuccess);
        _iapSystem->Initialize();
    }
    // These catalogues serve the success text: OnPurchaseSuccess looks up the bought product in
    // them to name its coins, tickets or days.
    _ticketPackData = StaticDataManager::LoadOrEmpty<TicketShopData>(StaticDataFileName::TicketShop);
    _coinPackData = StaticDataManager::LoadOrEmpty<CoinShopData>(StaticDataFileName::CoinShop);
    _subscriptionPackData =
        StaticDataManager::LoadOrEmpty<SubscriptionShopData>(StaticDataFileName::SubscriptionShopItem)
            .subscriptionShopItems;
}

void EventBasedAnnouncementController::OnDisable() {
    if (const auto network = NetworkManager::Instance()) {
        network->RemoveListener(kReply, *this);
    }
    PlayerProfile::WalletChanged->Remove(*this);
    // The reference is empty if Start has not run or found no purchase system, and then there is
    // nothing to unfollow.
    if (_iapSystem) Unfollow(*_iapSystem, *this);
}

// The request names only the situation: the server words its offer in the language of the login ("clientLanguage"),
// so after a switch within a session the offer keeps that language until the next login.
void EventBasedAnnouncementController::SendRequest(int callSituation) {
    if (const auto network = NetworkManager::Instance()) {
        network->SendJsonRequest("getAnnouncementRequest",
                                 platform::ToJson(EventBasedAnnouncementRequest{.CallSituation = callSituation}));
    }
}

// An answer that is no offer reads as none, so that the screen still falls back to its own dialog.
Task<> EventBasedAnnouncementController::OnAnnouncementReceived(ResponseData reply) {
    // An unreadable answer still goes through to Received, with Id -1, instead of ending here; the
    // listener would otherwise wait for an answer that never comes.
    _data = ReadOffer(reply.JsonData).value_or(AnnouncementResponseData{.Id = -1});
    // A second answer may replace _data during the download. The copy keeps this answer's texts
    // together with its own picture.
    const AnnouncementResponseData offer = *_data;
    const Sprite image = co_await DownloadBanner(offer.ImageUrl);
    Received({.Id = offer.Id,
              .CallSituation = offer.CallSituation,
              .CloseCountDownTimer = offer.CloseCountDownTimer,
              .AcceptButton = offer.AcceptButton,
              .RejectButton = offer.RejectButton,
              .BannerImage = image,
              .IsActive = offer.IsActive});
}

Task<Sprite> EventBasedAnnouncementController::DownloadBanner(std::string imageUrl) {
    // A blank address gives an empty sprite without a download, so Received is still raised for an
    // offer that has no picture.
    if (imageUrl.find_first_not_of(" \t\r\n") == std::string::npos) co_return Sprite();
    co_return co_await _imageDownloader.DownloadImage(std::move(imageUrl));
}

void EventBasedAnnouncementController::ShowBanner(const AnnouncementBannerViewModel& viewModel) {
    const auto banner = AnnouncementBanner::Instance();
    if (!banner) return;
    // The click comes later than this call, so the callback tests its reference before using the
    // controller.
    banner->Show(viewModel, [self = Ref<EventBasedAnnouncementController>(this)] {
        if (self) self->OnBannerClicked();
    });
}

// Scenes are not the league's to open from here: such a link only closes the banner.
void EventBasedAnnouncementController::OnBannerClicked() {
    // Hiding comes before any look at the link, so the banner closes even when the offer has no
    // link or an unreadable one.
    if (const auto banner = AnnouncementBanner::Instance()) banner->Hide();
    if (!_data) return;
    const std::optional<ActionLink> link = ReadActionLink(*_data);
    if (!link) return;
    if (link->Type == ActionLinkType::Url) {
        if (!ToastHelper::OpenLinkOrSay(link->Url)) Log::Warning("Offer {} links to {}", _data->Id, link->Url);
    } else if (link->Type == ActionLinkType::ShopPack) {
        Purchase(link->ProductId, link->PurchaseType);
    }
}

void EventBasedAnnouncementController::Purchase(const std::string& productId, PurchaseType) {
    if (_iapSystem) _iapSystem->Purchase({productId, static_cast<int>(PurchaseType::Normal)});
}

void EventBasedAnnouncementController::OnPurchaseFail(const PurchaseFailedEventArgs& args) {
    // The event covers purchases in general, not just those started from the banner. Failures of
    // products of another type than Normal open no dialog here.
    if (ShopUtility::TryGetPurchaseType(args.ProductId) == PurchaseType::Normal) OpenFailDialog();
}

void EventBasedAnnouncementController::OpenFailDialog() {
    if (!FailPurchaseDialog->IsActive()) CustomSceneManager::OpenDialog(FailPurchaseDialog);
}

void EventBasedAnnouncementController::OnPurchaseSuccess(const PurchaseSucceededEventArgs& args) {
    Log::Info("Main Menu Manager OnPurchaseSuccess");
    const auto type = ShopUtility::TryGetPurchaseType(args.ProductId);
    // The flag is cleared for each purchase, so that a text set for an earlier one does not keep
    // OnWalletAnswered from wording this one.
    _successTextSet = false;
    // The arguments are an amount, a number of days, and whether the amount is in tickets. A
    // ticket row of 5 gives {5, 0, true}; a coin row of 1000 with three VIP days gives {1000, 3,
    // false}.
    const auto set = [this, type](int first, int second) {
        txtSuccessPayment.SetLocalized(LocalizeTableName::shop, "offer_success",
                                       {first, second, type == PurchaseType::Ticket});
        _successTextSet = true;
    };
    if (type == PurchaseType::Ticket) {
        if (const auto* row = RowOf(_ticketPackData.ticketShopItems, args.ProductId)) set(row->ticket, 0);
    } else if (type == PurchaseType::Subscription) {
        if (const auto* row = RowOf(_subscriptionPackData, args.ProductId)) set(0, WholeDays(row->time));
    } else if (type == PurchaseType::Normal) {
        if (const auto* row = RowOf(_coinPackData.coinShopItems, args.ProductId)) {
            set(row->coin, WholeDays(row->vipPackageTime));
        }
    }
    // The dialog opens even if no catalogue row matched. In that case the text follows with the
    // wallet's answer, which the request below asks for.
    OpenSuccessDialog();
    if (const auto network = NetworkManager::Instance()) network->SendRequest(CmdGetPlayerCoin);
}

void EventBasedAnnouncementController::OnWalletAnswered(const WalletChange& change) {
    // The panel goes before the gain is examined, because an answer without new coins ends the
    // waiting as well.
    WaitingPanel::DisplayWaitingDialog(false);
    const int gain = change.CoinGain();
    if (gain <= 0) return;
    menu::ReportCoinsGained(gain, "purchase", "Special Offer");
    // A text from the catalogue is kept, since it may also name VIP days. Without one, a gain of
    // 500 is worded as {500, 0, false}.
    if (!_successTextSet) {
        txtSuccessPayment.SetLocalized(LocalizeTableName::shop, "offer_success", {gain, 0, false});
    }
    OpenSuccessDialog();
    // Set here and not in OpenSuccessDialog(), so IsPaymentSuccessOpen() turns true only with a
    // coin gain, not with the purchase event alone.
    _isSuccessPaymentDialogOpen = true;
}

// Both the purchase and the wallet's gain ask for it; a second entry on the stack would swallow a back.
void EventBasedAnnouncementController::OpenSuccessDialog() {
    if (!SuccessPaymentDialog->IsActive()) CustomSceneManager::OpenDialog(SuccessPaymentDialog);
}

// A payment outside the game, on a market that has one, may have changed the wallet meanwhile.
void EventBasedAnnouncementController::OnApplicationFocus(bool focused) {
    _isFocus = focused;
    const bool market = Statics->WhichMarket == Market::GooglePlay || Statics->WhichMarket == Market::AppleStore;
    // Both conditions must hold: one of the two markets above and the Native region. Otherwise no
    // request is sent.
    if (!market || Statics->UserRegion() != Region::Native) return;
    if (const auto network = NetworkManager::Instance()) network->PlayerCoinRequest();
}

void EventBasedAnnouncementController::OnBtnCloseInConfirmPurchaseDialog_Click() {
    // The failure dialog was opened through CustomSceneManager, so it is closed by going back
    // there rather than by hiding its node.
    CustomSceneManager::Back();
    BaseSoundManager::PlaySimpleBackSound();
}

void EventBasedAnnouncementController::OnBtnCloseSuccessDialog() {
    _isSuccessPaymentDialogOpen = false;
    BaseSoundManager::PlaySimpleBackSound();
    // There is no Back() here as in the failure dialog's handler; the dialog is handed over to the
    // coin routine instead.
    menu::ChangeCoinAfterParticle(SuccessPaymentDialog);
}

}  // namespace korvel
