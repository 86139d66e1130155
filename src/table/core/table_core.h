// What the live table and the watched table share: the deal, the hakem's exchange, the queue of played cards, tricks
// and turns. It shows what the server decides and sends nothing. Its definitions are split by phase.
//
// It is the sequencer of the show, not a model beneath the screen, and so it drives the screen itself: a mark belongs
// to a moment between two motions (a turn's ring starts once the plays before it have been shown, a trick's chips fly
// when it is gathered, the wait for the tarvo is told once the discards are filed), and only the routine that waits for
// those motions knows the moment. The screen never calls back: what the player does there it raises as an event for
// the table to act on.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "table/cards/cards_manager.h"
#include "table/model/card_play.h"
#include "table/model/match_result.h"

namespace korvel {

class TableScreen;
class TrickCollectionItem;

// `Instance()` is whichever table is open. Attach it to the scene's root, after the screen.
class TableCore : public Controller<TableCore> {
public:
    // How far the hand on the table has been shown, which may be well behind the server. Messages repeat, overtake
    // animations and get lost; each step waits for its stage and is taken once.
    enum class Stage { Dealing, Bidding, TakingGround, Discarding, ShowingDiscards, DiscardsShown, Playing, Over };

    // The seat of this table that the server's number names, or `None`.
    virtual PlayerType SeatOf(int serverSeat) const = 0;

    TableScreen& Screen() const;
    CardsManager& Cards() const { return *_cards; }
    Player& PlayerAt(PlayerType seat) const { return _cards->players.at(IndexOf(seat)); }
    Stage CurrentStage() const { return _stage; }
    int QueuePlayCardCount() const { return static_cast<int>(_queuePlayCard.size()); }

    // deal.cpp
    virtual void StartAllGame(PlayerType dealerUser);

    // hakem.cpp
    virtual void SetHakem(PlayerType hakem);
    void UpdateHakemHand(std::vector<int> hakemCardIds, bool isFastEffect);
    void UpdateHakemCardIDs(std::vector<int> hakemCardIds);
    void FinishHakemCardBacking(std::vector<int> discardIds);
    virtual void ShowHakemBackedCards(std::vector<int> discardIds, bool isFastEffect);
    void EndTrickHakemGroundCards(bool isFastEffect);
    // Ends the hakem's dragging.
    void forceHakemCardBackingTimeout();

    // tricks.cpp
    virtual void SetTarvo(Suit suit);
    // Asked first of every broadcast card; false drops it.
    virtual bool AcceptBroadcast(int playedCardsCount) = 0;
    virtual void PlayCard(const CardPlay& play);

    // turns.cpp. A turn with a count not above that of the last one is stale; kAlways never is.
    static constexpr int kAlways = -1;
    void SetPlayerTurn(PlayerType seat, int playedCardsCountServer);

    // table_core.cpp
    virtual void EndGame(const MatchResult& result);

    PlayerType Hakem = PlayerType::None;
    PlayerType DealerUser = PlayerType::None;
    Suit tarvo = Suit::NONE;
    int clientRound = 0;  // The hand on the table; 0 until the match's first trick is collected.
    int round = 0;        // These two echo the last broadcast.
    int trick = 0;
    std::vector<Ref<Card>> CardsOnGround;             // The running trick, lead first.
    std::vector<Ref<Card>> hakemCardsBackToGround;    // The discards, in the order laid.
    std::map<int, realtime::DataObject> dataOfCards;  // The cards of coming hands, by hand number.

protected:
    struct DealOptions {
        bool shuffle = false;
        bool animated = true;
    };

    static constexpr Seconds nextRoundDelay = 0.75s;
    static constexpr Seconds kScoreTableTime = 10s;

    TableCore();
    void Start() override;

    // What the two tables differ in.

    virtual TableSeats& Seats() const = 0;
    // Whether the person at this screen plays the seat.
    virtual bool IsOwnSeat(PlayerType seat) const = 0;
    virtual bool ShufflesBeforeDeal() const;
    // Plays are held from the end of one hand until the table calls ReleasePlays in one of the next three.
    virtual void OnDealt() = 0;
    virtual void OnDiscardsFiled(bool /*isFastEffect*/) {}
    virtual void StartGame() {}
    virtual void OnOwnHandReadyToDiscard() {}
    // Asked when a play's turn in the queue has come.
    virtual bool DropsPlay(const CardPlay& /*play*/) const { return false; }
    // Before each play that is not hurried.
    virtual Task<> WaitForTarvo();
    // With an empty `card` when the seat does not hold the one that the server names.
    virtual void OnCardPlayed(const CardPlay& /*play*/, Ref<Card> /*card*/) {}
    // Whether a gathered trick lies in the middle for a moment before it goes to its team.
    virtual bool RestsAfterTrick() const;
    virtual void OnTrickCollected() {}
    virtual void OnTurnExpired(PlayerType /*seat*/) {}
    // The last trick is collected, the next hand's cards are in the seats, and the table is about to be cleared.
    virtual void OnRoundEnd() = 0;
    // The match is over and its last plays are shown; the end dialog opens a second later.
    virtual void OnLastPlayShown() {}
    virtual void OnEndDialogShown(const MatchResult& /*result*/) {}

    // deal.cpp
    // Into the deck, and until they have come to rest there.
    Task<> GatherCards(bool shuffle);
    Task<> DealCards(DealOptions options);
    void ResetGround();

    // hakem.cpp
    void SetGroundCardToHakemCardsHand(bool isFastEffect);

    // tricks.cpp
    void ReleasePlays();
    void DiscardQueuedPlays() { _queuePlayCard.clear(); }
    void LayCard(Ref<Card> card);
    void FileTrick(TrickCollectionItem& pile, PlayerType winner);

    // turns.cpp
    void EndTurn();

    Object _hand;  // Owns the routines that end with the hand.
    Stage _stage = Stage::Dealing;
    bool _isReset = true;  // Plays are held.

private:
    // A backlog of plays is shown in a hurry, and so is whatever follows it.
    struct Pace {
        Seconds cardDealerWaiting = 0.12s;
        Seconds cardDealerTweenTime = 0.3s;
        Seconds endTrickDelay = 1s;
        bool activeBoreshEffect = true;
    };

    // deal.cpp
    Task<> C_CardDealer();
    Task<> DealOneByOne(std::vector<Ref<Card>> cards, Ref<CardsPile> pile, bool animated);
    void ResetGroundWithDelay();
    void ClearHand();

    // hakem.cpp
    CardPosition GroundRole() const;
    Task<> co_UpdateHakemHand(std::vector<int> hakemCardIds, bool isFastEffect);
    Task<> Co_SetGroundCardToHakemCardsHand(bool isFastEffect);
    Task<> co_ShowHakemBackedCards(std::vector<int> ids, bool isFastEffect);
    Task<> LayDiscards(std::vector<int> ids, bool isFastEffect);
    Task<> C_EndTrickHakemGroundCards(bool isFastEffect);
    Task<> SortHakemHandAndStartGame();

    // tricks.cpp
    Task<> DequeueFromList();
    Task<> Co_PlayCard(CardPlay play);
    void SetHighestCardOuter();
    void IsBoride(const Card& card, Vec2 place);
    void UpdateJokerCardsSuit();
    Task<> EndTrick(CardPlay play);
    Task<> C_EndTrickAnimRunner();
    void StartTrick(const CardPlay& play);
    void FinishRound();

    // turns.cpp
    Task<> Co_SetPlayerTurn(PlayerType seat);
    Task<> Timer(PlayerType seat);

    // table_core.cpp
    Task<> Co_EndGame(MatchResult result);

    Ref<CardsManager> _cards;
    Pace _pace;
    std::deque<CardPlay> _queuePlayCard;
    TaskHandle _playing, _co_setPlayerTurn, _co_timer;
    int _activePlayedCardsCount = kAlways;
    int _trumpNumber = 0;  // Cuts in the running trick.
    PlayerType _lastTrickWinner = PlayerType::Player1;
};

}  // namespace korvel
