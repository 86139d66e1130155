// The watched table: a match of four other people, in the server's seats and with every hand face up. Reached through
// `OpenTable->SpectatorGameManager`.
//
// To the table core it adds joining in the middle of a hand, and mending what a missed card leaves behind. It acts for
// no seat and holds nobody up.
#pragma once

#include "table/core/table_core.h"
#include "table/watched/spectator_game_play_player_data_controller.h"

namespace korvel {

class SpectatorUiManager;

// Attach it to the scene's root, after its screen.
class SpectatorGameManager final : public TableCore {
public:
    explicit SpectatorGameManager(Ref<SpectatorUiManager> screen) : uiManager(screen) {}

    // The first record sets the table up; a later one only replaces it.
    void Load(SpectatorGamePlayPlayerDataController record);
    bool SpectatorDataIsLoaded() const { return !Cards().Cards.empty(); }
    // A new login, or a match that ended while the link was down, has taken the watcher out of the table's room, and
    // the way back in has been asked for.
    bool IsJoiningAgain() const { return _isJoiningAgain; }
    // The server turned the way back in away: the game is gone, and nothing more is asked.
    void TurnedAway() {
        _isJoiningAgain = false;
        _isTurnedAway = true;
    }
    SpectatorGamePlayPlayerDataController& Data() const { return _data; }

    PlayerType SeatOf(int serverSeat) const override { return SeatAt(serverSeat); }
    void StartAllGame(PlayerType dealerUser) override;
    void SetTarvo(Suit suit) override;
    bool AcceptBroadcast(int /*playedCardsCount*/) override { return true; }
    void PlayCard(const CardPlay& play) override;
    void ReloadLastTrickData(const std::vector<int>& lastTrickCards, PlayerType lastTrickWinner);
    void EndGame(const MatchResult& result) override;

    const Ref<SpectatorUiManager> uiManager;

private:
    void Awake() override;
    void OnLeaveConfirmed();
    void JoinAgain();
    static bool IsInTheWatchersRoom();
    TableSeats& Seats() const override { return _data; }
    bool IsOwnSeat(PlayerType /*seat*/) const override { return false; }

    Task<> PreloadHand(HandInLoad hand, SpectatorGamePlayState state);
    void OnDealt() override;
    Task<> FinishExchange();
    bool DropsPlay(const CardPlay& play) const override;
    Task<> WaitForTarvo() override;
    void OnCardPlayed(const CardPlay& play, Ref<Card> card) override;
    bool RestsAfterTrick() const override { return true; }
    void OnTrickCollected() override;
    void PutAway(Ref<Card> card, PlayerType winner);
    void OnRoundEnd() override;
    Task<> EndAfterExchange(MatchResult result);

    mutable SpectatorGamePlayPlayerDataController _data;
    TaskHandle _exchange, _waitForHand;
    bool _isMatchOver = false;
    bool _isTurnedAway = false;
    bool _isJoiningAgain = false;
};

}  // namespace korvel
