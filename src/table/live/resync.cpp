// Getting an answer over a connection that stalls and breaks: bounded resends, and the way back after a reconnection.
#include "core/statics.h"
#include "net/network_manager.h"
#include "net/status/game_status_manager.h"
#include "platform/log.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"

namespace korvel {
namespace {

constexpr int kResends = 3;
constexpr Seconds kStartPlayTimeOut = 20s;
// On top of the time that the server gives a player for the move.
constexpr Seconds kPatience = 10s;

Task<> Repeat(Seconds interval, std::function<void()> send) {
    for (int count = 0; count < kResends; ++count) {
        co_await Wait(interval);
        Log::Info("**resend, retry count: {}", count);
        send();
    }
}

}  // namespace

// Whoever hears the answer stops `loop`.
void GameManager::Resend(TaskHandle& loop, Request request) {
    loop.Stop();
    _state = request.state;
    loop = Run(Repeat(request.interval, std::move(request.send)));
}

void GameManager::Send(TaskHandle& loop, Request request) {
    request.send();
    Resend(loop, std::move(request));
}

// The card's loop is left running: the card is still to be played.
void GameManager::StopAllGameManagerCoroutines() {
    for (const TaskHandle& loop : {_timeOutLoop, _tarvoLoop, _startPlayLoop, _groundStatusLoop}) loop.Stop();
}

void GameManager::AskToStartPlay() {
    Send(_startPlayLoop, {GameState::TryStartAfterDealing, kStartPlayTimeOut,
                          [] { Network().SetStartGameAfterDealing(ServerSeatOf(PlayerType::Player1)); }});
}

void GameManager::CallToGetGroundStatus() const {
    Network().SendGetGroundStatusRequest(ServerSeatOf(PlayerType::Player1), lastServerPlayedCard);
}

// Every card restarts this, so it asks only when the next one is overdue.
void GameManager::WatchGroundStatus() {
    Resend(_groundStatusLoop,
           {GameState::TryGetGroundStatus, Statics->GameDuration + kPatience, [this] { CallToGetGroundStatus(); }});
}

void GameManager::GetGroundStatus() {
    StopAllGameManagerCoroutines();
    if (tarvo == Suit::NONE) {
        Ui().ShowHintDialog(true, HintMode::WaitingForTarvo);
        Send(_tarvoLoop, {GameState::TryGettingTarvo, Statics->TarvoTimeOutDuration + kPatience,
                          [this] { Network().GetTarvoAgain(clientRound); }});
    }
    CallToGetGroundStatus();
}

void GameManager::ComeBackToGame(const DataObject& comebackData, bool force) {
    Log::Info("***: ComeBackToGame - Game State: {}", static_cast<int>(_state));
    if (_isMatchOver) return GameStatusManager::Instance()->HideRetryToConnect();
    _isComeBackToGame = true;
    if (!force && !(comebackData.GetBool("roomExist") && comebackData.GetBool("joined"))) {
        return GameStatusManager::Instance()->OpenNotFoundGame();
    }
    GameStatusManager::Instance()->HideRetryToConnect();
    if (_state != GameState::ScoreReading || QueuePlayCardCount() > 0) _keptPrompt.reset();

    // Told by the stage: a card that overtakes the discards has already changed the state.
    if (_stage > Stage::Dealing && _stage < Stage::Playing) return AskForHakemAndDiscards();
    if (_isAskingForDeal) return AskForMissedRoundEnd(true);

    switch (_state) {
        case GameState::Ready:
            // The first deal waits for a request that the cut may have taken.
            if (DealerUser == PlayerType::None) Network().SendReadyToPlayRequest();
            return;
        case GameState::TryStartAfterDealing:
            Ui().ShowHintDialog(true, HintMode::WaitingForHand);
            return AskToStartPlay();
        case GameState::FinishRound:
            _state = GameState::Ready;
            [[fallthrough]];
        case GameState::FinishRoundComebackMissing:
            return AskForMissedRoundEnd(true);
        default:
            return GetGroundStatus();
    }
}

void GameManager::AskForHakemAndDiscards() {
    if (_state == GameState::ScoreReading || Hakem == PlayerType::None) {
        Ui().scoreReadingDialog->HideDialog();
        Ui().ShowHintDialog(true, HintMode::Bidding);
        Network().SendGetMaxScoreAndHakemRequest(clientRound);
    } else {
        Ui().ShowHintDialog(true, HintMode::HakemDiscards);
        Network().SendGetHakemFourCardBackToGroundRequest(clientRound);
    }
}

// No score table: the server may be well into the next hand.
void GameManager::FinishRoundInUserComebackToGameState() {
    _isComeBackToGame = true;
    ResetGround();
    _groundStatusLoop.Stop();
    if (RealtimeConnection::instance->IsConnected()) {
        AskForMissedRoundEnd(false);
    } else {
        _state = GameState::FinishRoundComebackMissing;
    }
}

void GameManager::AskForMissedRoundEnd(bool isComeback) {
    _isAskingForDeal = true;
    Network().SendGetFinishRoundDataRequest(clientRound - 1);
    Network().SendReadyToPlayRequest(QueuePlayCardCount() > 0 ? clientRound - 1 : clientRound, isComeback);
}

}  // namespace korvel
