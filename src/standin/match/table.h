// One running match with its people, bots and watchers.
//
// The table has one clock. Each phase ends when the people have done their part or, failing that, when its time is up,
// so no client can hold the table. Each person has a place of their own in the match, which may be hands behind; they
// are sent only what their client can take there, and it asks for the rest.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "standin/match/watchers.h"

namespace korvel::standin {

class Table {
public:
    // Tells the people that they are seated.
    Table(Server& server, TableSetup setup);

    int Number() const { return _setup.number; }
    int RoomId() const { return _watchers.RoomId(); }
    bool IsOver() const { return _phase == Phase::Over; }
    bool IsClosed() const { return _closed; }
    std::optional<Seat> SeatOf(PlayerId player) const;
    TableState State() const;

    void SetPaused(bool paused);
    void Close();

    // table_requests.cpp
    static std::vector<std::string_view> Commands();
    // These need a seated player.
    void Handle(const Request& request);
    // A search in this league by someone who has yet to reach the table is the same search, and costs no second fee.
    bool AnswerSearch(PlayerId player, int leagueId);
    void Leave(PlayerId player);
    void LoseConnection(PlayerId player);

    // table_watching.cpp
    void HandleWatcher(const Request& request);
    bool IsWatchedBy(PlayerId player) const { return _watchers.Has(player); }
    void StopWatching(PlayerId player);

private:
    // How far a client has come in its hand.
    enum class Step { Absent, Ready, Dealing, Dealt, Filed };

    struct Place {
        int hand = 1;
        Step step = Step::Absent;
        // Whether the client has shown that it is at the table at all.
        bool arrived = false;
        // False between the end of a login and the first request of the next.
        bool connected = true;
        // Gone for so long that a bot moves in the meantime.
        bool away = false;
        Seconds dealtAt{};
        Timer dealAgain;
        Timer absence;
    };

    using Handler = void (Table::*)(Seat, const DataObject&);
    static const std::vector<std::pair<std::string_view, Handler>>& Routes();

    // table.cpp: the clock
    void Enter(Phase phase);
    void Plan();
    Seconds TimeAllowed() const;
    Seconds TimeToGather(Step step, Seconds patience, Seconds forWatchers) const;
    Seconds TimeLeft(Seconds limit) const;
    void Advance();
    bool IsAwaited(Seat seat) const;
    bool AwaitsAnyone() const;

    // table.cpp: the moves
    void StartHand();
    void SendDeal(Seat seat, bool isComeback = false);
    void RepeatDeal(Seat seat, bool wasReachable);
    void AskForBid();
    int BotBid() const;
    void Bid(Seat seat, int bid);
    void AskForDiscards();
    void Discard(const Cards& cards);
    void StartPlay();
    void Play(Card card);
    void Finish();

    // table.cpp: telling
    void Send(Seat seat, const Wire::Note& note);
    // To the watchers, and the people who have reached that step of the current hand.
    void Tell(Step step, const Wire::Note& note);
    void TellSeats(const Wire::Note& note, std::optional<Seat> except = {});
    bool HasReached(Seat seat, Step step, int hand) const;
    std::vector<Wire::Note> PlayNotes(int count, Seat viewer) const;
    std::vector<Wire::Note> BiddingNotes() const;
    void SendSeating(Seat seat);
    void RepeatSeating(Seat seat);
    void SendEnd(Seat seat);
    void TellWalletAway(Seat seat);
    int PlayCount() const { return static_cast<int>(_plays.size()); }

    // table_requests.cpp
    void Reconnect(Seat seat);
    // Whether the seat's own hand has come as far as that phase.
    bool HasBegun(Seat seat, Phase phase) const;
    const Hand& HandOf(Seat seat) const { return _match.HandAt(_places[seat].hand); }
    void Reach(Seat seat, Step step);
    void Replay(Seat seat, int lastCount);
    void OnReady(Seat seat, const DataObject& params);
    void OnBidding(Seat seat, const DataObject& params);
    void OnDiscards(Seat seat, const DataObject& params);
    void OnGetDiscards(Seat seat, const DataObject& params);
    void OnStartPlay(Seat seat, const DataObject& params);
    void OnPlayCard(Seat seat, const DataObject& params);
    void OnTimeOut(Seat seat, const DataObject& params);
    void OnGetGroundStatus(Seat seat, const DataObject& params);
    void OnGetTarvo(Seat seat, const DataObject& params);
    void OnGetHandResult(Seat seat, const DataObject& params);
    void OnBackToGame(Seat seat, const DataObject& params);
    void OnLeave(Seat seat, const DataObject& params);

    // table_watching.cpp
    void Admit(PlayerId watcher);
    void Load(PlayerId watcher);
    void SendTrick(PlayerId watcher, int hand, int trick);
    void Mirror(Seat sender, DataObject message);
    void Answer(PlayerId watcher, const Wire::Note& note);
    void TellWatcherCount();

    Server& _server;
    TableSetup _setup;
    Match _match;
    Watchers _watchers;
    std::array<Place, kSeats> _places;
    // Every "playCard" broadcast so far.
    std::vector<Wire::Note> _plays;
    // What a human hakem has put down so far.
    Cards _laid;
    // The hakem's client offers the lead as soon as it has filed the discards, whether or not the others have.
    std::optional<Card> _earlyLead;

    Phase _phase = Phase::Waiting;
    // When the phase or turn began, how long a bot takes over it, and a time before which the clock must not strike.
    Seconds _since{};
    Seconds _thinking{};
    Seconds _notBefore{};
    bool _paused = false;
    bool _closed = false;
    Timer _clock;
};

}  // namespace korvel::standin
