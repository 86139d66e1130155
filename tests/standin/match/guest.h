// A protocol client that plays a match from the wire alone, asking what the real table asks, and a server for it.
#pragma once

#include <algorithm>
#include <list>

#include <gmock/gmock.h>

#include "platform/memory_network.h"
#include "realtime/client.h"
#include "standin/match/hand.h"
#include "standin/match/matches.h"
#include "standin/match/matchmaker.h"

namespace korvel::standin {

// Each response is filed under its command in _heard and, once a findMatch has been heard and
// while plays is set, handed to React, which moves _state on and answers. Every state but Ready
// has one question that Resynchronise sends on entry and again after a cut, so play goes on from
// whichever answer arrives. The listeners capture this, so a guest must stay at one address.
class Guest {
public:
    Guest(platform::Transport& transport, Server& server) : client(transport), account(server.GetAccounts().Create()) {
        using realtime::EventType;
        account.name = "Guest " + std::to_string(account.id);
        account.coin = 10'000;
        _port = server.Port();
        const DataObject credentials{{"password", server.GetAccounts().IssuePassword(account)}};
        // Credentials is a local of the constructor, so the listener needs its own copy. It runs
        // again after a later Connect and then logs in to the same account.
        client.AddEventListener(EventType::Connection, [=, this](const auto&) {
            client.Login(std::to_string(account.id), "", kGameZone, credentials);
        });
        // The cut may have swallowed the answer to the state's question or the offered card, so
        // both are sent again. _offered is empty once the guest's own play has come back.
        client.AddEventListener(EventType::ConnectionResume, [this](const auto&) {
            ++resumes;
            Resynchronise();
            if (_offered) Offer(*_offered);
        });
        client.AddEventListener(EventType::ExtensionResponse, [this](const realtime::Event& event) {
            // Filing comes first, because the check below and Ask both look for findMatch in
            // _heard, and the first findMatch must pass its own check.
            _heard[event.cmd].push_back(event.params);
            if (plays && !Heard("findMatch").empty()) React(event.cmd, event.params);
        });
        Connect();
    }

    void Connect() { client.Connect({.host = "127.0.0.1", .port = _port}); }
    // Done with the last match, as a client is at its menu.
    void Forget() {
        // With findMatch gone, Ask adds no room name and nothing is answered until the next match
        // is found.
        _heard.clear();
        _state = State::Ready;
        _hand = 1;
        lastCount = 0;
    }
    void Search(int league) { client.SendExtension("joinFindMatch", {{"league_id", league}}); }
    void Ask(std::string_view command, DataObject params = {}) {
        if (!Heard("findMatch").empty()) params.Put("roomName", Last("findMatch").Get("roomName"));
        client.SendExtension(command, params);
    }

    const std::vector<DataObject>& Heard(const std::string& command) { return _heard[command]; }
    // For a command that was not heard, size() - 1 wraps round to a huge index and at() throws,
    // which fails the test.
    const DataObject& Last(const std::string& command) { return Heard(command).at(Heard(command).size() - 1); }
    bool HasFinished() { return !Heard("endGame").empty(); }

    realtime::Client client;
    Account& account;
    // While false it only listens.
    bool plays = true;
    bool wantsHakem = false;
    Seat seat = 0;
    // Cards seen played in the whole match, not in the hand: the first card of the second hand is
    // number 49 when a hand has 48.
    int lastCount = 0;
    int resumes = 0;
    // Those that the server chose for this seat.
    int forcedCards = 0;

private:
    // The order matters: Discard takes a state after Discarding to mean that the discards are
    // already dealt with.
    enum class State { Ready, Bidding, Discarding, Starting, Playing, BetweenHands };

    void Resynchronise() {
        if (_state == State::Bidding) Ask("ScoreReading", {{"cmd", "GetMaxScoreAndHakem"}, {"currentRound", _hand}});
        if (_state == State::Discarding) Ask("GetHakemFourCardBackToGround", {{"currentRound", _hand}});
        if (_state == State::Starting) Ask("startGameAfterDealing");
        if (_state == State::Playing) Ask("getGroundStatus", {{"lastCardNumber", lastCount}});
        // OnPlay has already raised _hand, so this names the hand about to be dealt out, not the
        // one just finished.
        if (_state == State::BetweenHands) Ask("readyToPlay", {{"currentClientRound", _hand}, {"isComeback", true}});
    }

    void Become(State state) {
        // The state is set first, since Resynchronise chooses its question by it.
        _state = state;
        Resynchronise();
    }

    void React(const std::string& command, const DataObject& params) {
        if (command == "findMatch") {
            seat = params.GetInt("player1Position");
            TakeCards(params);
            Ask("readyToPlay");
        } else if (command == "startGame") {
            // A startGame repeated while bidding or playing is a failure, as the hand would begin
            // twice.
            EXPECT_TRUE(_state == State::Ready || _state == State::BetweenHands) << "dealt twice";
            Become(State::Bidding);
        } else if (command == "WaitScoreReading") {
            // A guest that does not want to be hakem still has to bid when the server withholds
            // the pass button. It then goes one step over the highest bid, but not below
            // kLowestBid.
            const bool bids = wantsHakem || !params.GetBool("passButtonIsActive");
            const int bid = bids ? std::max(kLowestBid, params.GetInt("maxScore") + kBidStep) : kPass;
            Ask("ScoreReading", {{"cmd", "SetNewScore"}, {"newScore", bid}});
        } else if (command == "setHakem") {
            // This only notes the hakem. The state moves on with the GetMaxScoreAndHakem that
            // names one; without hakemPlayer, that answer means the bidding is still open.
            _hakem = params.GetInt("hakem");
        } else if (command == "GetMaxScoreAndHakem" && params.Contains("hakemPlayer")) {
            _hakem = params.GetInt("hakemPlayer");
            Become(State::Discarding);
        } else if (command == "startHakemCardBacking" && _hakem == seat) {
            // The hakem lays back exactly the ground cards it was given, so its hand ends up as
            // dealt.
            Ask("HakemCardBackOnGroundRequest",
                {{"cmd", "UpdateCardsID"}, {"hakemCardBackIds", _ground}, {"clientRound", _hand}});
            Ask("HakemCardBackOnGroundRequest", {{"cmd", "FinishHakemCardBacking"}, {"clientRound", _hand}});
        } else if (command == "finishHakemCardBacking") {
            // The discards arrive either as this announcement or as the answer to the Discarding
            // question below. Only the announcement still leaves startGameAfterDealing to be asked
            // for.
            Discard(params.GetIntArray("hakemCardBackingIds"), State::Starting);
        } else if (command == "GetHakemFourCardBackToGround") {
            Discard(params.GetIntArray("hakemBackedCardIDs"), State::Playing);
        } else if (command == "startGameAfterDealing") {
            Become(State::Playing);
            OnTurn(params.GetInt("playerTurn"));
        } else if (command == "setTurn" && !params.GetBool("isScoreReadingTurn")) {
            OnTurn(params.GetInt("playerId"));
        } else if (command == "setTarvo") {
            _tarvo = static_cast<Suit>(params.GetInt("tarvo"));
        } else if (command == "playCard" && params.GetInt("playedCardsCount") == lastCount + 1) {
            OnPlay(params);
        } else if (command == "backToGame") {
            Resynchronise();
        }
    }

    void TakeCards(const DataObject& deal) {
        _cards = deal.GetIntArray("player1Cards");
        _ground = deal.GetIntArray("groundCards");
        _tarvo = Suit::None;
    }

    void Discard(const Cards& discards, State next) {
        // Without the state check a second copy of the discards would add the ground to the
        // hakem's hand again.
        if (discards.size() != _ground.size() || _state > State::Discarding) return;
        // The ground joins the hand before the discards leave it, because the hakem may discard
        // from both.
        if (_hakem == seat) _cards.insert(_cards.end(), _ground.begin(), _ground.end());
        std::erase_if(_cards, [&](Card card) { return Contains(discards, card); });
        Become(next);
    }

    void OnPlay(const DataObject& play) {
        ++lastCount;
        EXPECT_EQ(_state, State::Playing);
        EXPECT_NE(_tarvo, Suit::None);
        const Card card = play.GetInt("cardId");
        // The guest's own play must remove exactly one card, and another seat's play must not be a
        // card that this guest holds.
        EXPECT_EQ(std::erase(_cards, card), play.GetInt("playerId") == seat ? 1u : 0u);
        // The exchange also clears the offer. An own card that differs from it, or comes with no
        // offer open, was picked by the server.
        if (play.GetInt("playerId") == seat && std::exchange(_offered, {}) != card) ++forcedCards;
        if (play.GetInt("countOfGroundCards") == 1) _led = SuitOf(card, _tarvo);
        if (play.Contains("trickWinner")) _led.reset();

        // The hand's result has to be heard before the card that ends the hand, and _hand must
        // still be the old number here.
        if (play.Contains("roundWinner")) EXPECT_EQ(Last("finishRound").GetInt("roundIndex"), _hand);
        if (play.Contains("roundEnd")) {
            // The closing card brings the next deal with it: after hand 1 roundId is 2, and
            // cardsData holds the cards of hand 2.
            EXPECT_EQ(play.GetInt("roundId"), ++_hand);
            TakeCards(play.GetObject("cardsData"));
            Become(State::BetweenHands);
        } else if (!play.Contains("gameEnd")) {
            OnTurn(play.GetInt("playerTurn"));
        }
    }

    void OnTurn(Seat turn) {
        if (turn != seat) return;
        // When leading, _led is empty and equals no suit, so the search fails and the lowest card
        // id is chosen. The hand must not be empty then, as ranges::min needs an element.
        const auto follows = std::ranges::find(_cards, _led, [this](Card card) { return SuitOf(card, _tarvo); });
        Offer(follows != _cards.end() ? *follows : std::ranges::min(_cards));
    }

    void Offer(Card card) {
        _offered = card;
        Ask("playCard", {{"cardId", card}, {"lastServerPlayedCard", lastCount}});
    }

    int _port = 0;
    std::map<std::string, std::vector<DataObject>> _heard;
    State _state = State::Ready;
    int _hand = 1;
    Seat _hakem = 0;
    Cards _cards;
    Cards _ground;
    Suit _tarvo = Suit::None;
    std::optional<Suit> _led;
    std::optional<Card> _offered;
};

template <class Network>
class MatchFixture : public testing::Test {
protected:
    // The constructor only starts connecting, so the clock has to run until the login data is in.
    // The reference stays valid when more guests arrive, since a list does not move its elements.
    Guest& Arrive() {
        Guest& guest = guests.emplace_back(network, server);
        EXPECT_TRUE(RunUntil([&] { return !guest.Heard("JoinZoneReceiveData").empty(); }));
        return guest;
    }

    // The condition is tested before any time passes. The limit is on the network's clock, not the
    // wall clock, and false means that it ran out.
    bool RunUntil(const std::function<bool()>& done, Seconds limit = 10min) {
        for (const Seconds end = network.Now() + limit; !done();) {
            if (network.Now() >= end) return false;
            network.Advance(Seconds(0.1));
            for (Guest& guest : guests) guest.client.ProcessEvents();
        }
        return true;
    }

    void Run(Seconds time) {
        RunUntil([] { return false; }, time);
    }

    // For a guest at no table this gives a default TableState, which callers cannot tell from a
    // real one.
    TableState TableOf(const Guest& guest) { return matches.TableOf(guest.account.id).value_or(TableState{}); }

    bool RunTo(const Guest& guest, Phase phase) {
        return RunUntil([&] { return TableOf(guest).phase == phase; });
    }

    void ExpectToFinish(Guest& guest) {
        ASSERT_TRUE(RunUntil([&] { return guest.HasFinished(); }, 30min));
        const TableState table = TableOf(guest);
        EXPECT_EQ(guest.lastCount, table.playedCardsCount);
        // The scores are told from the guest's side: for a guest of team 1 they are totals[1] and
        // then totals[0].
        EXPECT_EQ(guest.Last("finishRound").GetInt("player1TeamScore"), table.totals[TeamOf(guest.seat)]);
        EXPECT_EQ(guest.Last("finishRound").GetInt("player2TeamScore"), table.totals[1 - TeamOf(guest.seat)]);
        EXPECT_EQ(TeamOf(guest.Last("endGame").GetInt("playerId")), table.winningTeam);
    }

    // The members are destroyed in reverse order, so the guests go before the server and the
    // network they refer to.
    Network network;
    Server server{network, {.port = 0, .passwordRounds = 1}};
    Matches& matches = server.GetMatches();
    std::list<Guest> guests;
};

}  // namespace korvel::standin
