/*
 * Opens the profile scene for the own or another player and fills it. The target is shared between
 * the static ways in and the screen: ShowProfile writes it before the scene loads, and the screen
 * reads and updates it. Awake first draws what is already known, then asks the server; the reply
 * goes through ReloadAllData into the statistics, the target and a second drawing. When one
 * profile replaces another, a shared flag keeps the screen that goes from clearing the target of
 * the one that comes.
 */
#include "social/profile/profile_manager.h"

#include <algorithm>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/match/leagues_container.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/request_object.h"
#include "core/util/text_utility.h"
#include "engine/scenes.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/text.h"
#include "social/buddies/buddy_list_api.h"

namespace korvel {
namespace {

constexpr char kRequest[] = "Profile.RequestUserProfileData";
constexpr Seconds kRequestTimeOut = 10s;
constexpr LocalizeTableName kTable = LocalizeTableName::profile;
// The widgets of the own profile; another player's hides them.
constexpr const char* kOwnOnly[] = {"editName", "editAvatar", "share", "coinShop", "ticketShop", "vip"};

// The player's profile must be set before anything here runs, as the pointer is followed without a
// check.
PlayerProfile& Own() {
    return *PlayerProfileManager::playerProfile;
}

// A league's row shows its icon when it is shipped or already downloaded: the profile downloads nothing.
bool IsAccessible(const LeagueItem& league) {
    const ImageAsset& icon = league.config.GetLocalizeImageAsset().ProfileIcon;
    // An icon marked as shipped but without a key falls through to the download checks.
    if (icon.Source == AssetSource::LocalData && !platform::IsBlank(icon.LocalKey)) return true;
    if (platform::IsBlank(icon.Address())) return false;
    return icon.IsCached();
}

Task<> ShowIcon(Image icon, LeaguePtr league) {
    // A league that is not competitive keeps the picture its row was made with, as does one whose
    // sprite does not come.
    if (!league->config.IsCompetitive) co_return;
    if (const Sprite sprite = co_await league->config.GetLocalizeImageAsset().ProfileIcon.GetSpriteAsync())
        icon.SetSprite(sprite);
}

}  // namespace

void ProfileManager::ShowProfile(PublicProfileLocation location, const UserProfileGeneralData& data) {
    // Checked before the target is written, so that a refused tap leaves an open profile's target
    // alone.
    if (!profile_rules::IsAllowedFrom(location)) return;
    *TARGET_PROFILE_DATA = data;
    // The player's own entry, in a leaderboard for example, opens the own profile as a scene of
    // its own and not as a layer over this one.
    if (profile_rules::IsPlayerLocal(data, Own().playerId)) return ShowProfile();
    BaseSoundManager::PlaySimpleClickSound();
    // One laid over another would stay when Back takes the first away. That one goes before this one comes, and the
    // target it leaves behind is already this one's.
    if (Scenes().IsLoaded(SceneNames::Profile)) {
        Scenes().Unload(SceneNames::Profile);
        *IS_REPLACED = true;
    }
    Scenes().LoadAdditive(SceneNames::Profile);
}

void ProfileManager::ShowProfile() {
    *TARGET_PROFILE_DATA = {};
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::OpenScene(SceneNames::Profile);
}

void ProfileManager::CheckVIPState() {
    // Asks the server again and sets the lock anew; with no profile open, nothing happens.
    if (const auto open = Instance()) open->Run(open->GetAndShowStatistics());
}

void ProfileManager::UpdatePlayerData() {
    if (const auto open = Instance()) open->SetPlayerData();
}

bool ProfileManager::IsAllowToShowStatistics() {
    // The player's VIP state opens both the statistics and other players' wallets.
    return Own().CheckPlayerIsVip();
}

bool ProfileManager::IsOwn() const {
    // Stays true after SetPlayerData has put the own player into the target, since the id then
    // equals the own one.
    return profile_rules::IsPlayerLocal(*TARGET_PROFILE_DATA, Own().playerId);
}

void ProfileManager::Awake() {
    *IS_REPLACED = false;
    TicketBar->SetActive(Statics->TicketCurrencyIsActive);
    allStatisticsTab.OnChange(*this, [this](bool) { OnTabSwitch(); });
    leaguesStatisticsTab.OnChange(*this, [this](bool) { OnTabSwitch(); });
    allStatisticsTab.SetOn(true);
    leaguesStatisticsTab.SetOn(false);
    // The leagues tab stays shut until InitializeStatistics has made its rows.
    leaguesStatisticsTab->SetInteractable(false);
    // Sets the pages once by hand, whether or not the SetOn calls above reported a change.
    OnTabSwitch();
    btnSendBuddyRequest.OnClick(*this, &ProfileManager::OnClickSendBuddyRequest);
    // Comes before the request, which reads the target's id: for the own profile, this call puts
    // it there.
    SetPlayerData();
    Run(GetAndShowStatistics());
}

void ProfileManager::OnDestroy() {
    // The replies still due are dropped with this screen, and the overlay that waits for them goes too.
    if (_requestsWaiting > 0) WaitingPanel::DisplayWaitingDialog(false);
    // A replaced screen finds the next player already in the target; clearing it would turn that
    // profile into the own one.
    if (!*IS_REPLACED) *TARGET_PROFILE_DATA = {};
}

Task<> ProfileManager::GetAndShowStatistics() {
    vipPanelLock->SetActive(!IsAllowToShowStatistics());
    WaitingPanel::DisplayWaitingDialog(true);
    // CheckVIPState can start a second request while the first is out. The count is then 2, the
    // first reply brings it to 1 and the overlay stays until the second makes it 0.
    ++_requestsWaiting;
    const UserProfileDataRespond reply = co_await GetUserProfileData();
    ReloadAllData(reply);
    // A failed request gets here too, as GetUserProfileData answers it with NoStatistics instead
    // of throwing.
    if (--_requestsWaiting == 0) WaitingPanel::DisplayWaitingDialog(false);
}

// The replies carry the command's name alone, so one that is late for an earlier profile can come first. It names its
// player, and the request goes once more for the right one.
Task<UserProfileDataRespond> ProfileManager::GetUserProfileData() {
    constexpr int kAttempts = 2;
    // Kept from before the wait, as the target may change meanwhile.
    const int wanted = TARGET_PROFILE_DATA->id;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        try {
            const auto network = NetworkManager::Instance();
            if (!network) break;
            UserProfileDataRespond reply =
                co_await RequestObject<UserProfileDataRespond, UserProfileDataRequest>(*network, kRequestTimeOut)
                    .Request({wanted, ServerConfig::ClientVersion()}, kRequest);
            const int named = reply.userGeneralData.id;
            // A reply that names nobody is accepted, and TakeIn then leaves the id alone. If 12 is
            // wanted and 9 is named, the request goes again; a second wrong name ends in
            // NoStatistics.
            if (wanted == 0 || named <= 0 || named == wanted) co_return reply;
            Log::Warning("A profile reply for player {} came for player {}", named, wanted);
        } catch (const std::exception& error) {
            Log::Warning("No profile for player {}: {}", wanted, error.what());
            // Only a reply for the wrong player is worth another attempt; an error ends the loop
            // at once.
            break;
        }
    }
    co_return profile_rules::NoStatistics(*TARGET_PROFILE_DATA);
}

void ProfileManager::SetPlayerData() {
    const bool own = IsOwn();
    for (const char* name : kOwnOnly) Find(name)->SetActive(own);
    // A reference, so the own values below go into the shared target. They also win over what
    // TakeIn has just taken from a reply.
    UserProfileGeneralData& target = *TARGET_PROFILE_DATA;
    if (own) {
        target = {.id = Own().playerId,
                  .name = Own().playerName,
                  .level = Own().level,
                  .avatar = Own().avatarCode,
                  .coin = Own().coin,
                  .ticket = Own().ticket,
                  .vip = Own().CheckPlayerIsVip()};
    }
    txtPlayerIdUnderName.SetText(fmt::format("#{}", target.id));
    txtPlayerName.SetText(ShownName(target.name));
    txtPlayerLevel.SetLocalized(kTable, "level", {target.level});
    // The own wallet is open to its owner, while another player's takes a VIP to see. Amounts
    // below zero count as 0.
    const bool mayShowWallet = own || IsAllowToShowStatistics();
    txtPlayerCoin.SetLocalized(kTable, "wallet_amount", {mayShowWallet, std::max(target.coin, 0)});
    txtPlayerTicket.SetLocalized(kTable, "wallet_amount", {mayShowWallet, std::max(target.ticket, 0)});
    imgAvatar.SetSprite(Statics->GetAvatar(target.avatar));
    imgVipBadge->Set("dim", target.vip ? 0.f : 0.7f);
    const auto buddies = BuddyListAPI::Instance();
    // Hidden for the own profile and for a player who is already a buddy; without a buddy list to
    // ask, it shows for any other player.
    btnSendBuddyRequest->SetActive(!own && !(buddies && buddies->PlayerContainsInBuddies(target.id)));
}

void ProfileManager::ReloadAllData(const UserProfileDataRespond& reply) {
    // A refusal changes nothing: the screen keeps what SetPlayerData drew before the request, and
    // no toast appears.
    if (!reply.isAllowToShow) return;
    if (reply.isValidData) {
        InitializeStatistics(reply);
    } else {
        ToastHelper::ShowLocalizedToast("toast_no_satatistics_valid_data_is_provided_string_value", true);
    }
    // Must come before SetPlayerData, which draws from the target.
    profile_rules::TakeIn(*TARGET_PROFILE_DATA, reply.userGeneralData);
    SetPlayerData();
}

void ProfileManager::InitializeStatistics(const UserProfileDataRespond& reply) {
    const GameStatisticData& total = reply.gameTotalStatisticData;
    const GeneralStatisticsData& general = reply.generalStatisticsData;
    txtTotalCount.SetText(std::to_string(total.totalCount));
    txtWinCount.SetText(std::to_string(total.winCount));
    txtLossCount.SetText(std::to_string(total.lossCount));
    txtKorvelKardanCount.SetText(std::to_string(general.giveKorvelCount));
    txtKorvelShodanCount.SetText(std::to_string(general.lossKorvelCount));
    txtHakemDastCount.SetText(std::to_string(general.hakemHandCount));
    txtBoridanCount.SetText(std::to_string(general.breakingCount));

    // A second reply can reach the same screen through CheckVIPState, so the rows of the first are
    // removed.
    leaguesStatisticsContent.Clear();
    const auto orderOf = [](int id) -> std::optional<int> {
        const LeaguePtr league = LeaguesContainer::GetLeagueByID(id);
        return league ? std::optional(league->config.OrderIndex) : std::nullopt;
    };
    // LeagueRows asks this only about leagues for which orderOf gave an order, so the league is
    // found here.
    const auto isShown = [](int id) { return IsAccessible(*LeaguesContainer::GetLeagueByID(id)); };
    for (const auto& row : profile_rules::LeagueRows(reply.leaguesStatisticData, orderOf, isShown)) {
        const LeaguePtr league = LeaguesContainer::GetLeagueByID(row.leagueId);
        const Ref<Node> item = leaguesStatisticsContent.Add("social/profile/LeagueRow.qml");
        item->SetName("league" + std::to_string(row.leagueId));
        item->Set("alternate", row.background == 1);
        Text(item->Find("name")).SetText(league->config.GetLocalizeName());
        Text(item->Find("total")).SetText(std::to_string(row.games.totalCount));
        Text(item->Find("wins")).SetText(std::to_string(row.games.winCount));
        Text(item->Find("losses")).SetText(std::to_string(row.games.lossCount));
        // Runs on the row's own node, and the rows do not wait for one another's icons.
        item->Run(ShowIcon(Image(item->Find("icon")), league));
    }
    // Opened even when no league got a row.
    leaguesStatisticsTab->SetInteractable(true);
}

void ProfileManager::OnTabSwitch() {
    const bool all = allStatisticsTab.IsOn(), leagues = leaguesStatisticsTab.IsOn();
    // With both tabs off, as can happen midway through a switch, the pages stay as they are.
    if (!all && !leagues) return;
    allStatisticsPage->SetActive(all);
    leaguesStatisticsPage->SetActive(leagues);
}

void ProfileManager::OnClickSendBuddyRequest() {
    BaseSoundManager::PlaySimpleClickSound();
    BuddyListAPI::AddBuddyRequest(TARGET_PROFILE_DATA->id);
    // Hidden at once, without waiting for an answer, so that a second tap sends no second request.
    // The next SetPlayerData decides anew from the buddy list.
    btnSendBuddyRequest->SetActive(false);
    ToastHelper::ShowLocalizedToast("toast_friend_request_sent_string_value");
}

}  // namespace korvel
