// From the coordinator's zone to the game zone: two logins, with "$getServer" and a logout between them.
#include <limits>
#include <utility>

#include "core/analytics/analytics_manager.h"
#include "core/data/join_zone_response_handler.h"
#include "core/data/player_profile_manager.h"
#include "core/data/static_data_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "core/util/platform_detector.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "net/account/account_manager.h"
#include "net/active_scene.h"
#include "net/ban/banned_player_data.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

using Funnel = UserOnBoardingFunnelEvent;

std::string TimeZoneText() {
    const platform::TimeZone& zone = Platform().device.timeZone;
    const std::chrono::hh_mm_ss offset(zone.baseUtcOffset);
    return platform::Trim(platform::ToLower(
        fmt::format("{}{:02}:{:02}:{:02}, {}, {}, {}, {}, {}", offset.is_negative() ? "-" : "", offset.hours().count(),
                    offset.minutes().count(), offset.seconds().count(), zone.daylightName, zone.displayName, zone.id,
                    zone.standardName, zone.observesDaylightSaving)));
}

DataObject GameLoginParameters(const std::string& password) {
    const bool hasCatalogue = StaticDataManager::HasAllFiles(StaticDataFileName::filesName);
    return {
        {"annId", Prefs().GetInt("announcementId")},
        {"password", password},
        {"clientVersion", ServerConfig::ClientVersion()},
        {"deviceId", Platform().device.id},
        {"clientDataVersion", hasCatalogue ? Prefs().GetInt("clientDataVersion") : 0},
        {"timezone", TimeZoneText()},
        {"isNewUser", Prefs().GetInt("isNewUser", 1)},
        {"whichMarket", static_cast<int>(SettingsBag::WhichMarket)},
        {"Platform", platform::EnumName(PlatformUtility::Get())},
        {"SwearWordsVersion", Prefs().GetInt("SwearWordsVersion", std::numeric_limits<int>::min())},
        {"clientLanguage", Strings().Locale()},
    };
}

std::optional<Region> RegionOf(const DataObject& reply) {
    const bool isIos = PlatformDetector::CurrentPlatform() == platform::Os::IOS;
    if (!reply.Contains("UserRegion")) return isIos ? Region::NonNative : Region::Native;
    const std::string& name = reply.GetString("UserRegion");
    if (name == "Native") return Region::Native;
    if (name == "NonNative") return Region::NonNative;
    return std::nullopt;
}

}  // namespace

void NetworkManager::SendLoginRequest(ZoneStatus zone) {
    _zoneStatus = zone;
    AwaitAnswer();
    if (zone == ZoneStatus::Coordinator) {
        Log::Info("NetMan==> login to coordinator zone");
        if (auto* client = Client()) client->Login("", "", CoordinatorZoneName());
        return;
    }
    Log::Info("NetMan==> login to game zone");
    const auto account = AccountManager::ReadAccountData(IsTestSet());
    // The server takes the password from the parameters, and expects the login's own field to be empty.
    if (auto* client = Client()) client->Login(account.id, "", GameZoneName(), GameLoginParameters(account.password));
    AnalyticsManager::BackfillUpTo(Funnel::LoginRequestSent);
    AnalyticsManager::SendOnboardingFunnelEvents(Funnel::LoginRequestSent, IsNewUserWithoutMatches());
}

void NetworkManager::OnLogin(const DataObject& data) {
    _wasInOnPause = false;
    if (!Prefs().HasKey("isNewUser") && AccountManager::AccountDataExist(IsTestSet())) Prefs().SetInt("isNewUser", 0);
    if (_zoneStatus == ZoneStatus::Coordinator) {
        Log::Info("NetMan==> OnLogin: _zoneStatus == ZoneStatus.Coordinator");
        return GetServerToConnect();
    }

    Log::Info("NetMan==> OnLogin: Logged in game zone");
    // Only the loading scene cannot go on without the push that follows.
    if (IsActiveScene(SceneNames::Loading)) {
        AwaitAnswer();
    } else {
        Enter(Phase::Online);
    }
    Statics->ActiveServerPort = ServerConfig::instance->coordinatorPort;
    Statics->ActiveServerGameZone = Client()->CurrentZone();
    AnalyticsManager::BackfillUpTo(Funnel::SuccessfulLoginReached);
    ReceiveServerStaticData(data);
    ChangeLoadingProgress(0.7f);
    if (std::exchange(_isForceLogin, false)) FinishForcedLogin();
    StartKeepAlive();
    AnalyticsManager::BackfillUpTo(Funnel::RealtimeLoginComplete);
}

void NetworkManager::GetServerToConnect() {
    AwaitAnswer();
    _attempt->isServerAsked = true;
    SendRequest(CmdGetServer, {{"clientVer", ServerConfig::ClientVersion()},
                               {"pass", ServerConfig::instance->coordinatorPass},
                               {"whichMarket", static_cast<int>(SettingsBag::WhichMarket)},
                               {"timezone", TimeZoneText()},
                               {"clientLanguage", Strings().Locale()}});
}

void NetworkManager::OnGetServer(const DataObject& reply) {
    // Heeded in the game zone, it would send the logout that only the coordinator's session expects, and the zone's
    // data that follows would take the client online in a session that the server has ended.
    if (!std::exchange(_attempt->isServerAsked, false) || _zoneStatus != ZoneStatus::Coordinator) {
        return Log::Warning("A \"$getServer\" answer that was not asked for; ignored");
    }
    ChangeLoadingProgress(0.3f);
    ServerDetailsHandler(ServerDetailsHandler::ResponseHandler(reply));
    if (const auto region = RegionOf(reply)) Statics->SetUserRegion(*region);
}

void NetworkManager::ServerDetailsHandler(const ServerDetails& details) {
    // No other scene goes on from here, so there the wait must run out.
    if (details.HasKnownStatus() && IsActiveScene(SceneNames::Loading)) Enter(Phase::Deciding);
    ServerConfig& config = *ServerConfig::instance;
    if (!IsTestSet() && !details.Ip.empty()) {
        config.coordinatorIp = details.Ip;
        config.coordinatorPort = details.Port;
    }
    if (!details.GameZone.empty()) {
        (IsTestSet() ? config.testGameZone : config.gameZone) = details.GameZone;
        if (GetServerType() == ServerType::LocalServer) config.localGameZone = details.GameZone;
    }
    Log::Info("NetMan==> ServerDetailsHandler : IP: {} - Port: {} - Zone Name: {}", config.coordinatorIp,
              config.coordinatorPort, CoordinatorZoneName());
    PromptServerStatus(details);
}

void NetworkManager::ContinueProcess() {
    if (_isStoredAccountRefused) return StoredAccountRefused();
    if (!AccountManager::AccountDataExist(IsTestSet())) {
        AnalyticsManager::BackfillUpTo(Funnel::ShowEnterPopUp);
        return MissingAccountData();
    }
    // The logout event goes on from here.
    RealtimeConnection::instance->IsConnected() ? SendLogoutRequest() : ConnectToGameServer();
}

void NetworkManager::OnSignupCompleted() {
    OnCatchedLoginData();
    _isNewUser = true;
}

// With the account just stored, the logout leads on to the game zone.
void NetworkManager::OnCatchedLoginData() {
    _isStoredAccountRefused = false;
    SendLogoutRequest();
}

void NetworkManager::SendLogoutRequest() {
    Log::Info("NetMan==> SendLogoutRequest ");
    if (!Client()) return;
    AwaitAnswer();
    Client()->Logout();
}

void NetworkManager::OnLogout() {
    Log::Info("NetMan==> OnLogout");
    const ServerConfig& config = *ServerConfig::instance;
    const bool isSameServer = config.serverIp == config.coordinatorIp && (config.coordinatorPort == config.serverPort ||
                                                                          config.coordinatorPort == config.testPort);
    isSameServer ? SendLoginRequest(ZoneStatus::Game) : ConnectToGameServer();
}

void NetworkManager::OnLoginError(const realtime::Event& event) {
    Log::Info("NetMan==> OnLoginError");
    const bool isBan = event.errorCode == kBannedErrorCode;
    if (isBan) PlayerBanned(platform::TryFromJson<BannedPlayerData>(event.errorMessage).value_or(BannedPlayerData{}));
    // Only the loading scene has a ban notice.
    if (isBan && IsActiveScene(SceneNames::Loading)) return DestroyConnection();
    // Asked again, the server would refuse again; the player must choose another way in, which only the loading scene
    // offers. The account service there answers only a client that is logged in, so the coordinator's login comes
    // first.
    if (event.errorCode == kWrongNameOrPasswordErrorCode && _zoneStatus == ZoneStatus::Game) {
        if (!IsActiveScene(SceneNames::Loading)) {
            DestroyRealtimeInstance();
            return CustomSceneManager::OpenScene(SceneNames::Loading);
        }
        _isStoredAccountRefused = true;
        return GetCoordinatorInfoFromWeb(ZoneStatus::Coordinator);
    }
    GiveUpConnecting();
}

void NetworkManager::OnJoinZone(const DataObject& reply) {
    // The game zone sends it after its login; from the coordinator it would take the client online where no game
    // request is answered, while the attempt that is under way waits for its own answer.
    if (_zoneStatus != ZoneStatus::Game) return Log::Warning("The zone's data came from the coordinator; ignored");
    (*JoiningZone)();
    JoinZoneResponseHandler::SetResponseData(reply);
    // Only the loading scene waits for this push; a silent login goes on to "backToGame".
    if (IsActiveScene(SceneNames::Loading)) Enter(Phase::Online);
    JoinedZone();
    ChangeLoadingProgress(1.0f);
    AnalyticsManager::BackfillUpTo(Funnel::LoadingPageComplete);
    AnalyticsManager::SendOnboardingFunnelEvents(Funnel::LoadingPageComplete, IsNewUserWithoutMatches());
}

bool NetworkManager::IsNewUserWithoutMatches() const {
    return _isNewUser && PlayerProfileManager::playerProfile->matchCount == 0;
}

}  // namespace korvel
