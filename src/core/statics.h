// The settings that the server delivers, their defaults, and the little run-time state that several features share.
// Nothing here is saved. Read and written directly: `Statics->GameDuration`.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/chat_settings.h"
#include "core/data/item_types.h"
#include "core/feature_configs.h"
#include "core/market_link.h"
#include "core/region.h"
#include "core/scene_names.h"
#include "engine/event.h"
#include "engine/per_run.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/time.h"
#include "realtime/room.h"

namespace korvel {

struct MatchConfig;
struct SpeedSettings;

struct SettingsBag {
    // The server's clock, in unix milliseconds.
    std::int64_t ServerTimeMilliSec = 0;  // When the login data arrived,
    Seconds StartTime{};                  // and Time::Real() at that moment.
    std::int64_t NextDailyLeaderBoard = 0;
    std::int64_t NextWeeklyLeaderBoard = 0;
    std::int64_t NextVipLeaderBoard = 0;

    std::int64_t CurrentUnixTimeMilliSeconds() const;
    std::int64_t CurrentUnixTimeSeconds() const { return CurrentUnixTimeMilliSeconds() / 1000; }
    // The same clock advancing by whole seconds, as countdowns use it.
    std::int64_t CountdownUnixTimeMilliSeconds() const;

    // Table timing and connection.
    Seconds GameDuration = 15s;  // Of one turn.
    Seconds TarvoTimeOutDuration = 35s;
    Seconds TimeoutReadyToStart = 45s;
    Seconds SendEmptyRequestTime = 10s;  // Between keep-alive requests.
    Seconds TimeoutRetryToConnect = 15s;
    std::string DomainToCheckInternetConnection;  // No outside host is asked until a setting or the login names one.
    int ActiveServerPort = 0;
    std::string ActiveServerGameZone;
    bool ForceSolitaireMode = false;
    bool SolitaireModeIsActive = false;
    static constexpr bool IsZerovadi = false;
    bool ZerovadiScorePanelIsActive = false;

    // The joined rooms; the open table is the table floor's (table/open_table.h).
    std::shared_ptr<const MatchConfig> LastLoadedMatchConfig;
    realtime::RoomPtr ChatRoom;
    realtime::RoomPtr LobbyRoom;
    realtime::RoomPtr FriendRoom;
    int NumberNewMessagesInTableChat = 0;
    std::map<int, std::string> ReportedPlayer;  // The reported message, by player id.
    bool EnableSpecialGamePlay = false;         // For the next match.
    bool EnableSpecialGamePlayWithTicket = false;

    // The watched table.
    int _gamePlayRoomId = 0;
    int _spectatorRoomId = 0;
    std::string _spectatorChatRoomName;
    int _tableNumber = 0;

    // Region and store.
    Region UserRegion() const { return _userRegion; }
    // Raises RegionChanged even when nothing changed.
    void SetUserRegion(Region region);
    Event<Region> RegionChanged;

    static constexpr Market WhichMarket = Market::Myket;
    static std::string GetMarketPackageName() { return "ir.mservices.market"; }
    MarketLink marketLink;
    // The store links that end a shared text.
    std::string GetGameSharingMarketURL() const;

    // Codes come from the server and from other players: an unknown one gives the first picture.
    static Sprite GetAvatar(int avatarCode);
    static Sprite GetAvatar(AvatarType avatarType) { return GetAvatar(static_cast<int>(avatarType)); }
    // The letter that begins an invite code; empty outside 0 to 25.
    static std::string AlphabetPrefix(int invitePrefix);

    // Chat and names.
    ChatPlatform chatPlatform = ChatPlatform::GameServer;
    std::string chatPublicRoomName;
    std::string chatSocketIp;
    int chatSocketPort = 0;
    ChatSettings chatSettings;
    Seconds ChatCoolDownTimer{};
    int recentInGameMessageCount = 0;
    bool beingAbleToChatInTableWithoutVip = false;
    bool chatBadWordFilterIsActive = false;
    bool playerNameBadWordFilterIsActive = false;
    bool phoneNumberFilterIsActive = false;
    std::string phoneNumberRegx;
    int playerNameLength = 0;
    int amountOfPlayerChangeName = 0;  // Coins, times the changes made so far.

    // Friends.
    bool IsFriendListActive = false;
    int MaxNumberPlayerInFriendList = 0;
    int maxSuggestFriendsCount = 0;
    bool SearchingFriendsByNameIsActive = false;
    int MaxPlayerCountInFriendSearch = 0;
    int MinNumberPeopleToStartFriendGame = 0;
    int RoundEntranceValue = 0;  // The step of a new friend table's fee.
    Seconds TimeoutInviteFriendToFriendGame{};
    PublicProfileKillSwitchConfig PublicProfileKillSwitch;

    // Feature switches and levels.
    bool FriendGameIsActivate = false;
    bool OfflineGameIsActivate = false;
    bool OnlineGameIsActivate = false;
    bool spectatorGamePlayIsActive = false;
    bool SpectatorLobbyShortcutButtonIsActive = false;
    bool GiftCodeButtonIsActive = false;
    bool DeleteAccountIsActive = false;
    bool TicketCurrencyIsActive = false;
    bool ScoreVFXIsActive = false;
    bool OnboardingTutorialIsActive = false;
    std::string webViewServerAddress;
    bool webViewSupportIsActive = false;
    bool IsUserAgreementActive = false;
    std::string userAgreementTitle;
    std::string userAgreementDescription;
    int minLevelUsingFriendGame = 0;
    int minLevelUsingPublicChat = 0;
    int minLevelUsingFriendList = 0;
    int minLevelJoiningTelegramChatGroup = 0;
    int EasyGamesCount = 0;  // Matches to play before a league offers the special game-play.
    int ABTestGroup = 0;
    std::vector<std::shared_ptr<const SpeedSettings>> GamePlaySpeedModes;
    realtime::DataObject lastCompetitionData;

    // Rewards, limits, rating and links.
    int MaxAllowedVideoSeen = 10;
    int TimeHourRangeToCheckVideoSeen = 24;
    int EveryNGameSpecialVideoAd = 2;  // 0 offers it only before the first match, -1 every time.
    int VideoAdSceneCoinReward = 0;
    int InvitedFriendCoinReward = 0;
    int InvitingFriendCoinReward = 0;
    int InvitingFriendVipReward = 0;        // Seconds of VIP time.
    std::vector<int> VipLeaderBoardReward;  // By rank.
    int rateUsReward = 0;
    int matchCountForOpenRateUsDialog = 0;
    bool playerIsRated = false;
    bool repeatRateDialogIsActivate = false;
    int repeatRateDialogCount = 0;
    int repeatRateDialogByMatchCount = 0;
    std::string TelegramLink;
    std::string GameSupportLink;
    std::string BaseUrl = "https://korvel.example/pay/";
    std::string ZarrinPalAppID = "Korvel";

    // Logs each parameter of a realtime event.
    static void PrintParam(const realtime::DataObject& parameters, std::string_view logPrefix);

private:
    Region _userRegion = Region::Native;
};

inline PerRun<SettingsBag> Statics;

}  // namespace korvel
