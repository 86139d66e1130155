#include "app/client.h"

#include <utility>

#include "app/advertisement.h"
#include "app/routes.h"
#include "app/scenes.h"
#include "app/stand_in_ad.h"
#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/locale_selectors.h"
#include "core/scene_names.h"
#include "core/shell/emoji_asset_loader.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "lobby/reminders/notification_controller.h"
#include "net/account/social_login.h"
#include "net/connection/realtime_connection.h"
#include "net/connection/settings.h"
#include "net/ping/ping_monitor.h"
#include "shop/feature/game_features.h"
#include "shop/offers/announcement_banner.h"
#include "shop/offers/announcement_controller.h"
#include "shop/purchase/modules.h"
#include "shop/vip/vip_manager.h"
#include "social/buddies/buddy_list_api.h"
#include "social/buddies/friend_game_invite_notification.h"
#include "social/friend_tables/friend_joined_notif.h"

namespace korvel {
namespace {

// In a window the networks answer from threads of their own, fill within a second or two and show the test overlay;
// the settings' "testAds" sets each to fail to load or to show.
platform::TestAdNetworks& WindowAdNetworks(const StartOptions& options) {
    static platform::TestAdNetworks networks(platform::TestAdNetworks::ThreadExecutor(),
                                             std::chrono::milliseconds(1500));
    static StandInAd screen;
    networks.Configure(options.testAds);
    networks.SetPresenter([](platform::TestAdShow show) { screen.Present(std::move(show)); });
    return networks;
}

// The notices and dialogs that the server calls up after the login, kept for the whole run. Made before the window's
// first frame they would hold it back by some 35 ms, for nothing that could come so early: so they come once it is
// drawn, or soon in a window that is not.
Task<> SpawnNotices() {
    co_await WaitUntil([start = Time::Now()] { return WindowHasDrawn() || Time::Now() - start > 0.5s; });
    Scenes().SpawnKept("social/friend_tables/FriendJoinedNotif.qml")->Attach<FriendJoinedNotif>();
    Scenes().SpawnKept("social/buddies/InvitationNotice.qml")->Attach<FriendGameInviteNotification>();
    Scenes().SpawnKept("shop/vip/VipDialog.qml")->Attach<VipManager>();
    const Ref<Node> offers = Scenes().SpawnKept("shop/offers/OfferBanner.qml");
    offers->Attach<AnnouncementController>(offers->Attach<AnnouncementBanner>());
}

}  // namespace

Client::Client(ClientSetup setup)
    : _engine(std::move(setup.engine)), _noRoom([told = false]() mutable {
          if (!std::exchange(told, true)) ToastHelper::ShowLocalizedToast("toast_storage_full_string_value", true);
      }) {
    const StartOptions options = LoadSettings(setup.settingsJson);
    RealtimeConnection::instance->UseTransport(setup.transport);
    if (setup.chatTransport) RealtimeConnection::instance->UseChatTransport(*setup.chatTransport);
    *Routes::joined = GameRoutes();
    *LoginKeys::joined = GameLoginKeys();
    *MyketSettings::instance = {options.store.publicKey, options.store.developerPayload};
    *FriendLinks::joined = GameFriendLinks();

    const auto services = Scenes().SpawnKept();
    services->Attach<EmojiAssetLoader>(options.assetCatalogue);
    services->Attach<StartupLocalSelector>();
    services->Attach<LocalSelectorByRegion>();
    services->Attach<BaseSoundManager>();
    services->Attach<PlayerProfileManager>();
    services->Attach<AnalyticsManager>();
    services->Attach<PlayerAuthentication>();
    services->Attach<BuddyListAPI>();
    InstallAdvertisement(*services, setup.adNetworks ? *setup.adNetworks : WindowAdNetworks(options),
                         options.testBanners, options.admobTestDeviceIds);
    // For the whole run, so that leaving from any scene schedules the reminders.
    NotificationController::Instance();
    Scenes().SpawnKept("net/ping/PingMonitor.qml")->Attach<PingMonitor>();
    Scenes().SceneLoaded.Add(*services, [](const std::string& scene) {
        if (scene == SceneNames::Loading) GameFeatureInstaller::InstallBindings();
    });
    services->Run(SpawnNotices());

    auto scenes = GameScenes();
    if (!options.chooseServerAtStart) {
        std::erase_if(scenes, [](const SceneDefinition& scene) { return scene.name == SceneNames::ServerChoice; });
    }
    Scenes().Define(std::move(scenes));
    Scenes().Load(Scenes().Definitions().front().name);
}

}  // namespace korvel
