#include "engine/engine.h"

#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include <malloc.h>

#include "engine/lifecycle.h"
#include "engine/per_run.h"
#include "engine/quick/frame_timer.h"
#include "engine/quick/items.h"
#include "engine/quick/quit_signals.h"
#include "engine/quick/stage.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/log.h"

namespace korvel {
namespace {

constexpr auto kSaveInterval = 1s;
constexpr auto kScenesCompiledFor = "scenesCompiledFor";

Engine* current = nullptr;

Engine& Running() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

// Qt keeps compiled QML in the cache folder, which the system or the player may empty, and reads none while its disk
// cache is switched off; then a scene that the start did not compile is compiled by the change into it.
bool KeepsCompiledScenes() {
    if (qEnvironmentVariableIsSet("QML_DISABLE_DISK_CACHE")) return false;
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/qmlcache");
    return !cache.isEmpty(QDir::Files);
}

// While the player waits for the first scenes anyway, so that no later change has to compile its scene. The first
// start of a build compiles each into the disk's cache of compiled QML, from which a change reads it back quickly;
// later starts compile only the open scene and the one that the start opens next. A change forgets all others in any
// case, and compiled at every start they raised what it holds at its height, the main menu's first frame, by most of a
// megabyte.
Task<> PrepareScenes() {
    co_await Wait(1s);
    const std::string build = platform::AssetsIdentity() + " Qt " + qVersion();
    const bool compiledBefore = Prefs().GetString(kScenesCompiledFor) == build && KeepsCompiledScenes();
    const std::vector<SceneDefinition> scenes = Scenes().Definitions();
    const auto open = std::ranges::find(scenes, Scenes().ActiveName(), &SceneDefinition::name);
    const auto isOpenOrNext = [&](const SceneDefinition& scene) {
        return open != scenes.end() && (&scene == &*open || (open + 1 != scenes.end() && &scene == &*(open + 1)));
    };
    for (const SceneDefinition& scene : scenes) {
        if (compiledBefore && !isOpenOrNext(scene)) continue;
        Stage::Get().Prepare(scene.qmlFile);
        co_await NextFrame();
    }
    Prefs().SetString(kScenesCompiledFor, build);
}

}  // namespace

platform::Services& Platform() {
    return Running()._services;
}

platform::Preferences& Prefs() {
    return *Platform().preferences;
}

bool BackKeyPressed() {
    return Running()._backKeyPressed;
}

void TakeBackKey(Object& owner, std::function<void()> taken) {
    Running()._backKeyTaker.Set(owner, std::move(taken));
}

void Quit() {
    Running()._hasQuit = true;
}

bool WindowHasDrawn() {
    return Stage::Get().HasDrawn();
}

Engine::Engine(EngineSetup setup) : _services(std::move(setup.services)), _errorsBefore(Log::ErrorCount()) {
    if (current) throw std::logic_error("an engine is running already");
    // Each thread that allocates would otherwise get a heap of its own, with gaps that none of the others can use.
    mallopt(M_ARENA_MAX, 2);
    ResetPerRunState();
    Random::Seed(setup.seed);
    Time::SetUnix(setup.unixTime);

    _stage = std::make_unique<Stage>(setup.display);
    if (!_services.device.dataFolder.empty()) KeepRastersIn(platform::JoinPath(_services.device.dataFolder, "painted"));
    _stage->BackKey.Add(_scope, [this] { _backKeyWaiting = true; });
    _stage->CloseRequested.Add(_scope, Quit);
    _stage->FocusChanged.Add(_scope, [this](bool focused) { SetPaused(!focused); });
    current = this;
    if (!setup.display.offScreen) _scope.Run(PrepareScenes());
}

Engine::~Engine() {
    Lifecycle::Get().AnnounceQuit();
    Scenes().CloseAll();
    SendErrorCount();
    _stage.reset();
    KeepRastersIn({});
    ResetPerRunState();
    current = nullptr;
}

void Engine::Step(Seconds elapsed) {
    Lifecycle& components = Lifecycle::Get();
    Time::BeginFrame(elapsed);
    _backKeyPressed = std::exchange(_backKeyWaiting, false);
    if (_backKeyPressed && _backKeyTaker.HasListeners()) {
        _backKeyPressed = false;
        _backKeyTaker();
    }
    Scenes().CarryOutChanges();

    for (; _nextFixedStep <= Time::Now(); _nextFixedStep += Time::kFixedStep) {
        components.FixedUpdate();
        ResumeTasks(TaskPhase::FixedStep);
        Scenes().CarryOutChanges();
    }

    components.Update();
    _backKeyPressed = false;
    StepTweens();
    ResumeTasks(TaskPhase::Frame);
    Scenes().CarryOutChanges();

    components.LateUpdate();
    ResumeTasks(TaskPhase::EndOfFrame);
    Scenes().CarryOutChanges();
}

void Engine::RunInWindow() {
    // The process may be killed at any time, and a new account must outlive that. The timer runs only while there is
    // something to write: a still menu would otherwise wake for it every second.
    QTimer saves;
    saves.setSingleShot(true);
    saves.callOnTimeout([] { Prefs().Save(); });
    const QuitSignals quitSignals(Quit);

    Scenes().CarryOutChanges();
    _stage->Window().show();

    QEventLoop loop;
    const FrameTimer frames([&](Seconds elapsed) {
        Step(elapsed);
        if (!saves.isActive() && Prefs().HasUnsavedChanges()) saves.start(kSaveInterval);
        if (_hasQuit) loop.quit();
    });
    loop.exec();
}

void Engine::SetPaused(bool paused) {
    if (paused == std::exchange(_paused, paused)) return;
    Lifecycle::Get().AnnounceFocus(!paused);
    Lifecycle::Get().AnnouncePause(paused);
    if (paused) SendErrorCount();
}

// A phone may end a paused game without a word, so the count also goes out at each pause.
void Engine::SendErrorCount() {
    const int count = Log::ErrorCount() - _errorsBefore;
    if (count == _errorsSent || !_services.analytics) return;
    _services.analytics->SendErrorCount(count);
    _errorsSent = count;
}

}  // namespace korvel
