// The live table: one match in which the local player sits as Player1. Reached through `OpenTable->GameManager`.
//
// To the table core it adds the player's own moves, the requests with their resends, and the way back after a lost
// connection. Its definitions are split by phase.
#pragma once

#include <optional>

#include "table/core/table_core.h"

namespace korvel {

class NetworkManager;
class UiManager;

// Attach it to the scene's root, after the UiManager. The scene must hold a TableCards.
class GameManager final : public TableCore {
public:
    // What the table last asked of the server, and so what it must ask again after a reconnection.
    enum class GameState {
        None,
        Ready,
        TryGettingTarvo,
        TryStartAfterDealing,
        TrySendTimeOutToServer,
        TrySendPlayCardToServer,
        TryGetGroundStatus,
        HakemFourCardBackToGround,
        ScoreReading,
        FinishRoundComebackMissing,
        FinishRound,
    };

    struct BidPrompt {
        int maxScore = 0;
        int forceTimeout = 0;
        bool passButtonIsActive = false;
        Seconds tempTime = Time::Now();  // Of its arrival.
    };

    struct DiscardReport {
        std::vector<int> hakemCardIds;
        std::vector<int> discardIds;
    };

    GameState State() const { return _state; }
    bool isComeBackToGame() const { return _isComeBackToGame; }
    // The server has ended the match.
    bool IsMatchOver() const { return _isMatchOver; }
    Player& LocalPlayer() const { return PlayerAt(PlayerType::Player1); }

    // game_manager.cpp
    PlayerType SeatOf(int serverSeat) const override;
    void StartAllGame(PlayerType dealerUser) override;
    void EndGame(const MatchResult& result) override;

    // bidding.cpp
    void PromptForBid(BidPrompt prompt);
    void SetHakem(PlayerType hakem) override;
    void SetHakemWithMaxScore(PlayerType hakem, int maxScore);

    // discards.cpp
    void StartHakemCardBacking(int forceTimeout);
    bool IsDiscarding() const;
    void AddHakemCardsBackToGround(Ref<Card> card);
    void RemoveHakemCardsBackToGround(Ref<Card> card);
    void KeepUntilHakemIsKnown(DiscardReport report);
    void ShowHakemBackedCards(std::vector<int> discardIds, bool isFastEffect) override;

    // play.cpp
    void StartGameAfterDealingRecieved(PlayerType leader, int playedCardsCount);
    void SetTarvo(Suit suit) override;
    bool AcceptBroadcast(int playedCardsCount) override;
    void PlayOwnCard(Ref<Card> card);

    // resync.cpp
    // A request that the server may not have heard, a card played among them, is sent again this often.
    static constexpr Seconds resendRequestTimeOut = 10s;
    void ComeBackToGame(const realtime::DataObject& comebackData, bool force);
    void GetGroundStatus();
    void StopAllGameManagerCoroutines();

    int lastServerPlayedCard = 0;

private:
    // The ground cards take this long to reach the hakem's hand.
    static constexpr Seconds kDiscardLock = 5s;

    static NetworkManager& Network();
    static UiManager& Ui();
    static int ServerSeatOf(PlayerType seat);

    // resync.cpp
    void HearTheConnection();
    void CaughtUp();

    // game_manager.cpp
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    TableSeats& Seats() const override;
    bool IsOwnSeat(PlayerType seat) const override { return seat == PlayerType::Player1; }
    bool ShufflesBeforeDeal() const override;
    void HearTheScreen();
    void OnLeaveConfirmed();
    Task<> co_StartWithDelay();
    Task<> co_TimeoutReadyToStart();
    void OnRoundEnd() override;
    Task<> co_StartGameRoundWithDelay(Seconds delay);
    void OnLastPlayShown() override;
    void OnEndDialogShown(const MatchResult& result) override;

    // bidding.cpp
    void OnDealt() override;
    void StartScoreReading();

    // discards.cpp
    void OnDiscardsFinished();
    void SetStateToHakemCardBacking(Seconds delay);
    void OnOwnHandReadyToDiscard() override;
    void OnDiscardsChanged();
    void OnDiscardsFiled(bool isFastEffect) override;
    void StartGame() override;

    // play.cpp
    Task<> WaitForTarvo() override;
    void RecievedResponseGroundStatus(int serverCardNumber);
    void SendPlay(const Card& card) const;
    void OnCardPlayed(const CardPlay& play, Ref<Card> card) override;
    void OnTurnExpired(PlayerType seat) override;

    // resync.cpp
    Task<> Co_RetryGetTarvo();
    Task<> Co_RetrySendTimeOutToServer(PlayerType serverSeat, int ttrick, int rround);
    Task<> Co_RetryStartGameAfterDealing();
    Task<> Co_RetryGetGroundStatus();
    Task<> Co_RetrySendPlayCardToServer(Ref<Card> card);
    void StopAllTarvoCoroutines() { _tarvoLoop.Stop(); }
    void StopSendTimeOutAgain() { _timeOutLoop.Stop(); }
    void StopAllStartAfterDealingCoroutines() { _startPlayLoop.Stop(); }
    void StopAllGroundStatusCoroutines() { _groundStatusLoop.Stop(); }
    void AskToStartPlay();
    void CallToGetGroundStatus() const;
    void WatchGroundStatus();
    void AskForHakemAndDiscards();
    void AskForMissedRoundEnd(bool isComeback);
    void AskForMissedLastRow();
    void FinishRoundInUserComebackToGameState();

    GameState _state = GameState::None;
    bool _isComeBackToGame = false;  // Until a card is played at the normal pace.
    bool _isAskingForDeal = false;   // From a missed end of a hand until the next is dealt. No state says so.
    bool _startGameAfterDealingRecieved = false;
    bool _isShowingRoundScores = false;
    bool _isMatchOver = false;
    std::optional<BidPrompt> _waitScoreReadingResponseData;  // Kept until the bidding begins.
    std::optional<DiscardReport> _tempHakemCardBackingData;  // Kept until the hakem is known.
    TaskHandle _timeOutReadyToStart, _nextRound;
    TaskHandle _tarvoLoop, _timeOutLoop, _startPlayLoop, _groundStatusLoop, _playCardLoop;
};

KORVEL_ENUM_NAMES(GameManager::GameState, None, Ready, TryGettingTarvo, TryStartAfterDealing, TrySendTimeOutToServer,
                  TrySendPlayCardToServer, TryGetGroundStatus, HakemFourCardBackToGround, ScoreReading,
                  FinishRoundComebackMissing, FinishRound)

}  // namespace korvel
