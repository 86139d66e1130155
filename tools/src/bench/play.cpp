// The figures of a client in its window, played by the driver with every frame drawn.

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/gauges.h"
#include "bench/host.h"
#include "bench/window_client.h"
#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/statics.h"
#include "engine/quick/stage.h"
#include "engine/scenes.h"
#include "engine/virtual_list.h"
#include "engine/widgets.h"
#include "support/journeys.h"
#include "support/table_player.h"
#include "table/live/game_manager.h"
#include "table/open_table.h"

namespace korvel::bench {
namespace {

// The server takes fifty turns in a real second; at this pace its answers come within 0.4 s of the game's time.
constexpr int kFastestPace = 20;
// One of the stand-in's own players, who takes a seat when invited.
constexpr standin::PlayerId kResident = 500;
constexpr char kResidentName[] = "Golnar";

bool IsDealingOrCollecting() {
    const Ref<GameManager> table = OpenTable->GameManager;
    return table &&
           (table->CurrentStage() == TableCore::Stage::Dealing || std::ssize(table->CardsOnGround) == kSeatCount);
}

class WindowDriver final : public Driver {
public:
    explicit WindowDriver(const std::string& folder) : _transport(folder), _client(folder, _transport) {
        QQuickWindow& window = Stage::Get().Window();
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++drawnFrames; });
        Scenes().CarryOutChanges();
        window.show();
        Scenes().ActiveSceneChanged.Add(_scope, [this] {
            sceneChanges.push_back({.scene = Scenes().ActiveName()});
            _framesOfChange = 2;  // A scene fills itself in its first frame.
        });
    }

    // The steps of a change, which end the old scene and make the new one, and the drawing of its frames.
    struct SceneChange {
        std::string scene;
        Seconds steps{}, drawing{};

        Seconds Total() const { return steps + drawing; }
    };

    int drawnFrames = 0;
    std::vector<SceneChange> sceneChanges;
    std::vector<Seconds> busyFrames;

private:
    Engine& GetEngine() override { return _client.GetEngine(); }

    void AdvanceWorld(Seconds time) override {
        std::this_thread::sleep_for(_lastFrame + time / kFastestPace - WallTime());
        _lastFrame = WallTime();
        _transport.Advance(time);
        QCoreApplication::processEvents();
    }

    void StepBy(Seconds time) override {
        const int drawnBefore = drawnFrames;
        const Seconds start = WallTime();
        Driver::StepBy(time);
        const Seconds stepped = WallTime();
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&Stage::Get().Window(), &draw);
        const Seconds cost = WallTime() - start;

        if (_framesOfChange > 0) {
            --_framesOfChange;
            sceneChanges.back().steps += stepped - start;
            sceneChanges.back().drawing += WallTime() - stepped;
        } else if (drawnFrames > drawnBefore && IsDealingOrCollecting()) {
            busyFrames.push_back(cost);
        }
        ForgetLog();
    }

    SharedClockTransport _transport;
    WindowClient _client;
    Object _scope;
    Seconds _lastFrame{};
    int _framesOfChange = 0;
};

// The most frames that any move of a drag takes until the card has been drawn under the pointer.
int DragLatency(WindowDriver& driver, GameManager& table) {
    constexpr Vec2 kMove{0.1f, 0.3f};
    constexpr int kMoves = 8, kGiveUp = 50;
    const std::vector<Ref<Card>> hand = table.LocalPlayer().cards();
    const auto playable = std::ranges::find_if(
        hand, [&](const auto& card) { return table.LocalPlayer().MayPlay(*card, ValuesOf(table.CardsOnGround)); });
    Node& card = hand.at(playable - hand.begin())->node();

    Vec2 pointer = driver.GripOf(&card);
    driver.Press(pointer);
    driver.Move(pointer = pointer + kMove);  // The first move only tells a drag from a tap.
    driver.RunFor(0.3s);

    int slowest = 0;
    for (int move = 0; move < kMoves; ++move) {
        const Vec2 target = card.WorldPosition() + kMove;
        const int drawnBefore = driver.drawnFrames;
        const auto isDrawnThere = [&] {
            const Vec2 miss = card.WorldPosition() - target;
            return std::hypot(miss.x, miss.y) < 0.02f && driver.drawnFrames > drawnBefore;
        };
        int frames = 1;
        for (driver.Move(pointer = pointer + kMove); !isDrawnThere(); driver.Step()) {
            if (++frames > kGiveUp) throw std::runtime_error("the card does not follow the pointer");
        }
        slowest = std::max(slowest, frames);
    }
    driver.Release(pointer);
    return slowest;
}

// As a returning player declines the offer that the login brings, and puts the menu's announcement away.
void ClearTheMenu(Driver& driver) {
    for (int look = 0; look < 3; ++look) {
        driver.RunFor(1s);
        if (driver.IsShown("offerBanner")) {
            driver.Tap("offerBanner/reject");
        } else if (driver.IsShown("announcementDialog")) {
            driver.PressBack();
        }
    }
}

// The figure, and on the error stream which change it was and where its time went.
void ReportSlowestChange(const std::vector<WindowDriver::SceneChange>& changes) {
    const auto slowest = std::ranges::max_element(changes, {}, &WindowDriver::SceneChange::Total);
    if (slowest == changes.end()) throw std::runtime_error("no scene changed");
    Report("scene_change", slowest->Total());
    fmt::print(stderr, "scene_change: into {}, {:.1f} ms of steps and {:.1f} ms of drawing\n", slowest->scene,
               1e3 * slowest->steps.count(), 1e3 * slowest->drawing.count());
}

}  // namespace

// Prints the id of the new player.
void Enrol(const std::string& folder) {
    WindowDriver driver(folder);
    fmt::print("{}\n", SignUp(driver));
    Prefs().SetInt("shouldChangeName", 0);
}

// From the splash through the menu and the leagues to a whole match, and back to the menu.
// scene_change: the slowest change, from ending the old scene until two frames of the new one are drawn.
// frame_p99: step and drawing, of the frames that draw something while cards are dealt or a full trick is collected.
// peak_memory: the most that the process ever had resident. The server is in another.
void Play(const std::string& folder) {
    WindowDriver driver(folder);
    FinishLoading(driver);
    ClearTheMenu(driver);
    SitDownInLeague(driver, 1);

    TablePlayer player(driver);
    player.PlayUntil([] { return OpenTable->GameManager->LocalPlayer().isTurn; });
    driver.RunFor(0.5s);
    const int dragLatency = DragLatency(driver, *OpenTable->GameManager);
    player.PlayToTheEnd();
    ReturnToMenu(driver);

    ReportSlowestChange(driver.sceneChanges);
    Report("frame_p99", Percentile(driver.busyFrames, 99));
    Report("drag_latency", dragLatency, "frames");
    Report("peak_memory", PeakResidentMegabytes(), "MB");
}

// peak_memory_friends: the most that the process had resident through a friend table that the player makes, with a
// resident of the server invited, a message said in each of its chat's rooms, and its whole match.
void PlayAtFriendTable(const std::string& folder) {
    WindowDriver driver(folder);
    FinishLoading(driver);
    ClearTheMenu(driver);
    CreateFriendTable(driver);

    driver.Tap("Player2/invite");
    driver.WaitFor("inviteDialog");
    const VirtualList invitable = driver.Find("inviteBuddyList");
    const auto resident = [&]() -> Ref<Node> {
        for (int index = invitable.Window().first; index <= invitable.Window().last; ++index) {
            const Ref<Node> row = invitable.BoundRow(index);
            if (row && AsRead(Text(row->Find("name")).GetText()) == kResidentName) return row;
        }
        return {};
    };
    driver.RunUntil([&] { return resident() != nullptr; });
    driver.Tap(resident()->Find("invite"));
    // The server seats a friend beside the host, opposite on the screen.
    driver.RunUntil([&] { return driver.TextOf("Player3/name") == kResidentName; });
    driver.PressBack();

    driver.Tap("openChat");
    driver.RunFor(1s);
    for (const char* room : {"publicChat", "privateChat"}) {
        driver.Tap(std::string(room) + "Button");
        driver.Type(std::string(room) + "/input", "سلام، بازی کنیم؟");
        driver.Tap(std::string(room) + "/send");
        driver.RunFor(1s);
    }
    driver.Tap("closeChat");
    driver.RunUntil([&] { return driver.CanTouch("start"); });
    driver.Tap("start");
    driver.WaitForScene(SceneNames::GamePlay);
    TablePlayer(driver).PlayToTheEnd();
    ReturnToMenu(driver);
    Report("peak_memory_friends", PeakResidentMegabytes(), "MB");
}

void MeasurePlay() {
    fmt::print("{}", Host(Host::Clock::Shared).RunClient("play"));
    Host friends(Host::Clock::Shared, 3, kChattingLevel);
    friends.Befriend(kResident);
    fmt::print("{}", friends.RunClient("friend-play"));
}

}  // namespace korvel::bench
