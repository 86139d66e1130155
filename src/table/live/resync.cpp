// Getting an answer over a connection that stalls and breaks: bounded resends, and the way back after a reconnection.
#include "core/statics.h"
#include "core/util/saturating.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "table/live/game_manager.h"
#include "table/screen/ui_manager.h"

namespace korvel {
namespace {

constexpr int kResends = 3;
constexpr Seconds retryGetStartGameAfterDealingTimeOut = 20s;
// On top of the time that the server gives a player for the move.
constexpr Seconds kPatience = 10s;

// The first send is the starter's, and whoever hears the answer stops the loop.
Task<> Resend(Seconds interval, std::function<void(int retryCount)> send) {
    for (int retryCount = 0; retryCount < kResends; ++retryCount) {
        co_await Wait(interval);
        send(retryCount);
    }
}

}  // namespace

Task<> GameManager::Co_RetryGetTarvo() {
    _state = GameState::TryGettingTarvo;
    const Seconds retryGetTarvoTimeOut = Statics->TarvoTimeOutDuration + kPatience;
    co_await Resend(retryGetTarvoTimeOut, [this](int) { Network().GetTarvoAgain(clientRound); });
}

Task<> GameManager::Co_RetrySendTimeOutToServer(PlayerType serverSeat, int ttrick, int rround) {
    _state = GameState::TrySendTimeOutToServer;
    co_await Resend(resendRequestTimeOut, [=](int retryCount) {
        Log::Info("**resend timeOut player:{} retryCount:{}", platform::EnumName(serverSeat), retryCount);
        Network().CallTimeOut(IndexOf(serverSeat), rround, ttrick);
    });
}

Task<> GameManager::Co_RetryStartGameAfterDealing() {
    _state = GameState::TryStartAfterDealing;
    co_await Resend(retryGetStartGameAfterDealingTimeOut, [](int retryCount) {
        Log::Info("**Retry start game after dealing retry count:{}", retryCount);
        Network().SetStartGameAfterDealing(ServerSeatOf(PlayerType::Player1));
    });
}

Task<> GameManager::Co_RetryGetGroundStatus() {
    _state = GameState::TryGetGroundStatus;
    const Seconds retryGetGroundStatusTimeOut = Statics->GameDuration + kPatience;
    co_await Resend(retryGetGroundStatusTimeOut, [this](int retryCount) {
        Log::Info("**Retry Get GrounStatus retry count:{}", retryCount);
        CallToGetGroundStatus();
    });
}

Task<> GameManager::Co_RetrySendPlayCardToServer(Ref<Card> card) {
    _state = GameState::TrySendPlayCardToServer;
    co_await Resend(resendRequestTimeOut, [=, this](int retryCount) {
        if (LocalPlayer().lastPendingCard != card) return;
        Log::Info("**resend Card:{}{} retry count{}", platform::EnumName(card->suit), platform::EnumName(card->rank),
                  retryCount);
        SendPlay(*card);
    });
}

// After a resume the table asks at once; after a new login the server first needs "backToGame".
void GameManager::HearTheConnection() {
    Network().Reconnected.Add(*this, [this](NetworkManager::Reconnection how) {
        if (how == NetworkManager::Reconnection::Resumed) return ComeBackToGame({}, true);
        Network().GoBackToGame();
    });
    Network().ConnectionGivenUp.Add(*this, &GameManager::StopAllGameManagerCoroutines);
}

// The retry dialog stays until now.
void GameManager::CaughtUp() {
    Network().GameStatusChanged(NetworkManager::GameStatus::Restored);
}

// The card's loop is left running: the card is still to be played.
void GameManager::StopAllGameManagerCoroutines() {
    StopSendTimeOutAgain();
    StopAllTarvoCoroutines();
    StopAllStartAfterDealingCoroutines();
    StopAllGroundStatusCoroutines();
}

void GameManager::AskToStartPlay() {
    StopAllStartAfterDealingCoroutines();
    Network().SetStartGameAfterDealing(ServerSeatOf(PlayerType::Player1));
    _startPlayLoop = Run(Co_RetryStartGameAfterDealing());
}

void GameManager::CallToGetGroundStatus() const {
    Network().SendGetGroundStatusRequest(ServerSeatOf(PlayerType::Player1), lastServerPlayedCard);
}

// Every card restarts this, so it asks only when the next one is overdue.
void GameManager::WatchGroundStatus() {
    StopAllGroundStatusCoroutines();
    _groundStatusLoop = Run(Co_RetryGetGroundStatus());
}

void GameManager::GetGroundStatus() {
    StopAllGameManagerCoroutines();
    if (tarvo == Suit::NONE) {
        Ui().ShowHintDialog(true, HintMode::WaitingForTarvo);
        Network().GetTarvoAgain(clientRound);
        _tarvoLoop = Run(Co_RetryGetTarvo());
    }
    CallToGetGroundStatus();
}

void GameManager::ComeBackToGame(const DataObject& comebackData, bool force) {
    Log::Info("***: ComeBackToGame - Game State: {}", platform::EnumName(_state));
    // Plays still held are the last hand's, which the table goes on to show.
    if (_isMatchOver && QueuePlayCardCount() == 0) {
        AskForMissedLastRow();
        return CaughtUp();
    }
    _isComeBackToGame = true;
    if (!force && !(comebackData.GetBool("roomExist") && comebackData.GetBool("joined"))) {
        return Network().GameStatusChanged(NetworkManager::GameStatus::GameNotFound);
    }
    CaughtUp();
    if (_state != GameState::ScoreReading || QueuePlayCardCount() > 0) _waitScoreReadingResponseData.reset();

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
    StopAllGroundStatusCoroutines();
    if (RealtimeConnection::instance->IsConnected()) {
        AskForMissedRoundEnd(false);
    } else {
        _state = GameState::FinishRoundComebackMissing;
    }
}

void GameManager::AskForMissedRoundEnd(bool isComeback) {
    _isAskingForDeal = true;
    const int lastRound = SubSat(clientRound, 1);
    Network().SendGetFinishRoundDataRequest(lastRound);
    Network().SendReadyToPlayRequest(QueuePlayCardCount() > 0 ? lastRound : clientRound, isComeback);
}

// The row of every other hand that the link lost is asked for at that hand's end; the last has no end of its own, and
// the end dialog counts its totals from the rows. A row that comes after the dialog has opened still reaches it. The
// hand is the one of the tricks collected before the last, whatever number the match's last card gives.
void GameManager::AskForMissedLastRow() {
    const bool isMissed = clientRound >= 1 && !Ui().scoreInfoPanelManager->HasRow(clientRound);
    if (isMissed && RealtimeConnection::instance->IsConnected()) Network().SendGetFinishRoundDataRequest(clientRound);
}

}  // namespace korvel
