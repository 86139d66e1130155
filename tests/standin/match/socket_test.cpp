/*
 * Plays complete matches between two guests over real web sockets, once in each card mode, with
 * one guest cut off on the way. HurriedSockets stands in as the fixture's network: RunUntil moves
 * its clock through Advance, which also pumps Qt's events and runs the server's steps.
 */
#include <QCoreApplication>

#include "platform/web_socket_transport.h"
#include "standin/match/guest.h"

namespace korvel::standin {
namespace {

// Real sockets on a clock that the test moves, since a match at its own pace takes minutes.
class HurriedSockets final : public platform::Transport {
public:
    void Advance(Seconds time) {
        _now += time;
        // Events are handled before the steps, so that these see what has arrived, and again after
        // them, so that what they sent gets moving.
        QCoreApplication::processEvents();
        for (const auto& step : _steps) step();
        QCoreApplication::processEvents();
    }

    Seconds Now() const override { return _now; }

    std::unique_ptr<platform::Link> Connect(const std::string& host, int port) override {
        return _sockets.Connect(host, port);
    }

    std::unique_ptr<platform::Listener> Listen(int port, std::function<void()> step) override {
        // The step is kept for Advance and the real transport gets an empty one, so the server
        // moves only when the test's clock does.
        _steps.push_back(std::move(step));
        return _sockets.Listen(port, [] {});
    }

private:
    platform::WebSocketTransport _sockets;
    Seconds _now{};
    // The game's, and the chat socket's.
    std::vector<std::function<void()>> _steps;
};

using TablesOverSockets = MatchFixture<HurriedSockets>;

TEST_F(TablesOverSockets, PlayWholeMatchesInBothModesAcrossACut) {
    for (const auto [league, pointsPerHand] : {std::pair(1, 165), std::pair(2, 200)}) {
        SCOPED_TRACE(league);
        Guest& cutOff = Arrive();
        Guest& other = Arrive();
        cutOff.wantsHakem = true;
        cutOff.Search(league);
        other.Search(league);
        // Twenty cards in, the cut falls in the middle of the first hand.
        ASSERT_TRUE(RunUntil([&] { return cutOff.lastCount >= 20; }));
        server.Cut(cutOff.account.id);

        for (Guest* guest : {&cutOff, &other}) {
            ExpectToFinish(*guest);
            EXPECT_EQ(guest->resumes, guest == &cutOff ? 1 : 0);
            EXPECT_EQ(guest->forcedCards, 0);
        }
        EXPECT_GE(std::ranges::max(TableOf(other).totals), server.GetCatalogue().FindLeague(league)->targetScore);
        for (const DataObject& row : other.Heard("finishRound")) {
            EXPECT_EQ(row.GetInt("hakemTrickScore") + row.GetInt("otherSideTrickScore"), pointsPerHand);
        }
    }
}

}  // namespace
}  // namespace korvel::standin
