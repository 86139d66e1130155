// Plays the part of the player and of time: steps a running engine, and sees and touches only what is on screen.
//
// Widgets are named by objectName; "dialog/close" narrows the search. Of several that show, the topmost is meant.
// Whatever goes wrong throws DriverError, which fails the test: a hidden, covered or disabled control, a wait that
// runs out, and any logged error, QML warning or missing string that the test did not announce.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scenes.h"

namespace korvel {

// A text as the player reads it: the isolates that set other players' text apart draw nothing.
std::string AsRead(std::string_view text);

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    using Where = std::source_location;
    enum class Pointer { Mouse, Finger };

    static constexpr Seconds kFrame = 20ms;

    virtual ~Driver();

    // Time

    void Step();
    void RunFor(Seconds time);
    void RunUntil(const std::function<bool()>& condition, Seconds limit = 60s, Where where = Where::current());
    void WaitFor(std::string_view widget, Seconds limit = 60s);
    void WaitUntilGone(std::string_view widget, Seconds limit = 60s);
    void WaitForScene(std::string_view scene, Seconds limit = 60s);

    // As when a phone sends the application to the background: the world goes on, and no frame runs.
    void Suspend(Seconds time);

    // Seeing

    bool IsShown(std::string_view widget);
    Ref<Node> Find(std::string_view widget);
    std::string TextOf(std::string_view widget);
    std::vector<std::string> ShownTexts();
    bool ShowsText(std::string_view part);
    // The names of the deferred items (engine/quick/deferred.h) in the window that are not made yet.
    std::set<std::string> UnmadeItems();

    // Shown, enabled, and somewhere not covered.
    bool CanTouch(std::string_view widget);
    bool CanTouch(Ref<Node> widget);

    void SavePicture(const std::string& pngFile);

    // Touching. Each call also runs a frame.

    void UsePointer(Pointer pointer) { _pointer = pointer; }
    void Tap(std::string_view widget);
    void Tap(Ref<Node> widget);
    bool TryTap(std::string_view widget);  // if it can be touched
    bool TryTap(Ref<Node> widget);
    void Drag(Ref<Node> widget, Vec2 toWorld);
    void Type(std::string_view input, std::string_view text);  // in place of what it holds
    void PressEnter();
    void PressBack();

    // A place in the world at which a press reaches the widget. Scrolls it into view if need be.
    Vec2 GripOf(Ref<Node> widget);
    void Press(Vec2 world);
    void Move(Vec2 world);
    void Release(Vec2 world);

    // Adds the time, the scene and the texts on screen.
    [[noreturn]] void Fail(const std::string& problem);

    // The log

    // From now on no error is a failure.
    void TolerateErrors() { _toleratesErrors = true; }
    // From now on an error that contains `part` is no failure. It is one if no such error ever comes.
    void ExpectError(std::string part);
    const std::vector<std::string>& LogLines() const { return _log; }
    void ForgetLog() { _log.clear(); }

protected:
    Driver();
    virtual Engine& GetEngine() = 0;
    // Moves whatever lies outside the client.
    virtual void AdvanceWorld(Seconds time) = 0;
    // One frame of the client.
    virtual void StepBy(Seconds time);

private:
    class AnimationClock;
    struct ExpectedError {
        std::string part;
        bool seen = false;
    };

    bool RunsInto(const std::function<bool()>& condition, Seconds limit);
    void NoteError(std::string_view message);
    void WaitOutDoubleTap(Ref<Node> widget);

    struct LastTap {
        Seconds time{-1h};
        Vec2 place;
    };
    // Wider than any double tap that the engine would recognise.
    static constexpr Seconds kDoubleTapGap = 500ms;
    static constexpr float kDoubleTapReach = 0.5f;  // world units

    std::unique_ptr<AnimationClock> _animations;
    LastTap _lastTap;
    Pointer _pointer = Pointer::Mouse;
    bool _toleratesErrors = false;
    std::vector<std::string> _log, _unexpectedErrors;
    std::vector<ExpectedError> _expectedErrors;
};

}  // namespace korvel
