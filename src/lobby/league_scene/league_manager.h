// The league scene: decides what the choice of a league leads to, and starts the search for a match.
#pragma once

#include "engine/event.h"
#include "engine/widgets.h"
#include "lobby/ads/ad_video_handler.h"
#include "lobby/league_scene/find_match_manager.h"
#include "lobby/league_scene/league_buttons.h"
#include "lobby/top_bar/top_menu_controller.h"
#include "net/reply_routes.h"

namespace korvel {

struct EventAnnouncementData;

class LeagueManager final : public Controller<LeagueManager> {
public:
    void OnClickLeague(LeaguePtr league);

    void ErrorToFindMatch();
    // Takes back a start that the server has refused or ignored, so that the player can choose again.
    void AbandonSearch();
    // The special gameplay was not bought: the leagues can be chosen again.
    void CancelVideoWatch();
    // The server has granted the special gameplay for a video: the search starts.
    void RecievedSpecialGameplay();

    // The scene's public chat (joined in app/) leaves its room when the player goes back and when the search opens.
    Event<> LeavingChatRoom;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartFirstMatch();
    void AskForOffer(const LeagueItem& league);
    void OnOfferReceived(const EventAnnouncementData& offer);
    void OfferSpecialGameplay();
    void OnClickPayTicketForSpecialGameplay();
    void OnBtnNoVideoOnDialogSpecialSuggest_Click();
    void OnBtnCancellVideoOnDialogSpecialSuggest_Click();
    void OnBtnWatchVideoOnDialogSpecialSuggest_Click();
    void RunSelectedLeagueFindMatch();
    void BeginStart(Seconds untilPanel);
    void OpenFindMatchPanel();

    void ShowDialogMustPlayMoreGames();
    void OnBtnBack_Click();
    void GoBack();

    Ref<TopMenuController> _topMenu = Find("topMenu")->Attach<TopMenuController>();
    Ref<LeagueButtonsLoader> _leagueButtons = Find("leagues")->Attach<LeagueButtonsLoader>();
    Ref<FindMatchManagr> _findMatch = Find("findMatchPanel")->Attach<FindMatchManagr>();
    Ref<Node> _specialDialog = Find("specialDialog");
    Ref<Node> _mustPlayMoreDialog = Find("mustPlayMoreDialog");
    Ref<AdVideoHandler> _adVideoHandler = node().Attach<AdVideoHandler>();

    LeaguePtr selectedLeague;
    bool isGameplayStarted = false;
    // A close may come before the server's answer to the reward, so only a new choice of league ends the wait.
    bool _waitsForVideoReward = false;
};

// Raised for a seating that no search panel awaits, while the player holds a friend table: a friend match starts. The
// friend-table screen, or the notice that stands for it elsewhere, counts down to the table.
inline PerRun<Event<>> FriendMatchSeated;

ReplyRoutes LeagueReplyRoutes();
// The seating that ends a search (lobby/league_scene/find_match_replies.cpp).
ReplyRoutes FindMatchReplyRoutes();

}  // namespace korvel
