// The frame loop, and the owner of everything that one run of the client makes. There is one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/event.h"
#include "engine/ref.h"
#include "engine/time.h"

namespace korvel {

class Stage;

struct Display {
    std::string title;
    int width = 0, height = 0;  // in pixels; 0 fits the screen
    bool offScreen = false;
    std::string icon = "logo/icon";
};

struct EngineSetup {
    platform::Services services;
    Display display;
    std::uint32_t seed = 1;
    std::chrono::milliseconds unixTime{};
};

class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();

    // One frame: the fixed steps that are due, the frame with its tweens and tasks, then the late frame.
    void Step(Seconds elapsed);

    // Shows the window and steps on real time until the application quits: through Quit, which a close of the window,
    // Ctrl-C and SIGTERM call too.
    void RunInWindow();

    // A notice only. Frames go on, so that a match is not lost behind another window.
    void SetPaused(bool paused);

    bool HasQuit() const { return _hasQuit; }

private:
    friend platform::Services& Platform();
    friend bool BackKeyPressed();
    friend void TakeBackKey(Object& owner, std::function<void()> taken);
    friend void Quit();

    void SendErrorCount();

    platform::Services _services;
    std::unique_ptr<Stage> _stage;
    Object _scope;
    Event<> _backKeyTaker;
    Seconds _nextFixedStep{};
    int _errorsBefore = 0, _errorsSent = 0;  // of the log's count
    bool _paused = false, _hasQuit = false, _backKeyWaiting = false, _backKeyPressed = false;
};

}  // namespace korvel
