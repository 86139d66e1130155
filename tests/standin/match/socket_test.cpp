#include <QCoreApplication>

#include "realtime/web_socket_transport.h"
#include "standin/match/guest.h"

namespace korvel::standin {
namespace {

// Real sockets on a clock that the test moves, since a match at its own pace takes minutes.
class HurriedSockets final : public realtime::Transport {
public:
    void Advance(Seconds time) {
        _now += time;
        QCoreApplication::processEvents();
        _step();
        QCoreApplication::processEvents();
    }

    Seconds Now() const override { return _now; }

    std::unique_ptr<realtime::Link> Connect(const std::string& host, int port) override {
        return _sockets.Connect(host, port);
    }

    std::unique_ptr<realtime::Listener> Listen(int port, std::function<void()> step) override {
        _step = std::move(step);
        return _sockets.Listen(port, [] {});
    }

private:
    realtime::WebSocketTransport _sockets;
    Seconds _now{};
    std::function<void()> _step;
};

using TablesOverSockets = MatchFixture<HurriedSockets>;

TEST_F(TablesOverSockets, PlayWholeMatchesInBothModesAcrossACut) {
    for (const CardMode mode : {CardMode::Standard, CardMode::Joker}) {
        matches.script = {.handCount = 2, .mode = mode};
        Guest& guest = Arrive();
        guest.wantsHakem = mode == CardMode::Joker;
        guest.Search(kPracticeLeague);
        ASSERT_TRUE(RunUntil([&] { return guest.lastCount >= 20; }));
        server.Cut(guest.account.id);
        ExpectToFinish(guest);

        const DataObject& row = guest.Last("finishRound");
        EXPECT_EQ(row.GetInt("hakemTrickScore") + row.GetInt("otherSideTrickScore"), KorvelBid(mode));
    }
}

}  // namespace
}  // namespace korvel::standin
