#include "entry/loading/loading_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/analytics/analytics_manager.h"
#include "core/data/login_keys.h"
#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "entry/ban/banning_dialog.h"
#include "entry/status/refusal.h"
#include "lobby/agreement/user_agreement.h"
#include "lobby/update/update_panel_manager.h"
#include "net/connection/address_providers.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

// The progress at which no server has answered yet.
constexpr float kStillConnecting = 0.1f;
constexpr int kPreloadAttempts = 3;

}  // namespace

void LoadingManager::ReceiveServerStaticData(const DataObject& login) {
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::LoginDataReceived);
    LoginKeys::joined->Read(login);
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::LoginDataDeserialized);
}

void LoadingManager::Awake() {
    // The scene that lost its connection may have been waiting, and the overlay would cover every dialog here.
    WaitingPanel::DisplayWaitingDialog(false);
    CustomSceneManager::Flush();
    txtHint.SetLocalized(LocalizeTableName::login_progress, "hint", {true});
    HideConnectingToServer();
    if (!Prefs().HasKey("TutorialsCompleted")) Prefs().SetInt("TutorialsCompleted", 0);

    NetworkManager& networkManager = *NetworkManager::Instance();
    networkManager.ChangeLoadingProgress.Add(*this, &LoadingManager::ChangeLoadingProgress);
    networkManager.TryingAddressProvider.Add(*this, &LoadingManager::UpdateServerConnectionHint);
    networkManager.ConnectionAttemptEnded.Add(*this, &LoadingManager::HideConnectingToServer);
    networkManager.CoordinatorAttemptFailed.Add(*this, &LoadingManager::ShowConnectingToServer);
    networkManager.DetectConnectionProblem.Add(*this, &LoadingManager::DetectConnectionProblem);
    networkManager.PromptServerStatus.Add(*this, &LoadingManager::PromptServerStatus);
    networkManager.ReceiveServerStaticData.Add(*this, ReceiveServerStaticData);
    networkManager.PlayerBanned.Add(*this, &LoadingManager::OnPlayerBanned);
    networkManager.JoinedZone.Add(*this, &LoadingManager::DownloadRemoteAssets);
}

void LoadingManager::Start() {
    clientDetailTxt.SetText(VersionLine());
    _loginBar = Run(MoveLoginBar());
    BaseSoundManager::StopCorvaneMusicSound();
    BaseSoundManager::PlayRandomBGMusic();
    Prefs().SetInt("sessionCount", Prefs().GetInt("sessionCount") + 1);
    AnalyticsManager::CallUserOnBoardingFunnelEvent(UserOnBoarding::first_Open_Loading);
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::LoadingPage);
}

// --- Progress

void LoadingManager::ChangeLoadingProgress(float amount) {
    _targetAmount = amount;
    UpdateServerInfo();
}

void LoadingManager::UpdateServerInfo() {
    if (!NetworkManager::IsTestSet()) return;
    const ServerConfig& config = *ServerConfig::instance;
    txtHint.SetLocalizedArgument(
        {false, fmt::format("Test Server: {0}:{1}", config.coordinatorIp, config.coordinatorPort)});
}

// The last tenth is left for the end of the preload.
Task<> LoadingManager::MoveLoginBar() {
    for (float fill = 0; fill < 0.9f; co_await NextFrame()) {
        const float share = std::min(static_cast<float>(Time::Delta().count()) * 5, 1.0f);
        // Close enough is there: a bar that crept on for ever would keep a waiting screen repainting.
        fill = std::abs(_targetAmount - fill) < 0.001f ? _targetAmount : std::lerp(fill, _targetAmount, share);
        progressImageLoading.SetFill(fill);
        txtPercentOfLoading.SetText(fmt::format("{}%", std::lrint(fill * 10) * 10));
    }
}

void LoadingManager::DownloadRemoteAssets() {
    // A login that is repeated after a loss joins the zone a second time.
    _preload.Stop();
    _preload = Run(DownloadingRemoteAssets());
}

Task<> LoadingManager::DownloadingRemoteAssets() {
    bool loaded = co_await _preloader->LoadEverything();
    while (!loaded && ++_countOfRetryDownloadRemoteAssets < kPreloadAttempts) {
        co_await Wait(7s);
        loaded = co_await _preloader->LoadEverything();
    }
    if (!loaded) PlayerProfileManager::playerProfile->cardPackCode = 0;
    _preloader->Hide();
    co_await Wait(1s);

    _loginBar.Stop();
    progressImageLoading.SetFill(1);
    txtPercentOfLoading.SetText("100%");
    if (!loaded) co_await Wait(1s);

    if (Statics->IsUserAgreementActive) {
        OpenDialog("lobby/agreement/UserAgreement.qml");
        _dialog->Attach<UserAgreement>();
    } else {
        // A loss meanwhile, after a long pause say, begins the way in again from the coordinator, whose session answers
        // nothing of the game's: the menu then waits for the game zone's login that the way ends in, which brings the
        // scene here again. A cut that the session outlives keeps the login, and the menu rides it out.
        co_await Wait(1s);
        const realtime::Client* client = NetworkManager::Client();
        if (client && client->CurrentZone() == NetworkManager::GameZoneName()) {
            CustomSceneManager::OpenSceneWithDelay(SceneNames::MainMenu, 0s);
        }
    }
}

// --- The hint on a slow connection

void LoadingManager::UpdateServerConnectionHint(const IAddressProvider& addressProvider) {
    const auto unlessAnsweredWithin = [this](Seconds delay, void (LoadingManager::*action)()) {
        RunAfter(delay, [this, action] {
            if (_targetAmount <= kStillConnecting) (this->*action)();
        });
    };
    if (dynamic_cast<const BuildTimeAddressProvider*>(&addressProvider)) {
        unlessAnsweredWithin(1.5s, &LoadingManager::ShowNextServerNumber);
    } else if (dynamic_cast<const WebProvider*>(&addressProvider)) {
        ShowNextServerNumber();
    } else {
        txtHintServerConnection.UpdateLocalizedArgument(0, false);
        ShowConnectingToServer();
        unlessAnsweredWithin(2s, &LoadingManager::HideConnectingToServer);
    }
}

void LoadingManager::ShowNextServerNumber() {
    txtHintServerConnection.UpdateLocalizedArgument(1, serverNumber++);
    ShowConnectingToServer();
}

void LoadingManager::ShowConnectingToServer() {
    // A delayed hint may fall due when a dialog already says that the attempt has failed.
    playerHintDialog->SetActive(!_dialog);
}

void LoadingManager::HideConnectingToServer() {
    playerHintDialog->SetActive(false);
    txtHintServerConnection.SetLocalized(LocalizeTableName::login_progress, "connecting", {true, 0});
    serverNumber = 1;
}

// --- Dialogs

void LoadingManager::PromptServerStatus(const ServerDetails& details) {
    switch (details.Status) {
        case ClientIsUpdateResponseCode:
            return ContinueProcess();
        case NeedSoftUpdateResponseCode:
            return OfferUpdate(details, false);
        case NeedHardUpdateResponseCode:
            OfferUpdate(details, true);
            return NetworkManager::Instance()->DestroyConnection();
        case ServerIsUnderMaintenanceResponseCode:
        case AllServersAreFull:
            OpenDialog("entry/loading/MaintenanceDialog.qml", details.Message);
            Button(_dialog->Find("exit")).OnClick(*this, &LoadingManager::OnBtnExit);
            return NetworkManager::Instance()->DestroyConnection();
        default:
            return;
    }
}

void LoadingManager::OfferUpdate(const ServerDetails& details, bool isRequired) {
    using enum UpdatePanelManager::UpdateMode;
    const auto& linkData = details.dynamicLinkData;
    const auto panel = ReplaceDialog("lobby/update/UpdatePanel.qml")->Attach<UpdatePanelManager>();
    panel->LoadDataAndOpenDialog(details.Message, linkData ? linkData->links : std::vector<LinkData>{},
                                 isRequired ? HardUpdate : SoftUpdata, [this] { ContinueProcess(); });
    if (!linkData) panel->OfferStorePage(details.Url);
}

void LoadingManager::DetectConnectionProblem(NetworkManager::ConnectionProblem problem) {
    using enum NetworkManager::ConnectionProblem;
    HideConnectingToServer();
    OpenDialog("entry/loading/NotAvailableDialog.qml");
    if (problem == ServerRefused) {
        Text(_dialog->Find("title")).SetLocalized(LocalizeTableName::login_progress, "server_refused_title");
        Text(_dialog->Find("message")).SetLocalized(LocalizeTableName::login_progress, "server_refused");
    }
    if (NameRefusal(problem, Text(_dialog->Find("title")), Text(_dialog->Find("message")))) {
        _dialog->Find("networkEmblem")->SetActive(false);
        _dialog->Find("refusalEmblem")->SetActive(true);
    }
    Button(_dialog->Find("exit")).OnClick(*this, &LoadingManager::OnBtnExit);
    Button(_dialog->Find("tryAgain")).OnClick(*this, &LoadingManager::OnBtnTryAgain_Click);
}

void LoadingManager::OnPlayerBanned(const BannedPlayerData& data) {
    const Seconds timeLeft = Seconds(data.ExpirationTime) - std::chrono::floor<std::chrono::seconds>(Time::Unix());
    const auto reasons = platform::TryFromJson<BanMessages>(data.ReasonData.Message).value_or(BanMessages{});
    const auto banningDialog = node().Spawn("entry/ban/BanningDialog.qml")->Attach<BanningDialog>();
    banningDialog->Open(timeLeft, reasons.Messages, data.ReasonData.IsForever);
}

void LoadingManager::OnBtnExit() {
    Quit();
}

void LoadingManager::OnBtnTryAgain_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    CloseDialog();
    NetworkManager::Instance()->TryToConnectAgain();
}

void LoadingManager::ContinueProcess() {
    CloseDialog();
    NetworkManager::Instance()->ContinueProcess();
}

Ref<Node> LoadingManager::ReplaceDialog(std::string_view qmlFile) {
    CloseDialog();
    return _dialog = node().Spawn(qmlFile);
}

void LoadingManager::OpenDialog(std::string_view qmlFile, const std::string& message) {
    ReplaceDialog(qmlFile);
    if (!message.empty()) Text(_dialog->Find("message")).SetText(message);
    CustomSceneManager::OpenDialog(_dialog);
}

void LoadingManager::CloseDialog() {
    if (const auto dialog = std::exchange(_dialog, {})) {
        CustomSceneManager::CloseDialog(dialog);
        dialog->Destroy();
    }
}

}  // namespace korvel
