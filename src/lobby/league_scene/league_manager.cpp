/*
 * Runs the league scene from the choice of a league to the opening of the search panel. A choice
 * leads to an offer or a dialog when coins are short, to the special gameplay dialog when that is
 * due, or straight to the search. All searches pass through BeginStart, which sets
 * isGameplayStarted and shows the fee as paid before the panel opens after a delay. AbandonSearch
 * is the way back: it clears that flag and shows the profile's real totals again.
 */
#include "lobby/league_scene/league_manager.h"

#include <algorithm>

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/purchase/event_offer.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/tutorials/game_tutorial_helper.h"
#include "core/util/saturating.h"
#include "engine/application.h"
#include "lobby/ads/ad_video_handler.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace korvel {
namespace {

using enum UserOnBoardingFunnelEvent;

constexpr int kNewcomerMatches = 3;

const PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

// Falls to zero and then below it: 1 match played gives 2, 3 give 0, 5 give -2. Test it with > 0
// before showing it as a number to go.
int MatchesToGo() {
    return SubSat(kNewcomerMatches, Profile().matchCount);
}

// With EveryNGameSpecialVideoAd at 5, EasyGamesCount at 3 and a league limit of 0, it is due at 5,
// 10 and 15 matches; 0 also divides evenly but is below the minimum of 3. A setting of 0 must not
// reach the remainder, so the count itself is compared, and only a player with no matches can then
// pass. The wider type keeps the remainder defined for every pair of ints.
bool IsSpecialGameplayDue(const LeagueItem& league) {
    const int played = Profile().matchCount, every = Statics->EveryNGameSpecialVideoAd;
    return league.config.SpecialGamePlayIsActive &&
           played >= std::max(Statics->EasyGamesCount, league.LimitMatchCount) &&
           (every == 0 ? played : std::int64_t{played} % every) == 0;
}

}  // namespace

void LeagueManager::Awake() {
    _topMenu->BackPressed.Add(*this, &LeagueManager::GoBack);
    Button(Find("topMenu/back")).OnClick(*this, &LeagueManager::OnBtnBack_Click);
    Button(Find("whyLocked")).OnClick(*this, &LeagueManager::ShowDialogMustPlayMoreGames);
    Button(_mustPlayMoreDialog->Find("ok")).OnClick(*this, [] {
        BaseSoundManager::PlaySimpleBackSound();
        CustomSceneManager::Back();
    });
    Button(_specialDialog->Find("payTicket")).OnClick(*this, &LeagueManager::OnClickPayTicketForSpecialGameplay);
    Button(_specialDialog->Find("plainMatch")).OnClick(*this, &LeagueManager::OnBtnNoVideoOnDialogSpecialSuggest_Click);
    Button(_specialDialog->Find("close")).OnClick(*this, &LeagueManager::OnBtnCancellVideoOnDialogSpecialSuggest_Click);
    Button(_specialDialog->Find("watchVideo"))
        .OnClick(*this, &LeagueManager::OnBtnWatchVideoOnDialogSpecialSuggest_Click);
}

void LeagueManager::Start() {
    const bool isNewcomer = MatchesToGo() > 0;
    Text(Find("description")).SetLocalized("league", "description", {isNewcomer, MatchesToGo()});
    Find("whyLocked")->SetActive(isNewcomer);

    // The top bar shows the whole wallet when it starts, which it does before this.
    if (IsFirstStart()) StartFirstMatch();
    AnalyticsManager::BackfillByMatchCount({LoadGameTableMenuGame1, LoadGameTableMenuGame2, LoadGameTableMenuGame3});
}

// A player can still leave before the panel opens. Tickets offered then must not go out with a practice match.
void LeagueManager::OnDestroy() {
    Statics->EnableSpecialGamePlayWithTicket = false;
}

// Without an onboarding league, or with too few coins for it, the scene simply stays open for a
// normal choice. The top bar is locked here, unlike in a start by click, and AbandonSearch unlocks
// it.
void LeagueManager::StartFirstMatch() {
    selectedLeague = LeaguesContainer::GetLeagueByID(LeagueItem::ONBOARDING);
    if (!selectedLeague || Profile().coin < selectedLeague->Enterance) return;
    Prefs().SetInt("ShowTutorials", 2);
    _topMenu->node().SetInteractable(false);
    BeginStart(1.25s);
}

void LeagueManager::OnClickLeague(LeaguePtr league) {
    // A second press during the delay before the panel would otherwise charge and search twice.
    if (isGameplayStarted) return;
    if (league == LeagueItem::BEGINNER) {
        AnalyticsManager::BackfillByMatchCount({std::nullopt, ClickBeginnerGame2, ClickBeginnerGame3});
    }
    selectedLeague = league;
    // Both the awaited reward and the special gameplay flags belong to the previous choice. Left
    // set, a late video reward could start a search for this league, or a plain match could go out
    // as a special one.
    _waitsForVideoReward = false;
    Statics->EnableSpecialGamePlay = Statics->EnableSpecialGamePlayWithTicket = false;
    BaseSoundManager::PlaySimpleClickSound();

    // The fee is checked first, so special gameplay is never offered to a player who cannot pay
    // for the match itself.
    if (Profile().coin < league->Enterance) {
        AskForOffer(*league);
    } else if (IsSpecialGameplayDue(*league)) {
        OfferSpecialGameplay();
    } else {
        RunSelectedLeagueFindMatch();
    }
}

// A competitive league first asks the server for an offer that fits, and falls back to the usual dialog without one.
void LeagueManager::AskForOffer(const LeagueItem& league) {
    const auto offers = IEventBasedAnnouncement::Instance();
    if (!league.config.IsCompetitive || !offers) return _topMenu->OpenNotEnoughCoinDialog();
    // Removing first keeps a single subscription when the player asks again before an answer has
    // come; otherwise one answer would be handled twice.
    offers->Received.Remove(*this);
    offers->Received.Add(*this, &LeagueManager::OnOfferReceived);
    offers->SendRequest(league.config.AnnouncementCallSituationIO);
    WaitingPanel::DisplayWaitingDialog(true);
}

void LeagueManager::OnOfferReceived(const EventAnnouncementData& offer) {
    WaitingPanel::DisplayWaitingDialog(false);
    const auto offers = IEventBasedAnnouncement::Instance();
    if (offers) offers->Received.Remove(*this);
    Log::Info("EventAnnouncementData: Id={}, CallSituation:{}", offer.Id, offer.CallSituation);
    // An answer without a usable offer still has to tell the player why no match started, so it
    // ends in the same dialog as when no offer could be requested.
    if (!offers || offer.Id == -1 || !offer.BannerImage || !offer.IsActive) return _topMenu->OpenNotEnoughCoinDialog();
    offers->ShowBanner({offer.AcceptButton, offer.RejectButton, offer.CloseCountDownTimer, offer.BannerImage});
}

// A rewarded video buys it too, so without tickets only the video is offered.
void LeagueManager::OfferSpecialGameplay() {
    // The list stays locked behind the dialog. Refusing the offer unlocks it through
    // CancelVideoWatch; going on to a search leaves it locked until AbandonSearch.
    _leagueButtons->node().SetInteractable(false);
    _specialDialog->Find("payTicket")
        ->SetActive(Statics->TicketCurrencyIsActive && selectedLeague->config.SpecialGamePlayTicketCost > 0);
    Text(_specialDialog->Find("payTicket"))
        .SetLocalized("league", "special_pay", {selectedLeague->config.SpecialGamePlayTicketCost});
    CustomSceneManager::OpenDialog(_specialDialog);
}

// With too few tickets the dialog stays open, so the video or a plain match can still be chosen.
// The flag must be set before the search starts, as RunSelectedLeagueFindMatch reads it to show
// the tickets leaving.
void LeagueManager::OnClickPayTicketForSpecialGameplay() {
    if (Profile().ticket < selectedLeague->config.SpecialGamePlayTicketCost) {
        return ToastHelper::ShowLocalizedToast("toast_ticket_is_not_enough", true);
    }
    Platform().analytics->SendDesign("SpecialGamePlay.PayTicket");
    Statics->EnableSpecialGamePlayWithTicket = true;
    RunSelectedLeagueFindMatch();
}

void LeagueManager::OnBtnNoVideoOnDialogSpecialSuggest_Click() {
    CustomSceneManager::CloseDialog(_specialDialog);
    RunSelectedLeagueFindMatch();
}

void LeagueManager::OnBtnCancellVideoOnDialogSpecialSuggest_Click() {
    CustomSceneManager::CloseDialog(_specialDialog);
    CancelVideoWatch();
}

void LeagueManager::OnBtnWatchVideoOnDialogSpecialSuggest_Click() {
    const bool withTicket = _specialDialog->Find("payTicket")->IsActive();
    Platform().analytics->SendDesign(withTicket ? "SpecialGamePlay.WatchVideo.InsteadTicket"
                                                : "SpecialGamePlay.WatchVideo.YesButton");
    CustomSceneManager::CloseDialog(_specialDialog);
    // Set before the video is asked for, so that the reward finds it however soon it comes.
    _waitsForVideoReward = true;
    _adVideoHandler->ShowVideoSpecialGamePlayAd();
}

// Only the reward of the video that the player chose here starts the search, and only once: a reply that nobody asked
// for would search for no league, and a repeated one would search twice.
void LeagueManager::RecievedSpecialGameplay() {
    WaitingPanel::DisplayWaitingDialog(false);
    if (!std::exchange(_waitsForVideoReward, false) || isGameplayStarted || !selectedLeague) return;
    Statics->EnableSpecialGamePlay = true;
    RunSelectedLeagueFindMatch();
}

void LeagueManager::CancelVideoWatch() {
    WaitingPanel::DisplayWaitingDialog(false);
    _leagueButtons->node().SetInteractable(true);
}

// The ticket animation starts at 0.6 s, just ahead of the panel at 0.75 s. Closing the dialog at
// the end serves the ticket path, the one that arrives with it still open.
void LeagueManager::RunSelectedLeagueFindMatch() {
    BeginStart(0.75s);
    if (Statics->EnableSpecialGamePlayWithTicket) {
        RunAfter(0.6s, [this] { _topMenu->ShowAnimTicketLose(selectedLeague->config.SpecialGamePlayTicketCost); });
    }
    // A seated friend-table guest who looks for a league match gives the seat up.
    if (const auto network = NetworkManager::Instance()) network->LeaveFriendRoomRequest();
    CustomSceneManager::CloseDialog(_specialDialog);
}

// The fee leaves only the top bar's text. The profile gets its new total with the server's answer.
void LeagueManager::BeginStart(Seconds untilPanel) {
    isGameplayStarted = true;
    _leagueButtons->node().SetInteractable(false);
    const int fee = selectedLeague->Enterance;
    if (fee > 0) _topMenu->ShowAnimCoinLose(fee);  // A free match would show "-0".
    _topMenu->ShowCoin(SubSat(Profile().coin, fee));
    Platform().analytics->SendResource({platform::ResourceFlow::Sink, "coin", fee, "continuity", "startGame"});
    RunAfter(untilPanel, [this] { OpenFindMatchPanel(); });
}

void LeagueManager::OpenFindMatchPanel() {
    AnalyticsManager::BackfillByMatchCount({MatchmakingGame1, MatchmakingGame2, MatchmakingGame3});
    LeavingChatRoom();
    _findMatch->ShowMatchMackingPanel(selectedLeague);
}

// The toast appears even when no start is under way; AbandonSearch then does nothing.
void LeagueManager::ErrorToFindMatch() {
    ToastHelper::ShowLocalizedToast("toast_opponent_search_error_retry_string_value");
    AbandonSearch();
}

// Clearing the flag first makes a repeated call harmless. The tasks must be stopped as well, or a
// refusal that comes during the delay would be followed by the panel opening for a search already
// given up.
void LeagueManager::AbandonSearch() {
    if (!std::exchange(isGameplayStarted, false)) return;
    StopAllTasks();
    _findMatch->StopFindMatch();
    NetworkManager::Instance()->SetIsGameStarting(false);
    _topMenu->ShowCoin(Profile().coin);
    _topMenu->ShowTicket(Profile().ticket);
    _topMenu->node().SetInteractable(true);
    _leagueButtons->node().SetInteractable(true);
}

void LeagueManager::ShowDialogMustPlayMoreGames() {
    BaseSoundManager::PlaySimpleClickSound();
    Text(_mustPlayMoreDialog->Find("text")).SetLocalized("league", "must_play_more", {MatchesToGo()});
    CustomSceneManager::OpenDialog(_mustPlayMoreDialog);
}

void LeagueManager::OnBtnBack_Click() {
    BaseSoundManager::PlaySimpleBackSound();
    GoBack();
}

// The order matters: an overdue search is given up and the player stays in the scene, while a
// search that is not yet overdue, or a scene being loaded, swallows the press. An open special
// dialog is closed next, and only then is the scene left.
void LeagueManager::GoBack() {
    if (_findMatch->IsOverdue()) return AbandonSearch();
    if (_findMatch->node().IsActive() || CustomSceneManager::IsLoading()) return;
    if (_specialDialog->IsActive()) return OnBtnCancellVideoOnDialogSpecialSuggest_Click();
    LeavingChatRoom();
    CustomSceneManager::Back();
}

// The scene is looked up when a reply arrives, not when the routes are built, so a reply that
// comes after the scene has closed is dropped.
ReplyRoutes LeagueReplyRoutes() {
    const auto toScene = [](void (LeagueManager::*routine)()) {
        return [routine](const DataObject&) {
            if (const auto scene = LeagueManager::Instance()) (*scene.*routine)();
        };
    };
    return {
        {CmdFindMatchError, toScene(&LeagueManager::ErrorToFindMatch), Overlay::HideFirst},
        {CmdNotEnoughCoin, toScene(&LeagueManager::AbandonSearch)},
    };
}

}  // namespace korvel
