// A scene's link to the server: it connects and logs in, recovers from losses, sends requests and routes the replies.
//
// Its definitions lie in net/manager/, one file for each phase. A feature's typed senders and reply routines are
// declared below, in a section of the feature's own, and defined in the feature's folder.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/request_object.h"
#include "engine/component.h"
#include "engine/task.h"
#include "net/connection/realtime_connection.h"
#include "net/reply_routes.h"
#include "net/server_details.h"

namespace korvel {

class IAddressProvider;
struct BannedPlayerData;
enum class PurchasableItemType;
struct LeagueItem;
enum class ServerType;

class NetworkManager : public Controller<NetworkManager>, public INetworkManager {
public:
    // Whatever is sent without a connection is dropped silently.
    void SendRequest(std::string_view command, DataObject data = {}) override;
    // The label stands for the command in the log.
    void Send(std::string_view label, std::string_view command, DataObject data);
    void SendPrivateMessage(std::string_view message, int recipientUserId, DataObject data);
    void SendPublicMessage(std::string_view message, int roomId, DataObject data);

    // Listeners hear a reply before its routes do, and end with this scene.
    void AddListener(const std::string& eventName, Object& owner,
                     std::function<void(const ResponseData&)> responseAction) override;
    void RemoveListener(const std::string& eventName, const Object& owner) override;
    void RemoveAllListeners(const std::string& eventName);

    // For its rooms and users. Null while there is none; never keep it.
    static realtime::Client* Client() { return RealtimeConnection::instance->ClientInstance(); }
    static std::vector<realtime::RoomPtr> GetAllCurrentRooms();

    bool IsGameStarting() const { return _isGameStarting; }
    void SetIsGameStarting(bool isStarting);

    // --- The table (table/live/table_requests.cpp). A `playerId` is a server seat.

    void SendReadyToPlayRequest();
    void SendReadyToPlayRequest(int currentClientRound, bool isComeback);
    void SendScoreReadingRequest();
    void SendSetNewScoreRequest(int newScore);
    void SendGetMaxScoreAndHakemRequest(int clientRound);
    void SendGetHakemFourCardBackToGroundRequest(int clientRound);
    void SendUpdateHakemCardBackIdsRequest(const std::vector<int>& cardIds, int clientRound);
    void SendFinishHakemCardBackingRequest(int clientRound);
    void SetStartGameAfterDealing(int playerId);
    void PlayCard(int cardId, int playerId, int trickId, int roundId, int lastServerPlayedCard);
    void CallTimeOut(int playerId, int roundId, int trickId);
    void SendGetGroundStatusRequest(int playerId, int lastPlayCardNumber);
    void GetTarvoAgain(int clientRound);
    void SendGetFinishRoundDataRequest(int round);
    void SendLeaveRoomRequest();
    void SendBackToGame();

    // --- The watched table (table/watched/spectator_requests.cpp)

    void JoinSpectatorRoom(int roomId);
    void JoinSpectatorRoomWithGameLogId(int gameLogId);
    void GetInitializeSpectatorData();
    void SendGetLastTrickData(int round, int trick);
    // A seated player's message, for those who watch.
    void SendMainGamePlayMessageToSpactator(DataObject record);
    void SendLeaveSpectatorRoomRequest();

    // --- The shop (shop/purchase/purchase_requests.cpp)

    // Pays with coins. Only a gift has a `packId`.
    void PurchaseItem(PurchasableItemType itemType, int itemId, std::optional<int> packId = {});

    // --- The lobby

    // "joinFindMatch". It spends Statics->EnableSpecialGamePlayWithTicket.
    void SendFindMatchRequest(const LeagueItem& league, bool doubleScore);
    void PlayerCoinRequest();
    void SendInviteCodeRequest(const std::string& code);
    // Both show the waiting overlay.
    void SendChangeAvatarAndNameRequest(const std::string& playerName, int avatarCode);
    void SendChangeNameRequest(const std::string& playerName);

    // --- The tutorials (lobby/tutorials/tutorial_requests.cpp)

    void GetTutorialVersion(const std::string& language);
    void GetTutorialData(const std::string& language);
    void GetGameTutorialData();
    // Both drop what is older than `version` and ask for what is missing.
    void GetXMLTutorialDataVersionHandler(int version, const std::string& tutorialLanguage);
    void GetGameTutorialDataVersionHandler(int version);
    void GetTutorialDataHandler(const std::string& xmlData, const std::string& tutorialLanguage,
                                std::string_view tutorialType);

    // --- Rewards, for whichever screen shows them

    Event<bool /*isAdWatched*/, int /*coin*/> serverRewardedUserForDailyReward;
    Event<> serverActiveDailyRewardTimer;
    Event<int /*gold*/, int /*startOfSubscription*/, int /*endOfSubscription*/> giftCodeHasBeenActived;
    Event<> giftCodeWarning;

    // --- The way to the game zone, as the loading scene follows it

    Event<float> ChangeLoadingProgress;
    Event<const IAddressProvider&> TryingAddressProvider;
    Event<> ConnectionAttemptEnded;
    Event<> CoordinatorAttemptFailed;  // Another attempt follows.
    Event<> DetectConnectionProblem;   // None follows.
    Event<> Reconnected;               // By a resume or a silent login. Requests sent before it may be lost.
    Event<const ServerDetails&> PromptServerStatus;
    Event<> MissingAccountData;
    Event<> StoredAccountRefused;  // The server knows no such account, or not with this password.
    Event<const DataObject&> ReceiveServerStaticData;
    Event<const BannedPlayerData&> PlayerBanned;

    static ServerType GetServerType();
    // Any set of servers but the production one; these share a stored account of their own.
    static bool IsTestSet();
    static const std::string& CoordinatorZoneName();
    static const std::string& GameZoneName();

    // Goes on to the game zone, once the version status allows it.
    void ContinueProcess();

    // --- Ending and restoring the connection

    // Starts over from the coordinator lookup.
    void TryToConnectAgain();
    // Logs in again, silently, where the last login was.
    void ForceToConnectAndLogin();
    // Disconnects, and the loss is handled like any other.
    void DisconnectRealtime();
    // Both disconnect, and nothing follows.
    void DestroyConnection();
    void DestroyRealtimeInstance();
    // Breaks the connection as a failing network would.
    void TestKillConnection();

    static Task<bool> CheckInternetConnection();

    // The replies that concern no single feature.
    static ReplyRoutes OwnReplyRoutes();

private:
    enum class ZoneStatus { Coordinator, Game };
    static constexpr int kWrongNameOrPasswordErrorCode = 2;
    static constexpr int kBannedErrorCode = 200;

    // network_manager.cpp
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnRealtimeEvent(const realtime::Event& event);

    // manager/connect.cpp
    void RealtimeConnectionInitialize();
    void RenewClient();
    void GetCoordinatorInfoFromWeb(ZoneStatus zone);
    Task<> ConnectToServer(ZoneStatus zone);
    void ConnectToServer(const std::string& ip, int port, const std::string& zone);
    void ConnectToGameServer();
    void OnConnection(bool success);

    // manager/login.cpp
    void SendLoginRequest(ZoneStatus zone);
    void OnLogin(const DataObject& data);
    void GetServerToConnect();
    void OnGetServer(const DataObject& reply);
    void ServerDetailsHandler(const ServerDetails& details);
    void OnSignupCompleted();
    void OnCatchedLoginData();
    void SendLogoutRequest();
    void OnLogout();
    void OnLoginError(const realtime::Event& event);
    void OnJoinZone(const DataObject& reply);
    bool IsNewUserWithoutMatches() const;

    // manager/recovery.cpp
    void StartKeepAlive();
    Task<> SendEmptyRequest();
    void SendNoneFunctionalRequest();
    void OnConnectionFailed();
    Task<> RetryIfOnline();
    void AwaitAnswer();
    void GiveUpConnecting();
    void OnConnectionLost(realtime::DisconnectReason reason);
    void DecideWhatShouldHappen(realtime::DisconnectReason reason);
    void OnConnectionRetry();
    Task<> WaitForConnectionResumed();
    void OnConnectionResumed();
    void StopEverythingAndShowDisconnectDialog();
    void FinishForcedLogin();
    Task<> GoBackToGame();
    void OnBackToGame(const DataObject& reply);
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // manager/dispatch.cpp
    // A null reply came without its object.
    void HandleExtensionResponse(const std::string& command, const DataObject* reply);
    void HandleResponse(const std::string& commandName, const DataObject& reply);
    void OnUpdateDailyReward(const DataObject& reply);
    void OnGiftCodeReward(const DataObject& reply);

    // manager/room_events.cpp
    void OnRoomJoin(const realtime::RoomPtr& room);
    void OnRoomEnter(const realtime::RoomPtr& room);
    void OnRoomExit(const realtime::RoomPtr& room, const realtime::User& user);
    void OnRoomVariablesUpdate(const realtime::Event& event);
    void OnPrivateMessage(const realtime::Event& event);
    void OnPublicMessage(const realtime::Room& room);

    // table/live/table_requests.cpp. The first three are families, whose inner command is the key "cmd".
    void SendScoreReadingRequest(const DataObject& param);
    void SendTarvoAndHakemRequest(const DataObject& param);
    void SendHakemCardBackOnGroundRequest(const DataObject& param);
    void SendStartGameAfterDealing(const DataObject& param);
    void SendTimeOut(const DataObject& param);
    void SendPlayCardRequest(const DataObject& param);

    // table/watched/spectator_requests.cpp
    void sendSpectatorGamePlayRequestHandler(DataObject request);

    std::map<std::string, Event<const ResponseData&>> _listenerDictionary;
    ZoneStatus _zoneStatus = ZoneStatus::Coordinator;
    bool _isNewUser = false;
    bool _isGameStarting = false;
    bool _isForceLogin = false;
    bool _isStoredAccountRefused = false;  // until another account is stored
    bool isForceDisconnect = false;
    bool _wasInOnPause = false;
    int tryConnectToServerCount = 0;  // Survives a success.
    TaskHandle _coordinatorInfoFromWeb, _answerDeadline, _sendEmptyRequest, _waitForConnectionResumed, _backToGame,
        _forgetPause;
};

}  // namespace korvel
