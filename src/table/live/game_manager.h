// The live table: one match in which the local player sits as Player1. Reached through `Statics->GameManager`.
//
// To the table core it adds the player's own moves, the requests with their resends, and the way back after a lost
// connection. Its definitions are split by phase.
#pragma once

#include <functional>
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
    };

    struct DiscardReport {
        std::vector<int> hakemCardIds;
        std::vector<int> discardIds;
    };

    GameState State() const { return _state; }
    bool isComeBackToGame() const { return _isComeBackToGame; }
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
    void ComeBackToGame(const realtime::DataObject& comebackData, bool force);
    void GetGroundStatus();
    void StopAllGameManagerCoroutines();

    int lastServerPlayedCard = 0;

private:
    struct Request {
        GameState state = GameState::None;
        Seconds interval{};
        std::function<void()> send;
    };

    static constexpr Seconds kResendRequestTimeOut = 10s;
    // The ground cards take this long to reach the hakem's hand.
    static constexpr Seconds kDiscardLock = 5s;

    static NetworkManager& Network();
    static UiManager& Ui();
    static int ServerSeatOf(PlayerType seat);

    // game_manager.cpp
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    TableSeats& Seats() const override;
    bool IsOwnSeat(PlayerType seat) const override { return seat == PlayerType::Player1; }
    bool ShufflesBeforeDeal() const override;
    Task<> Co_StartWithDelay();
    Task<> Co_TimeoutReadyToStart();
    void OnRoundEnd() override;
    void StartNextRound();
    void OnEndDialogShown(const MatchResult& result) override;

    // bidding.cpp
    void OnDealt() override;

    // discards.cpp
    void UnlockDiscardsAfter(Seconds delay);
    void OnOwnHandReadyToDiscard() override;
    void OnDiscardsChanged();
    void OnDiscardsFiled(bool isFastEffect) override;
    void OnHakemHandSorted() override;

    // play.cpp
    Task<> WaitForTarvo() override;
    void OnCardPlayed(const CardPlay& play, Ref<Card> card) override;
    void OnTurnExpired(PlayerType seat) override;

    // resync.cpp
    void Send(TaskHandle& loop, Request request);
    void Resend(TaskHandle& loop, Request request);
    void AskToStartPlay();
    void CallToGetGroundStatus() const;
    void WatchGroundStatus();
    void AskForHakemAndDiscards();
    void AskForMissedRoundEnd(bool isComeback);
    void FinishRoundInUserComebackToGameState();

    GameState _state = GameState::None;
    bool _isComeBackToGame = false;  // Until a card is played at the normal pace.
    bool _isAskingForDeal = false;   // From a missed end of a hand until the next is dealt. No state says so.
    bool _startGameAfterDealingRecieved = false;
    bool _isShowingRoundScores = false;
    bool _isMatchOver = false;
    std::optional<std::pair<BidPrompt, Seconds>> _keptPrompt;  // With the time of its arrival.
    std::optional<DiscardReport> _keptDiscards;
    TaskHandle _readyCountdown, _nextRound;
    TaskHandle _tarvoLoop, _timeOutLoop, _startPlayLoop, _groundStatusLoop, _playCardLoop;
};

}  // namespace korvel
