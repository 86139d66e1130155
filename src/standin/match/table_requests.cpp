// What seated people ask of a table. A request that is out of turn, illegal or repeated changes nothing.
#include <algorithm>

#include "standin/match/pace.h"
#include "standin/match/table.h"

namespace korvel::standin {

// Handle walks this list to find the member function for a command, and Commands gives out its
// names, so a new row here serves both. The static list is built once, at the first call.
const std::vector<std::pair<std::string_view, Table::Handler>>& Table::Routes() {
    static const std::vector<std::pair<std::string_view, Handler>> routes = {
        {"readyToPlay", &Table::OnReady},
        {"ScoreReading", &Table::OnBidding},
        {"HakemCardBackOnGroundRequest", &Table::OnDiscards},
        {"GetHakemFourCardBackToGround", &Table::OnGetDiscards},
        {"startGameAfterDealing", &Table::OnStartPlay},
        {"playCard", &Table::OnPlayCard},
        {"timeOut", &Table::OnTimeOut},
        {"getGroundStatus", &Table::OnGetGroundStatus},
        {"tarvoAndHakem", &Table::OnGetTarvo},
        {"GetFinishRoundData", &Table::OnGetHandResult},
        {"backToGame", &Table::OnBackToGame},
        {"leaveRoom", &Table::OnLeave},
    };
    return routes;
}

std::vector<std::string_view> Table::Commands() {
    std::vector<std::string_view> commands;
    for (const auto& [command, handler] : Routes()) commands.push_back(command);
    return commands;
}

// The sender must hold a seat, since value() throws on an empty optional. Arrival and reconnection
// are settled before the handler runs, so every handler can count on a connected seat.
void Table::Handle(const Request& request) {
    // A late request for an earlier table must not act on this one.
    if (request.params.Contains("roomName") && request.params.GetString("roomName") != _setup.RoomName()) return;

    const Seat seat = SeatOf(request.player).value();
    _places[seat].arrived = true;
    if (!_places[seat].connected) Reconnect(seat);
    // A client that is hands behind needs the finished table until it has caught up.
    if (IsOver()) Enter(Phase::Over);
    // A command that is not in the list matches no row and is dropped without an answer.
    for (const auto& [command, handler] : Routes()) {
        if (command == request.command) (this->*handler)(seat, request.params);
    }
}

// True means that the search is settled by this table: the player sits here for that league, has
// sent no request yet, and gets the seating again. Handle sets "arrived", so after a client's
// first request this returns false.
bool Table::AnswerSearch(PlayerId player, int leagueId) {
    const Seat seat = SeatOf(player).value();
    if (leagueId != _setup.league.id || _places[seat].arrived || IsOver()) return false;
    if (!_places[seat].connected) Reconnect(seat);
    RepeatSeating(seat);
    return true;
}

void Table::Leave(PlayerId player) {
    const Seat seat = SeatOf(player).value();
    Occupant& occupant = _setup.occupants[seat];
    // A match that still runs is booked now, while the occupant still carries the player's id; the
    // lines below set it to 0.
    if (!IsOver()) BookResult(_server, _setup.league, occupant, false, _match, seat);
    // LoseConnection has already sent this notice for a seat that is not connected.
    if (_places[seat].connected) TellSeats({"opponentLeftRoom", {{"opponentName", occupant.name}}}, seat);
    occupant.player = occupant.userId = 0;
    _places[seat] = {};

    // An occupant whose player is 0 is no person. The table closes when the last person has gone
    // and nobody watches; with a watcher left, Plan carries the game on.
    const bool deserted = std::ranges::count(_setup.occupants, 0, &Occupant::player) == kSeats;
    if (deserted && _watchers.Count() == 0) return Close();
    Plan();
}

void Table::LoseConnection(PlayerId player) {
    const Seat seat = SeatOf(player).value();
    Place& place = _places[seat];
    // A second report of the same loss must not start another timer or repeat the notice.
    if (!place.connected) return;
    place.connected = false;
    TellSeats({"opponentLeftRoom", {{"opponentName", _setup.occupants[seat].name}}});
    // The seat counts as away only when this timer fires. A player who is back before kAbsence has
    // passed cancels it in Reconnect.
    place.absence = _server.After(Pace::kAbsence, [this, &place] {
        place.away = true;
        Plan();
    });
}

void Table::Reconnect(Seat seat) {
    Place& place = _places[seat];
    place.connected = true;
    place.away = false;
    // Without this, the timer of the earlier loss would mark the returned player as away.
    place.absence.Cancel();

    Occupant& person = _setup.occupants[seat];
    person.userId = _server.UserIdOf(person.player);
    TellSeats({"opponentBackToGame",
               {{"opponentName", person.name}, {"opponentUserId", person.userId}, {"opponentPlayerType", seat}}},
              seat);
    Plan();
}

// A seat that is hands behind has every phase of its own hand behind it at the table. With the
// match on hand 3, a seat on hand 2 gets true for any phase, while a seat on hand 3 depends on
// _phase. This relies on the order of the Phase values.
bool Table::HasBegun(Seat seat, Phase phase) const {
    return _places[seat].hand < _match.HandNumber() || _phase >= phase;
}

// Steps only go forward within a hand, so a repeated or older report ends here and neither delays
// the table nor plans again. Only OnReady sets a seat back, when it moves on to its next hand.
void Table::Reach(Seat seat, Step step) {
    Place& place = _places[seat];
    if (place.step >= step) return;
    place.step = step;
    place.dealAgain.Cancel();
    // While the table deals, each seat's progress puts off its next move until kBreath from now.
    if (_phase == Phase::Dealing) _notBefore = _server.Now() + Pace::kBreath;
    Plan();
}

// Only to the end of the seat's own hand: its client has to deal the next before it can show a card of it.
void Table::Replay(Seat seat, int lastCount) {
    // Play counts run through the whole match, so the client's count is clamped to the seat's
    // hand. With P plays a hand, a seat on hand 2 that reports 0 starts at P + 1 and ends at 2P at
    // the latest; one that reports 2P gets nothing, as first is then above last.
    const int number = _places[seat].hand;
    const int first = std::clamp(lastCount, (number - 1) * kPlaysPerHand, number * kPlaysPerHand) + 1;
    const int last = std::min(PlayCount(), number * kPlaysPerHand);
    for (int count = first; count <= last; ++count) {
        for (const Wire::Note& note : PlayNotes(count, seat)) Send(seat, note);
    }
    if (first <= last) Send(seat, Wire::TarvoBox(HandOf(seat)));
    // A seat that is still on an earlier hand is not told the end yet; it gets there by asking for
    // its next hands.
    if (IsOver() && number == _match.HandNumber()) SendEnd(seat);
}

void Table::OnReady(Seat seat, const DataObject& params) {
    Place& place = _places[seat];
    // Only a seat that has filed its hand and lags behind the match moves on, one hand at a time.
    // The step goes back to Absent because Reach would refuse Ready after Filed.
    if (place.step == Step::Filed && place.hand < _match.HandNumber()) {
        ++place.hand;
        place.step = Step::Absent;
    }
    Reach(seat, Step::Ready);

    // A client that resumes in the middle of its deal asks too, and must not start a second.
    const bool lost = place.step == Step::Dealing && _server.Now() - place.dealtAt > Pace::kDeal;
    const bool late = place.step == Step::Ready && HasBegun(seat, Phase::Dealing);
    // Lost means that a deal was sent more than kDeal ago and never confirmed; late means that the
    // table's own deal for this hand has already begun. Any other seat just stays Ready.
    if (lost || late) SendDeal(seat, params.GetBool("isComeback"));
}

// Apart from "SetNewScore", any command here also tells that the client has finished its deal, and
// moves the seat to Dealt.
void Table::OnBidding(Seat seat, const DataObject& params) {
    if (_places[seat].step < Step::Dealing) return;
    // A client that is a hand behind must not bid on the current one.
    const bool bidding = _phase == Phase::Bidding && _places[seat].hand == _match.HandNumber();
    const std::string& cmd = params.GetString("cmd");
    if (cmd == "SetNewScore") {
        if (bidding) Bid(seat, params.GetInt("newScore"));
        return;
    }

    const bool asksResult = cmd == "GetMaxScoreAndHakem";
    if (asksResult && params.GetInt("currentRound") != _places[seat].hand) return;
    // Read before Reach, which changes the step. It lets the first report after a deal bring the
    // bidding notes, while a repeated one brings none.
    const bool justDealt = _places[seat].step == Step::Dealing;
    Reach(seat, Step::Dealt);

    const Hand& hand = HandOf(seat);
    if (asksResult && HasBegun(seat, Phase::Discarding)) {
        Send(seat, {"GetMaxScoreAndHakem", {{"hakemPlayer", hand.Hakem()}, {"maxScore", hand.HighestBid()}}});
        Send(seat, Wire::TarvoBox(hand));
    } else if (asksResult) {
        Send(seat, {"GetMaxScoreAndHakem", {{"roundsScoreInfoIsNotFound", true}}});
    }

    if (!bidding || !(asksResult || justDealt)) return;
    for (const Wire::Note& note : BiddingNotes()) Send(seat, note);
    // The prompt carries the time that is left, not a full turn, so asking again wins no time.
    if (hand.CurrentStage() == Hand::Stage::Bidding && hand.Turn() == seat) {
        Send(seat, Wire::BidPrompt(hand, TimeLeft(_setup.speed.bid)));
    }
}

void Table::OnDiscards(Seat seat, const DataObject& params) {
    const Hand& hand = _match.Current();
    if (_phase != Phase::Discarding || seat != hand.Hakem() || params.GetInt("clientRound") != _match.HandNumber())
        return;

    const std::string& cmd = params.GetString("cmd");
    // Finishing commits the last set that was accepted. Each update replaces the whole set, and
    // one that MayLay refuses leaves the earlier set in place.
    if (cmd == "FinishHakemCardBacking") {
        Discard(_laid);
    } else if (const Cards cards = params.GetIntArray("hakemCardBackIds");
               cmd == "UpdateCardsID" && hand.MayLay(cards)) {
        _laid = cards;
    }
}

void Table::OnGetDiscards(Seat seat, const DataObject& params) {
    if (params.GetInt("currentRound") != _places[seat].hand || !HasBegun(seat, Phase::Discarding)) return;

    // The client takes a full set for finished discards, so cards that are only laid are not told.
    const Hand& hand = HandOf(seat);
    Send(seat, {"GetHakemFourCardBackToGround",
                {{"hakemAllCardIds", Wire::HakemCards(hand)}, {"hakemBackedCardIDs", hand.Discards()}}});

    // The prompt makes the hakem's client forget what it has laid, and is of no use without time to drag.
    const Seconds left = TimeLeft(_setup.speed.discard);
    const bool harmful = seat == hand.Hakem() && (!_laid.empty() || left < Pace::kDragLock);
    if (!HasBegun(seat, Phase::Filing) && !harmful) Send(seat, Wire::DiscardPrompt(left));
}

void Table::OnStartPlay(Seat seat, const DataObject&) {
    if (_places[seat].step < Step::Dealt || !HasBegun(seat, Phase::Filing)) return;
    Reach(seat, Step::Filed);
    // The count is that of the plays before the seat's hand: a seat on hand 3 is told 2 *
    // kPlaysPerHand.
    Send(seat,
         {"startGameAfterDealing",
          {{"playerTurn", HandOf(seat).Hakem()}, {"playedCardsCount", (_places[seat].hand - 1) * kPlaysPerHand}}});
}

void Table::OnPlayCard(Seat seat, const DataObject& params) {
    const Hand& hand = HandOf(seat);
    const Card card = params.GetInt("cardId");
    // The turn and the legal cards come from the hand that this seat is on, and the seat must have
    // filed it first.
    if (_places[seat].step != Step::Filed || seat != hand.Turn() || !Contains(hand.LegalCards(), card)) return;
    if (_phase == Phase::Playing) return Play(card);
    // A legal card that comes before the table has reached Playing is kept for later, and a second
    // one does not replace it.
    if (!_earlyLead) _earlyLead = card;
}

// Any client reports any seat's time-out, so the table believes only its own clock.
void Table::OnTimeOut(Seat, const DataObject& params) {
    const bool expired = _phase == Phase::Playing && !_paused && TimeLeft(_setup.speed.turn) <= 0s;
    if (expired && params.GetInt("playerId") == _match.Current().Turn()) Advance();
}

void Table::OnGetGroundStatus(Seat seat, const DataObject& params) {
    if (_places[seat].step < Step::Dealt || !HasBegun(seat, Phase::Filing)) return;

    // A client that caught up on the discards comes here without "startGameAfterDealing", and knows of no turn.
    const bool needsTurn = _places[seat].step == Step::Dealt && HandOf(seat).Tarvo() == Suit::None;
    // needsTurn has to be taken before this call, which moves the seat from Dealt to Filed.
    Reach(seat, Step::Filed);
    Replay(seat, params.GetInt("lastCardNumber"));
    if (needsTurn) Send(seat, Wire::PlayTurn(HandOf(seat)));
}

void Table::OnGetTarvo(Seat seat, const DataObject& params) {
    if (params.GetInt("clientRound") == _places[seat].hand && HandOf(seat).Tarvo() != Suit::None) {
        Send(seat, Wire::Tarvo(HandOf(seat)));
    }
}

void Table::OnGetHandResult(Seat seat, const DataObject& params) {
    const int number = params.GetInt("currentRound");
    // Hands count from 1, and one that is not finished yet gets no answer.
    if (number >= 1 && number <= _match.FinishedHands()) Send(seat, Wire::FinishRound(_match, number, seat));
}

void Table::OnBackToGame(Seat seat, const DataObject&) {
    // Handle has already reconnected the seat by now, so the answer is the same for everyone.
    Send(seat, {"backToGame", {{"roomExist", true}, {"joined", true}}});
}

void Table::OnLeave(Seat seat, const DataObject&) {
    Leave(_setup.occupants[seat].player);
}

}  // namespace korvel::standin
