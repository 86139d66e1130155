// The live table's life: its start, the pause between two hands, and the end of the match.
#include "table/live/game_manager.h"

#include "core/data/player_profile_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/match/match_config.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "table/ads/end_game_free_coin_video.h"
#include "table/cards/trick_collection.h"
#include "table/live/hand_input.h"
#include "table/live/left_match.h"
#include "table/live/table_analytics.h"
#include "table/open_table.h"
#include "table/screen/ui_manager.h"
#include "table/tutorial/onboarding_tutorial.h"

namespace korvel {

NetworkManager& GameManager::Network() {
    return *NetworkManager::Instance();
}

UiManager& GameManager::Ui() {
    return *OpenTable->UiManager;
}

TableSeats& GameManager::Seats() const {
    return GamePlayPlayerDataController::GetInstance();
}

PlayerType GameManager::SeatOf(int serverSeat) const {
    return Extension::ConvertNetworkPlayerToLocalPlayer(SeatAt(serverSeat));
}

int GameManager::ServerSeatOf(PlayerType seat) {
    return IndexOf(Extension::ConvertLocalPlayerToNetworkPlayer(seat));
}

void GameManager::Awake() {
    WaitingPanel::DisplayWaitingDialog(true);
    OpenTable->GameManager = this;
    Cards().LoadCards(Statics->LastLoadedMatchConfig->gameCoreMode);
    Cards().tricks->mayOpen = [this] {
        return Statics->EnableSpecialGamePlay &&
               (_state == GameState::Ready || _state == GameState::TryGetGroundStatus);
    };
    node().Attach<HandInput>(*this);
    node().Attach<AdEndGameFreeCoinVideoHandler>();
    HearTheConnection();
    HearTheScreen();
}

// What the player does on the screen reaches the server only through the table.
void GameManager::HearTheScreen() {
    Ui().scoreReadingDialog->BidChosen.Add(*this, [](int score) { Network().SendSetNewScoreRequest(score); });
    Ui().DiscardsFinished.Add(*this, &GameManager::OnDiscardsFinished);
    // Nothing is sent when the time is up: the server ends the phase itself.
    Ui().DiscardTimeUp.Add(*this, [this] { forceHakemCardBackingTimeout(); });
    Ui().LeaveConfirmed.Add(*this, &GameManager::OnLeaveConfirmed);
}

// The server is not waited for: the menu opens whatever it answers.
void GameManager::OnLeaveConfirmed() {
    // The friend table ends with its match: whoever leaves the match leaves the table too.
    if (Statics->LastLoadedMatchConfig->isFriendMatch()) Network().LeaveFriendRoomRequest();
    Network().SendLeaveRoomRequest();
    const LeaguePtr& league = Statics->LastLoadedMatchConfig->league;
    if (league && !_isMatchOver) BookLeftMatch(*PlayerProfileManager::playerProfile, *league);
    CustomSceneManager::Flush();
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
}

void GameManager::Start() {
    TableCore::Start();
    Ui().SetGroundBgBasedOnLeague();
    Run(co_StartWithDelay());
    TableAnalytics::ReportTableOpened();
}

void GameManager::OnDestroy() {
    OpenTable->GameManager = nullptr;
    GamePlayPlayerDataController::GetInstance().Destroy();
}

Task<> GameManager::co_StartWithDelay() {
    // The screen raises the overlay in its own first frame.
    co_await NextFrame();

    if (Statics->LastLoadedMatchConfig->league == LeagueItem::ONBOARDING) {
        OnboardingTutorial::ShowInvitationDialog();
        WaitingPanel::DisplayWaitingDialog(false);
        Cards().node().SetActive(false);
        co_await WaitUntil(OnboardingTutorial::IsTutorialCompleted);
        Cards().node().SetActive(true);
    }

    co_await WaitUntil([this] { return Cards().AreCardsLoaded(); });
    WaitingPanel::DisplayWaitingDialog(false);

    // A server that gave up waiting has dealt behind the tutorial, and the state is that hand's by now.
    if (DealerUser == PlayerType::None) {
        _state = GameState::Ready;
        Network().SendReadyToPlayRequest();
        _timeOutReadyToStart = Run(co_TimeoutReadyToStart());
    }
    Ui().SetPlayersInfo();

    co_await WaitUntil([this] {
        return DealerUser != PlayerType::None && GamePlayPlayerDataController::GetInstance().isInintialized;
    });
    Ui().ActiveMessegingButtons();
    Ui().EnterPlayersToScene();
    Ui().scoreInfoPanelManager->ActiveButton();
    Ui().EnterTarvoPanelToScreen();
    TableAnalytics::ReportMatchStarted();
}

// The table still starts if the server deals after this has run out.
Task<> GameManager::co_TimeoutReadyToStart() {
    Ui().ShowHintWaitForReadyToStart();
    for (int count = static_cast<int>(Statics->TimeoutReadyToStart.count()); count > 0; --count) {
        Ui().SetReadyTimeOut(count);
        co_await Wait(1s);
    }
    Ui().HideHintWaitForReadyToStart();
    Ui().ShowAllPlayerHaveNotJoined();
}

void GameManager::StartAllGame(PlayerType dealerUser) {
    // The next hand's cards come with this one's last card. Catching up ends in a request for the deal.
    if (_stage == Stage::Playing) return ComeBackToGame({}, true);

    if (_isShowingRoundScores) Ui().scoreInfoPanelManager->HidePanel();
    _nextRound.Stop();
    _timeOutReadyToStart.Stop();
    _tempHakemCardBackingData.reset();
    Cards().MakeRoomForWonTricks(Statics->EnableSpecialGamePlay);
    TableCore::StartAllGame(dealerUser);
}

bool GameManager::ShufflesBeforeDeal() const {
    return round > 0 && TableCore::ShufflesBeforeDeal();
}

void GameManager::OnRoundEnd() {
    Log::Info("***: StartTrick - Game State: {}", platform::EnumName(_state));
    StopAllGroundStatusCoroutines();
    ScoreInfoPanelManager& scores = *Ui().scoreInfoPanelManager;
    const bool isInStep = QueuePlayCardCount() == 0 && !_isComeBackToGame &&
                          clientRound == scores.roundScoreInfoRecordCount() + 1 &&
                          RealtimeConnection::instance->IsConnected();
    if (!isInStep) return FinishRoundInUserComebackToGameState();
    if (_state == GameState::Ready) return Log::Error("***: StartTrick - Catch Error");

    _isShowingRoundScores = true;
    scores.ShowPanel(0s, kScoreTableTime, [self = Ref(this)] {
        if (!self) return;
        self->_isShowingRoundScores = false;
        self->_nextRound = self->Run(self->co_StartGameRoundWithDelay(1s));
    });
}

Task<> GameManager::co_StartGameRoundWithDelay(Seconds delay) {
    co_await Wait(delay);
    _state = GameState::FinishRound;
    if (_isComeBackToGame) co_return FinishRoundInUserComebackToGameState();
    Ui().ShowHintDialog(true, HintMode::WaitingForHand);
    Network().SendReadyToPlayRequest();
}

void GameManager::EndGame(const MatchResult& result) {
    // A table that resynchronises is told of the end again.
    if (std::exchange(_isMatchOver, true)) return;
    StopAllGameManagerCoroutines();
    _playCardLoop.Stop();
    TableCore::EndGame(result);
}

void GameManager::OnLastPlayShown() {
    AskForMissedLastRow();
}

void GameManager::OnEndDialogShown(const MatchResult& result) {
    TableAnalytics::ReportMatchEnded(IsPlayer1Team(result.winner));
}

}  // namespace korvel
