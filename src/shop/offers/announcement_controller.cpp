#include "shop/offers/announcement_controller.h"

#include "core/data/player_profile.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "lobby/top_bar/coin_particle.h"
#include "net/network_manager.h"
#include "platform/links.h"
#include "platform/log.h"
#include "shop/offers/announcement_banner.h"
#include "shop/screen/shop_rules.h"

namespace korvel {
namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void AnnouncementController::Handle(const realtime::DataObject& offer) {
    _imageDownloader.Cancel();
    _bannerDownload.Stop();
    _announcementStorage.Save(offer.ToJson());
    ++_generation;
    _iconSprite = {};
    _isReady = false;
    _bannerDownload = Run(DownloadBanner());
}

Task<> AnnouncementController::DownloadBanner() {
    _isReady = false;
    _data = _announcementStorage.Load();
    if (!_data) co_return;
    _bannerSprite = co_await DownloadSpriteAsync(_data->ImageUrl);
    if (!_bannerSprite) co_return;
    _isReady = true;
    RaiseReadyToShowEvent();
}

void AnnouncementController::RaiseReadyToShowEvent() {
    if (ReadyToShow.HasListeners()) ReadyToShow();
}

Task<Sprite> AnnouncementController::DownloadSpriteAsync(std::string url) {
    if (!_data || IsBlank(url)) co_return Sprite();
    co_return co_await _imageDownloader.DownloadImage(std::move(url));
}

AnnouncementBannerViewModel AnnouncementController::ViewModel() const {
    return {_data->AcceptButton, _data->RejectButton, _data->CloseCountDownTimer, _bannerSprite};
}

// The file goes as the banner shows, so that each offer shows once; the record stays for the offer button.
void AnnouncementController::TryShow() {
    if (!_isReady) return;
    _data = _announcementStorage.Load();
    if (!_data) return;
    _isReady = false;
    _announcementStorage.Delete();
    ShowBanner(ViewModel());
}

Task<> AnnouncementController::ReloadAnnouncement() {
    if (!_data) co_return;
    if (!_bannerSprite) {
        const int generation = _generation;
        const Sprite sprite = co_await DownloadSpriteAsync(_data->ImageUrl);
        if (generation != _generation || !_data) co_return;
        _bannerSprite = sprite;
    }
    ShowBanner(ViewModel());
}

Task<Sprite> AnnouncementController::GetAnnouncementIcon() {
    if (!_data) co_return Sprite();
    if (_iconSprite) co_return _iconSprite;
    const int generation = _generation;
    const Sprite icon = co_await DownloadSpriteAsync(_data->IconUrl);
    if (generation == _generation) _iconSprite = icon;
    co_return icon;
}

void AnnouncementController::ShowBanner(const AnnouncementBannerViewModel& viewModel) {
    if (!_announcementBanner) return;
    _announcementBanner->Show(viewModel, [self = Ref<AnnouncementController>(this)] {
        if (self) self->OnBannerClicked();
    });
}

// A link comes from the server, so a scene opens only by one of its names, and a web page only by a web address.
void AnnouncementController::OnBannerClicked() {
    if (_announcementBanner) _announcementBanner->Hide();
    if (!_data) return;
    const std::optional<ActionLink> link = ReadActionLink(*_data);
    if (!link) return;
    switch (link->Type) {
        case ActionLinkType::SceneForwarding:
            if (!SceneNames::IsSceneName(link->SceneName)) {
                return Log::Warning("Offer {} names no scene: {}", _data->Id, link->SceneName);
            }
            BaseSoundManager::PlaySimpleClickSound();
            return CustomSceneManager::OpenScene(link->SceneName);
        case ActionLinkType::Url:
            if (!ToastHelper::OpenLinkOrSay(link->Url)) Log::Warning("Offer {} links to {}", _data->Id, link->Url);
            return;
        case ActionLinkType::ShopPack:
            return BuyPack(*link);
    }
}

// Only a coin pack is followed: its burst needs the wallet's new total. One subscription serves however often the
// button is pressed, and it ends with the purchase or with the scene's purchase system.
void AnnouncementController::BuyPack(const ActionLink& link) {
    const auto iap = IInAppPurchaseSystem::Instance();
    if (!iap) return;
    if (link.PurchaseType == PurchaseType::Normal) {
        if (_purchaseSystem != iap) {
            Unfollow();
            _purchaseSystem = iap;
            iap->PurchaseSucceeded.Add(*this, &AnnouncementController::OnPurchaseSuccess);
            iap->PurchaseFailed.Add(*this, [this](const PurchaseFailedEventArgs& args) {
                if (args.ProductId == _productId) Unfollow();
            });
        }
        _productId = link.ProductId;
    }
    iap->Purchase({link.ProductId, static_cast<int>(link.PurchaseType)});
}

void AnnouncementController::Unfollow() {
    if (_purchaseSystem) korvel::Unfollow(*_purchaseSystem, *this);
    _purchaseSystem = {};
}

// The selling screen asks for the wallet; its answer brings the total that the burst carries to the counter.
void AnnouncementController::OnPurchaseSuccess(const PurchaseSucceededEventArgs&) {
    Unfollow();
    PlayerProfile::WalletChanged->Remove(*this);
    PlayerProfile::WalletChanged->Add(*this, [this](const WalletChange& change) {
        if (!change.Asked()) return;
        PlayerProfile::WalletChanged->Remove(*this);
        (*CoinParticle::Asked)(
            {.from = {0, 0}, .amount = CoinParticle::ParticleAmount::Medium, .total = change.after.coin});
    });
}

}  // namespace korvel
