// A scene's link to the server: it connects and logs in, recovers from losses, sends requests and routes the replies.
//
// Its definitions lie in net/manager/, one file for each phase. A feature's typed senders and reply routines are
// declared below, in a section of the feature's own, and defined in the feature's folder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/request_object.h"
#include "engine/component.h"
#include "engine/per_run.h"
#include "engine/task.h"
#include "net/connection/realtime_connection.h"
#include "net/reply_routes.h"
#include "net/server_details.h"
#include "platform/record.h"

namespace korvel {

class IAddressProvider;
struct BannedPlayerData;
struct LoginKeys;
enum class PurchasableItemType;
struct LeagueItem;
enum class ServerType;

class NetworkManager : public Controller<NetworkManager>, public INetworkManager {
public:
    // Whatever is sent without a connection is dropped silently.
    void SendRequest(std::string_view command, DataObject data = {}) override;
    // The label stands for the command in the log.
    void Send(std::string_view label, std::string_view command, DataObject data);
    // A request whose answer brings a new wallet, as a reward's claim. Should a cut that the session outlives lose the
    // answer, the wallet is asked for once it resumes.
    void SendWalletRequest(std::string_view command, DataObject data);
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
    // Raises GameStartingChanged each time, also with the same value.
    void SetIsGameStarting(bool isStarting);
    // For the friend tables, whose pending invitations close when a match starts. Of the run, not of the scene, as
    // the invitations outlive the scenes.
    static inline PerRun<Event<bool /*isStarting*/>> GameStartingChanged;
    // Each "JoinZoneReceiveData", before the profile is stored: the ad networks start here.
    static inline PerRun<Event<>> JoiningZone;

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

    // --- The watched table (table/watched/spectator_requests.cpp)

    void JoinSpectatorRoom(int roomId);
    void JoinSpectatorRoomWithGameLogId(int gameLogId);
    void GetInitializeSpectatorData();
    void SendGetLastTrickData(int round, int trick);
    // A seated player's message, for those who watch.
    void SendMainGamePlayMessageToSpactator(DataObject record);
    void SendLeaveSpectatorRoomRequest();

    // --- Buying with coins, at the table and in the shops (net/purchase_requests.cpp)

    // Pays with coins. Only a gift has a `packId`.
    void PurchaseItem(PurchasableItemType itemType, int itemId, std::optional<int> packId = {});

    // --- The shop (shop/screen/shop_requests.cpp)

    // "changeCardPack": fits an owned or free back of the cards.
    void SendChangeCardPackRequest(int cardPackCode);

    // --- The lobby

    // "joinFindMatch". It spends Statics->EnableSpecialGamePlayWithTicket.
    void SendFindMatchRequest(const LeagueItem& league, bool doubleScore);
    void PlayerCoinRequest();
    void SendInviteCodeRequest(const std::string& code);
    // Both show the waiting overlay.
    void SendChangeAvatarAndNameRequest(const std::string& playerName, int avatarCode);
    void SendChangeNameRequest(const std::string& playerName);
    // "PlayerRateUsReward" (lobby/rating/rate_us_panel.cpp).
    void SendRateActionToServer();
    // "giftCode", from alternating keys and values (lobby/gift_code/gift_code.cpp).
    void SendGiftCode(DataObject param);
    // "getTopPlayers", with the waiting overlay (lobby/leaderboard/leaderboard_requests.cpp).
    void SendGetTopPlayerRequest(int whichTab);
    // "giveDailyReward": the day's gift, doubled when a video was watched (lobby/daily_reward/daily_reward.cpp).
    void SendDailyReward(bool isAdWatched);

    // --- Rooms that several features leave (net/manager/room_events.cpp). Each sends only while its room is held.

    void LeaveFriendRoomRequest();
    void LeaveLobbyRoomRequest();
    // The friend table at which the realtime client sits, if any.
    static realtime::RoomPtr JoinedFriendRoom();
    // A friend table that is not yet playing and whose host is no longer in its room: it is over.
    static bool HasLostItsHost(const realtime::Room& room);

    // --- Friend tables (social/friend_tables/friend_requests.cpp)

    // "friendMatch" with "command" and the other pairs. Every one of them says whether a game is starting: only
    // "startGame" does.
    void SendFriendMatchRequest(DataObject request);
    void JoinMainFriendGameRoom();
    void LeaveMainFriendGameRoom();
    void SubscribeInFriendGamesLobbyGroup();
    void UnSubscribeInFriendGamesLobbyGroup();

    // --- Chat over the game server (social/chat/chat_requests.cpp)

    // "chatController": the public room's, or a table's by its room id.
    void SendChat(const std::string& message);
    void SendChat(const std::string& message, int roomId);
    void JoinChatRoom();
    void JoinChatRoom(int roomId);
    void GetRecentChat(int roomId);
    void LeaveChatRoom();
    void SendReportPlayer(int playerId, const std::string& message);
    // Leaves Statics->ChatRoom, the public room, while it is held.
    void LeaveChatRoomRequest();

    // A lost connection outside the tables and the friend-table screen: the chat rooms forget their rooms.
    Event<> ConnectionLostInMenus;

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
    // Why the attempt was given up, so that the player is told its true cause.
    enum class ConnectionProblem {
        NoConnection,
        ServerRefused,  // the coordinator ended the session in answer to this version's pass
        // Neither is a network that failed, and trying again changes nothing until the player does something.
        CertificateRefused,  // the server did not prove that it is the one that was asked for
        HandshakeRefused,    // the server, or something on the way, answered and refused the connection
    };
    // The refusal that ended the last connection, if one did (else NoConnection), and the host that it was meant to
    // reach, which the dialogs of a refusal name.
    ConnectionProblem LastRefusal() const;
    const std::string& RefusedHost() const { return _refusedHost; }
    Event<ConnectionProblem> DetectConnectionProblem;  // None follows.
    Event<const ServerDetails&> PromptServerStatus;
    Event<> MissingAccountData;
    Event<> StoredAccountRefused;  // The server knows no such account, or not with this password.
    Event<const DataObject&> ReceiveServerStaticData;
    Event<const BannedPlayerData&> PlayerBanned;
    Event<> JoinedZone;  // The profile and the owned items have come.

    static ServerType GetServerType();
    // Any set of servers but the production one; these share a stored account of their own.
    static bool IsTestSet();
    static const std::string& CoordinatorZoneName();
    static const std::string& GameZoneName();

    // Goes on to the game zone, once the version status allows it.
    void ContinueProcess();

    // --- What a table and the connection-status dialogs (entry/status/) hear of the connection

    enum class Reconnection { Resumed, LoggedInAgain };
    // Requests sent before it may be lost. After a new login a live table asks for its state with GoBackToGame.
    Event<Reconnection> Reconnected;
    // The connection did not resume in time; whatever a table still waits for will not come.
    Event<> ConnectionGivenUp;

    // A table tells the dialogs too: that it has caught up, or that the table it returned to is gone.
    enum class GameStatus { Retrying, Restored, Lost, Kicked, GameNotFound };
    Event<GameStatus> GameStatusChanged;

    // Sends "backToGame" a little later, and gives the connection up if it is not answered.
    void GoBackToGame();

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
    // The login's keys that are the connection's (net/loading/login_data.cpp).
    static LoginKeys OwnLoginKeys();

private:
    enum class ZoneStatus { Coordinator, Game };
    static constexpr int kWrongNameOrPasswordErrorCode = 2;
    static constexpr int kBannedErrorCode = 200;

    // Where the connection stands. A phase has at most one wait, which ends when the next phase is entered; a phase
    // without one waits for the client's next event or the player.
    enum class Phase {
        // No client is asked for anything: none has been made, it is being taken over, or the last one was given up.
        Idle,
        // The address providers are asked in turn for a coordinator that answers.
        LookingUp,
        // The client connects; its connection event decides, and it has a time-out of its own.
        Connecting,
        // A connection failed. If the internet answers, the coordinator may have moved, so it is looked up again.
        CheckingInternet,
        // A login, "$getServer", a logout or the zone's first push is due. Nothing of the login is sent twice, so on a
        // connection that looks well a lost answer would be awaited for ever: it has a deadline.
        AwaitingAnswer,
        // The loading scene shows the version status, and goes on when it or the player allows.
        Deciding,
        // Logged in to the game zone. Only the keep-alive runs, and it is the manager's, as it outlives the attempts.
        Online,
        // The client restores a broken connection by itself, for at most Statics->TimeoutRetryToConnect.
        Resuming,
        // A silent login has brought a live table back: after a pause "backToGame" asks where it stands.
        ReturningToGame,
    };
    // clang-format off
    friend KORVEL_ENUM_NAMES(Phase, Idle, LookingUp, Connecting, CheckingInternet, AwaitingAnswer, Deciding, Online,
                             Resuming, ReturningToGame)
        // clang-format on

        // One client's life, from its making to its drop. Whatever waits on its behalf ends with it, or a wait of an
        // old connection would strike the next one.
        struct Attempt : Object {
        Phase phase = Phase::Idle;
        Phase cutIn = Phase::Idle;       // What a cut interrupted, and so what a resume comes back to.
        bool isForceDisconnect = false;  // The loss that follows was asked for.
        // "$getServer" is answered once for each time it is asked; any other is a stray that would log a session out.
        bool isServerAsked = false;
        std::string host;  // the one that the client connects to
        // The two waits that have names of their own; each is the wait of its phase, and so ends when the next is
        // entered.
        TaskHandle _coordinatorInfoFromWeb;    // LookingUp: the lookup of a coordinator and the connection to it
        TaskHandle _waitForConnectionResumed;  // Resuming: gives the connection up when it does not resume in time
    };

    // network_manager.cpp
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnRealtimeEvent(const realtime::Event& event);

    // manager/connect.cpp
    // Ends the wait of the phase before, and begins `wait`, which the attempt owns.
    TaskHandle Enter(Phase phase, Task<> wait = {});
    void RealtimeConnectionInitialize();
    void RenewClient();
    void GetCoordinatorInfoFromWeb(ZoneStatus zone);
    Task<> ConnectToServer(ZoneStatus zone);
    void ConnectToServer(const std::string& ip, int port, const std::string& zone);
    void ConnectToGameServer();
    void OnConnection(bool success, platform::Link::Refusal refusal);
    void TakeRefusal(platform::Link::Refusal refusal, const std::string& host);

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
    void OpenRetryDialog();
    void HideRetryDialog();
    void OpenLostDialog(bool kicked = false);
    void ReturnToLoading();
    void StartKeepAlive();
    Task<> SendEmptyRequest();
    void SendNoneFunctionalRequest();
    void OnConnectionFailed();
    Task<> RetryIfOnline();
    // The answer to what has just been sent is due.
    void AwaitAnswer();
    void GiveUpConnecting(ConnectionProblem problem = ConnectionProblem::NoConnection);
    void OnConnectionLost(realtime::DisconnectReason reason);
    void DecideWhatShouldHappen(realtime::DisconnectReason reason);
    void OnConnectionRetry();
    Task<> WaitForConnectionResumed();
    void OnConnectionResumed();
    void StopEverythingAndShowDisconnectDialog();
    void FinishForcedLogin();
    Task<> BackToGameAfterLogin();
    void SendBackToGame();
    Task<> Deadline(Seconds timeOut);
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
    void TakeFriendRoomFromResumedSession();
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
    std::unique_ptr<Attempt> _attempt = std::make_unique<Attempt>();
    ZoneStatus _zoneStatus = ZoneStatus::Coordinator;
    bool _isNewUser = false;
    bool _isGameStarting = false;
    // The way to the game zone is a silent login after a loss, which may take more than one client.
    bool _isForceLogin = false;
    bool _isStoredAccountRefused = false;  // until another account is stored
    bool _wasInOnPause = false;
    platform::Link::Refusal _lastRefusal = platform::Link::Refusal::None;
    std::string _refusedHost;
    int tryConnectToServerCount = 0;  // Survives a success.
    // A wallet question is unanswered. A cut that the session outlives may have lost it, and the wallet would show
    // what it showed before a purchase until the next start; it outlives the scenes, as the session does.
    static inline PerRun<bool> walletAsked;
    // A wallet-changing request has been sent since the last resumed session. Its answer is not told apart from the
    // others, so a resume after it asks for the wallet even if that answer came.
    static inline PerRun<bool> walletChangeSent;
    // These two outlive the attempts.
    TaskHandle _sendEmptyRequest, _forgetPause;
};

}  // namespace korvel
