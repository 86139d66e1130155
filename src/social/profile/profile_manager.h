// The scene "Profile": the player's own profile, or another player's laid over the current scene, with the statistics
// of their matches. It is also the one way by which every screen opens a profile.
#pragma once

#include "engine/per_run.h"
#include "engine/widgets.h"
#include "social/profile/profile_data.h"

namespace korvel {

class ProfileManager final : public Controller<ProfileManager> {
public:
    // A player picked in a list, if the place lets profiles open. The own id opens the own profile.
    static void ShowProfile(PublicProfileLocation location, const UserProfileGeneralData& data);
    // The own profile, in place of the current scene.
    static void ShowProfile();

    // On an open profile: asks for the statistics again, as the VIP state may have changed.
    static void CheckVIPState();
    // On an open profile: fills the header again from what it knows.
    static void UpdatePlayerData();

    static const UserProfileGeneralData& Target() { return *TARGET_PROFILE_DATA; }
    bool IsOwn() const;

private:
    void Awake() override;
    void OnDestroy() override;

    Task<> GetAndShowStatistics();
    Task<UserProfileDataRespond> GetUserProfileData();
    void SetPlayerData();
    void ReloadAllData(const UserProfileDataRespond& reply);
    void InitializeStatistics(const UserProfileDataRespond& reply);
    void OnTabSwitch();
    void OnClickSendBuddyRequest();

    static bool IsAllowToShowStatistics();

    static inline PerRun<UserProfileGeneralData> TARGET_PROFILE_DATA;
    // A profile is closing to make room for another, whose target it keeps.
    static inline PerRun<bool> IS_REPLACED;

    Toggle allStatisticsTab = Find("allTab");
    Ref<Node> allStatisticsPage = Find("allPage");
    Toggle leaguesStatisticsTab = Find("leaguesTab");
    Ref<Node> leaguesStatisticsPage = Find("leaguesPage");
    Layout leaguesStatisticsContent = Find("leagueRows/content");
    Ref<Node> vipPanelLock = Find("statisticsLock");
    Button btnSendBuddyRequest = Find("sendBuddyRequest");
    Text txtTotalCount = Find("totalCount/value");
    Text txtWinCount = Find("winCount/value");
    Text txtLossCount = Find("lossCount/value");
    Text txtKorvelKardanCount = Find("korvelsMade/value");
    Text txtKorvelShodanCount = Find("korvelsSuffered/value");
    Text txtHakemDastCount = Find("handsAsHakem/value");
    Text txtBoridanCount = Find("trumpCuts/value");
    Text txtPlayerName = Find("playerName");
    Text txtPlayerLevel = Find("playerLevel");
    Text txtPlayerCoin = Find("playerCoin");
    Text txtPlayerTicket = Find("playerTicket");
    Image imgAvatar = Find("playerAvatar");
    Image imgVipBadge = Find("vipBadge");
    Text txtPlayerIdUnderName = Find("playerId");
    Ref<Node> TicketBar = Find("playerTicket");
    int _requestsWaiting = 0;
};

}  // namespace korvel
