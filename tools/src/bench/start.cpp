// The figures of the program's own loop, on real time.

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "bench/figures.h"
#include "bench/gauges.h"
#include "bench/host.h"
#include "bench/window_client.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "engine/quick/stage.h"
#include "engine/scenes.h"
#include "social/chat/chat_drawer.h"
#include "support/screen.h"

namespace korvel::bench {
namespace {

constexpr int kStarts = 5;
// The splash rests for one fixed step, the probe of the server for two polls, the loading scene for 2 + 1 + 1 seconds.
constexpr Seconds kDeliberateWaits = Time::kFixedStep + 2 * 250ms + 4s;
constexpr Seconds kLongestStart = 60s, kSettlingTime = 5s, kIdleTime = 20s;

bool CanPress(const char* path) {
    const QQuickItem* item = screen::FindShown(path);
    return item && screen::FindGrip(*item);
}

bool IsMenuUsable() {
    return Scenes().ActiveName() == SceneNames::MainMenu && CanPress("playOnline");
}

// Also with the banner of the offer that the server has for a returning player over it.
bool TakesTaps() {
    return IsMenuUsable() || (Scenes().ActiveName() == SceneNames::MainMenu && CanPress("offerBanner/reject"));
}

void Tap(const char* path) {
    const Vec2 place = *screen::FindGrip(*screen::FindShown(path));
    screen::SendPointer(screen::Action::Press, place, true);
    screen::SendPointer(screen::Action::Release, place, true);
}

// As a player does who declines the offer and puts the announcement away.
Task<> ClearTheMenu() {
    while (!IsMenuUsable()) {
        co_await WaitUntil(
            [] { return IsMenuUsable() || CanPress("offerBanner/reject") || CanPress("announcementDialog"); });
        if (CanPress("offerBanner/reject")) {
            Tap("offerBanner/reject");
        } else if (CanPress("announcementDialog")) {
            screen::SendKey(Qt::Key_Escape);
        }
        co_await WaitRealTime(0.5s);
    }
}

Task<> WatchProcessor(std::string name, bool showsHint = false) {
    co_await WaitRealTime(kSettlingTime);
    // The figure would flatter a menu that was not showing what a newcomer sees.
    if (showsHint && !screen::FindShown("arrowCaption")) throw std::runtime_error("the menu shows no hint");
    const Seconds busy = ProcessorTime(), start = WallTime();
    co_await WaitRealTime(kIdleTime);
    Report(name, 100 * (ProcessorTime() - busy) / (WallTime() - start), "%");
    Quit();
}

Task<> WatchMenu(std::string name, bool byDefault) {
    co_await ClearTheMenu();
    co_await WatchProcessor(std::move(name), byDefault);
}

// With the taps of a player who opens the leagues.
Task<> WatchLeagueChat(std::string name) {
    co_await ClearTheMenu();
    Tap("playOnline");
    co_await WaitUntil([] {
        const Ref<LeagueChat> chat = LeagueChat::Instance();
        return chat && chat->Box().IsJoined() && chat->node().IsActive();
    });
    co_await WatchProcessor(std::move(name));
}

void RunUntilQuit(Client& client) {
    Object scope;
    bool gaveUp = false;
    scope.RunAfter(kLongestStart, [&] {
        gaveUp = true;
        Quit();
    });
    client.GetEngine().RunInWindow();
    if (gaveUp) {
        throw std::runtime_error(fmt::format(
            "the main menu never became usable: {} showed, under {} dialogs, \"{}\" on top", Scenes().ActiveName(),
            CustomSceneManager::GetDialogStackCount(), CustomSceneManager::GetLastDialogName()));
    }
}

enum class Place { NewcomersMenu, QuietMenu, LeagueChat };

void IdleIn(const std::string& folder, std::string name, Place place) {
    platform::WebSocketTransport transport;
    WindowClient client(folder, transport);
    Prefs().SetInt(BaseSoundManager::kMusicToggle, place == Place::QuietMenu ? 0 : 1);
    Object scope;
    scope.Run(place == Place::LeagueChat ? WatchLeagueChat(std::move(name))
                                         : WatchMenu(std::move(name), place == Place::NewcomersMenu));
    RunUntilQuit(client);
}

struct Starts {
    Seconds firstFrame, menuOverhead;
    double peakMegabytes;
};

// Medians of kStarts starts of a returning player, each in a process of its own with `environment`.
Starts MedianStarts(const QProcessEnvironment& environment) {
    Host host(Host::Clock::Real);
    std::vector<Seconds> firstFrames, menus;
    std::vector<double> peaks;
    for (int i = 0; i < kStarts; ++i) {
        const Seconds start = WallTime();
        const Host::ClientRun run = host.Run("start-up", environment);
        double firstFrame = 0, menu = 0;
        if (!(std::istringstream(run.printed) >> firstFrame >> menu)) {
            throw std::runtime_error("the client told no times");
        }
        firstFrames.push_back(Seconds(firstFrame) - start);
        menus.push_back(Seconds(menu) - start);
        peaks.push_back(run.peakMegabytes);
    }
    std::ranges::sort(peaks);
    return {Percentile(firstFrames, 50), Percentile(menus, 50) - kDeliberateWaits, peaks[peaks.size() / 2]};
}

}  // namespace

// Prints the wall times at which the first frame and the first usable menu had been drawn.
void StartUp(const std::string& folder) {
    platform::WebSocketTransport transport;
    WindowClient client(folder, transport);
    const QObject listener;
    QObject::connect(&Stage::Get().Window(), &QQuickWindow::frameSwapped, &listener, [first = true]() mutable {
        const bool usable = TakesTaps();
        if (std::exchange(first, false) || usable) fmt::print("{}\n", WallTime().count());
        if (usable) Quit();
    });
    RunUntilQuit(client);
}

// idle_cpu: the processor time of all threads, connected, in a menu that has settled, as a new player finds it by
// default: with the music on, and the hint that points at the play button moving.
void Idle(const std::string& folder) {
    IdleIn(folder, "idle_cpu", Place::NewcomersMenu);
}

// idle_cpu_quiet: the same for a returning player, who sees no hint, with the music switched off.
void IdleQuiet(const std::string& folder) {
    IdleIn(folder, "idle_cpu_quiet", Place::QuietMenu);
}

// idle_cpu_chat: the same for a returning player, with the music on, in the leagues' scene, whose chat drawer holds
// the chat socket open and its room joined. The main menu holds none.
void IdleWithChat(const std::string& folder) {
    IdleIn(folder, "idle_cpu_chat", Place::LeagueChat);
}

// first_frame: from before the process exists until its window has drawn the splash.
// menu_overhead: from then also through lookup and login, until a menu that takes taps is drawn (its own, or those of
// the offer over it), less the waits above.
// peak_memory_start: the most that the client had resident by then, read from outside its process.
// All are medians of starts that find the files in the system's cache and the QML compiled by an earlier one.
void MeasureStart() {
    const Starts starts = MedianStarts(QProcessEnvironment::systemEnvironment());
    Report("first_frame", starts.firstFrame);
    Report("menu_overhead", starts.menuOverhead);
    Report("peak_memory_start", starts.peakMegabytes, "MB");
    MeasureIdle();
}

// first_frame_window, menu_overhead_window, peak_memory_start_window: the same in a window of the X server that
// DISPLAY names. The offscreen platform hides what a window system costs: its connection, and whatever its platform
// plugin loads, such as an OpenGL driver.
void MeasureStartInWindow() {
    if (!qEnvironmentVariableIsSet("DISPLAY")) {
        throw std::runtime_error("a window needs a display, and DISPLAY is unset");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    const Starts starts = MedianStarts(environment);
    Report("first_frame_window", starts.firstFrame);
    Report("menu_overhead_window", starts.menuOverhead);
    Report("peak_memory_start_window", starts.peakMegabytes, "MB");
}

// Each client has a stand-in of its own, so that none of them is served beside another's.
void MeasureIdle() {
    fmt::print("{}", Host(Host::Clock::Real, 0).RunClient("idle"));
    fmt::print("{}", Host(Host::Clock::Real).RunClient("idle-quiet"));
    fmt::print("{}", Host(Host::Clock::Real, 3, kChattingLevel).RunClient("idle-chat"));
}

}  // namespace korvel::bench
