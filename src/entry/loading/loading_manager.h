// The loading scene: follows the connection and the login, answers the version status, and opens the main menu.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "entry/loading/preloader.h"
#include "net/network_manager.h"
#include "realtime/data_object.h"

namespace korvel {

class IAddressProvider;
struct BannedPlayerData;
struct ServerDetails;

// It listens to the events of the scene's NetworkManager, which need not call it.
class LoadingManager final : public Controller<LoadingManager> {
public:
    // Once the zone-join push has been stored.
    void DownloadRemoteAssets();
    // Takes in the game-zone login's catalogue, settings and switches. An item that is missing or unreadable takes its
    // default, and the rest is still taken in.
    static void ReceiveServerStaticData(const realtime::DataObject& data);

private:
    void Awake() override;
    void Start() override;

    void ChangeLoadingProgress(float amount);
    void UpdateServerInfo();
    Task<> MoveLoginBar();
    Task<> DownloadingRemoteAssets();

    void UpdateServerConnectionHint(const IAddressProvider& addressProvider);
    void ShowNextServerNumber();
    void ShowConnectingToServer();
    void HideConnectingToServer();

    void PromptServerStatus(const ServerDetails& details);
    void OfferUpdate(const ServerDetails& details, bool isRequired);
    void DetectConnectionProblem(NetworkManager::ConnectionProblem problem);
    void OnPlayerBanned(const BannedPlayerData& data);
    void OnBtnTryAgain_Click();
    void OnBtnExit();
    void ContinueProcess();

    // There is one at a time. The new one is still hidden.
    Ref<Node> ReplaceDialog(std::string_view qmlFile);
    // An empty message leaves the dialog's own.
    void OpenDialog(std::string_view qmlFile, const std::string& message = {});
    void CloseDialog();

    Image progressImageLoading = Find("loginBar");
    Text txtPercentOfLoading = Find("loginPercent");
    Text clientDetailTxt = Find("clientDetail");
    Text txtHint = Find("hint");
    Ref<Node> playerHintDialog = Find("connectingHint");
    Text txtHintServerConnection = playerHintDialog;
    Ref<Preloader> _preloader = Find("preloadBar")->Attach<Preloader>();
    Ref<Node> _dialog;

    float _targetAmount = 0;
    int serverNumber = 1;
    int _countOfRetryDownloadRemoteAssets = 0;
    TaskHandle _loginBar, _preload;
};

}  // namespace korvel
