/*
 * Turns calls such as Tap or WaitFor into frames of virtual time. Step moves the world outside the
 * client, then StepBy runs the engine, Qt's queued events, the QML animations and the stage's
 * polish. The waits and the pointer and key calls are built on Step, so they stop at an unexpected
 * error in the frame that shows it. The logger's sink and Qt's message handler both feed
 * NoteError, which only stores; StepBy throws what was stored, and the destructor reports the
 * rest.
 */
#include "support/driver.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/quick/deferred.h"
#include "engine/quick/stage.h"
#include "platform/log.h"
#include "platform/text.h"
#include "support/screen.h"

namespace korvel {

// QML's own animations, on the driver's time.
class Driver::AnimationClock final : public QAnimationDriver {
public:
    void Advance(Seconds time) {
        // Time that passes while nothing animates is not counted, so the next animation does not
        // begin partway through.
        _elapsed = isRunning() ? _elapsed + time : 0s;
        if (isRunning()) advance();
    }

private:
    // The sum stays unrounded and only the answer is rounded, so rounding errors do not pile up
    // over the frames.
    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(_elapsed).count(); }
    void start() override {
        _elapsed = 0s;
        QAnimationDriver::start();
    }

    Seconds _elapsed{};
};

Driver::Driver() : _animations(std::make_unique<AnimationClock>()) {
    _animations->install();
    // The sink keeps this pointer, so the destructor must clear it before the members go.
    Log::SetSink([this, echo = qEnvironmentVariableIsSet("KORVEL_LOG")](Log::Level level, std::string_view message) {
        if (echo) fmt::print(stderr, "[{:.2f}] {}\n", Time::Real().count(), message);
        _log.emplace_back(message);
        if (level == Log::Level::Error) NoteError(message);
    });
    // A Qt warning counts as an error here, which is how a QML warning fails a test.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Qt aborts the process after a fatal message, before the test could report it, so it is
        // printed at once.
        if (type == QtFatalMsg) fmt::print(stderr, "{}\n", message.toStdString());
        const bool harmless = type == QtDebugMsg || type == QtInfoMsg;
        Log::Write(harmless ? Log::Level::Info : Log::Level::Error, message.toStdString());
    });
}

// Reports through gtest rather than Fail, since an exception must not leave a destructor. What is
// left here was logged after the last StepBy check.
Driver::~Driver() {
    qInstallMessageHandler(nullptr);
    Log::SetSink({});
    for (const auto& error : _unexpectedErrors) ADD_FAILURE() << "logged error: " << error;
    for (const auto& [part, seen] : _expectedErrors) EXPECT_TRUE(seen) << "no error was logged with: " << part;
}

void Driver::ExpectError(std::string part) {
    _expectedErrors.push_back({std::move(part)});
}

// One message may meet several expectations: "disk full" marks both "disk" and "full" as seen.
// Expectations are marked even while errors are tolerated.
void Driver::NoteError(std::string_view message) {
    bool expected = _toleratesErrors;
    for (auto& [part, seen] : _expectedErrors) {
        if (message.find(part) != std::string_view::npos) expected = seen = true;
    }
    if (!expected) _unexpectedErrors.emplace_back(message);
}

void Driver::Fail(const std::string& problem) {
    throw DriverError(fmt::format("{}\n  at {:.2f} s in \"{}\", showing: {}", problem, Time::Real().count(),
                                  Scenes().ActiveName(), fmt::join(ShownTexts(), " | ")));
}

// Also the way to run the client alone, when the world has already moved.
void Driver::StepBy(Seconds time) {
    GetEngine().Step(time);
    QCoreApplication::sendPostedEvents();
    // Qt holds back deleteLater requests made at the current event loop level until this event
    // type is asked for by name; without this line such objects would live on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _animations->Advance(time);
    Stage::Get().Polish();
    if (!_unexpectedErrors.empty()) {
        // The exchange empties the list, so the destructor does not report the same errors again.
        Fail(fmt::format("logged error: {}", fmt::join(std::exchange(_unexpectedErrors, {}), "\n")));
    }
}

void Driver::Step() {
    // The world goes first, so that an answer that falls due in this frame is there when the
    // client runs.
    AdvanceWorld(kFrame);
    StepBy(kFrame);
}

void Driver::RunFor(Seconds time) {
    // Rounded to whole frames of 20 ms: 500 ms runs 25 frames, 45 ms runs two, and 5 ms none.
    for (auto frames = std::lround(time / kFrame); frames > 0; --frames) Step();
}

// The condition is checked before the first frame and after the last: a limit of 40 ms allows two
// frames and three checks, and a limit of zero still succeeds if the condition already holds.
bool Driver::RunsInto(const std::function<bool()>& condition, Seconds limit) {
    for (auto frames = std::lround(limit / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::RunUntil(const std::function<bool()>& condition, Seconds limit, Where where) {
    if (!RunsInto(condition, limit)) Fail(fmt::format("the wait at {}:{} ran out", where.file_name(), where.line()));
}

void Driver::WaitFor(std::string_view widget, Seconds limit) {
    if (!RunsInto([&] { return IsShown(widget); }, limit)) Fail(fmt::format("\"{}\" never showed", widget));
}

// A widget that has not shown yet counts as gone, and then no frame runs.
void Driver::WaitUntilGone(std::string_view widget, Seconds limit) {
    if (!RunsInto([&] { return !IsShown(widget); }, limit)) Fail(fmt::format("\"{}\" never went away", widget));
}

void Driver::WaitForScene(std::string_view scene, Seconds limit) {
    if (!RunsInto([&] { return Scenes().ActiveName() == scene; }, limit))
        Fail(fmt::format("\"{}\" never opened", scene));
    // Runs even if the scene was already active, so at least one frame passes before the test goes
    // on.
    Step();
}

void Driver::Suspend(Seconds time) {
    GetEngine().SetPaused(true);
    for (Seconds passed{}; passed < time; passed += kFrame) AdvanceWorld(kFrame);
    GetEngine().SetPaused(false);
    // The client gets the whole absence as a single long frame. Step would move the world a second
    // time.
    StepBy(time);
}

bool Driver::IsShown(std::string_view widget) {
    return screen::FindShown(widget) != nullptr;
}

Ref<Node> Driver::Find(std::string_view widget) {
    QQuickItem* item = screen::FindShown(widget);
    if (!item) Fail(fmt::format("\"{}\" is not shown", widget));
    return Node::Of(item);
}

// U+2068 opens an isolate and U+2069 closes it.
std::string AsRead(std::string_view text) {
    return platform::ReplaceAll(platform::ReplaceAll(text, "\u2068", ""), "\u2069", "");
}

std::string Driver::TextOf(std::string_view widget) {
    return AsRead(Find(widget)->Get<std::string>("text"));
}

std::vector<std::string> Driver::ShownTexts() {
    return screen::ShownTexts();
}

// Each text is searched by itself, so a part that runs across two widgets is not found.
bool Driver::ShowsText(std::string_view part) {
    return std::ranges::any_of(ShownTexts(), [&](const auto& text) { return text.find(part) != std::string::npos; });
}

std::set<std::string> Driver::UnmadeItems() {
    std::set<std::string> names;
    // Walks the item tree with a stack of its own, hidden items and the children of made ones
    // included.
    for (std::vector<const QQuickItem*> open{&Stage::Get().Root()}; !open.empty();) {
        const QQuickItem* item = open.back();
        open.pop_back();
        const auto* deferred = qobject_cast<const quick::Deferred*>(item);
        if (deferred && !deferred->Made()) names.insert(deferred->objectName().toStdString());
        for (const QQuickItem* child : item->childItems()) open.push_back(child);
    }
    return names;
}

bool Driver::CanTouch(std::string_view widget) {
    return CanTouch(Node::Of(screen::FindShown(widget)));
}

// Does not scroll first as GripOf does, so TryTap may pass over a widget that Tap would bring into
// view.
bool Driver::CanTouch(Ref<Node> widget) {
    return widget && screen::FindGrip(widget->Item());
}

void Driver::SavePicture(const std::string& pngFile) {
    if (!Stage::Get().Draw().save(QString::fromStdString(pngFile))) Fail("cannot write " + pngFile);
}

Vec2 Driver::GripOf(Ref<Node> widget) {
    if (!widget->IsActive()) Fail(fmt::format("\"{}\" is not shown", widget->Name()));
    if (!widget->IsInteractable()) Fail(fmt::format("\"{}\" is disabled", widget->Name()));
    // Scrolling moves the widget, so it must come before the search for a grip.
    screen::ScrollIntoView(widget->Item());
    const auto grip = screen::FindGrip(widget->Item());
    if (!grip) Fail(fmt::format("\"{}\" is covered or off the screen", widget->Name()));
    return *grip;
}

void Driver::Press(Vec2 world) {
    screen::SendPointer(screen::Action::Press, world, _pointer == Pointer::Finger);
    Step();
}

void Driver::Move(Vec2 world) {
    screen::SendPointer(screen::Action::Move, world, _pointer == Pointer::Finger);
    Step();
}

void Driver::Release(Vec2 world) {
    screen::SendPointer(screen::Action::Release, world, _pointer == Pointer::Finger);
    Step();
}

void Driver::Tap(std::string_view widget) {
    Tap(Find(widget));
}

void Driver::Tap(Ref<Node> widget) {
    // The wait may run frames in which the widget moves, so the grip is taken after it.
    WaitOutDoubleTap(widget);
    const Vec2 grip = GripOf(widget);
    // Within one frame, so that a control that is still sliding in is hit all the same.
    screen::SendPointer(screen::Action::Press, grip, _pointer == Pointer::Finger);
    Release(grip);
    _lastTap = {Time::Real(), grip};
}

// A player's taps on one place are further apart than a double tap, whose second tap the engine drops.
void Driver::WaitOutDoubleTap(Ref<Node> widget) {
    const auto isNearLast = [&](Vec2 grip) {
        const Vec2 apart = grip - _lastTap.place;
        return std::hypot(apart.x, apart.y) < kDoubleTapReach;
    };
    // A tap before a restart came earlier on another clock, which started again from nought.
    const Seconds since = Time::Real() - _lastTap.time;
    // A tap 120 ms after the last one on the same place waits 380 ms, or 19 frames. GripOf is
    // asked last because it scrolls and can fail.
    if (since >= 0s && since < kDoubleTapGap && isNearLast(GripOf(widget))) RunFor(kDoubleTapGap - since);
}

bool Driver::TryTap(std::string_view widget) {
    if (!CanTouch(widget)) return false;
    // It may go while the player waits.
    WaitOutDoubleTap(Node::Of(screen::FindShown(widget)));
    // The name is looked up afresh, since another item may bear it after the wait.
    if (!CanTouch(widget)) return false;
    Tap(widget);
    return true;
}

bool Driver::TryTap(Ref<Node> widget) {
    if (!CanTouch(widget)) return false;
    WaitOutDoubleTap(widget);
    if (!CanTouch(widget)) return false;
    Tap(widget);
    return true;
}

void Driver::Drag(Ref<Node> widget, Vec2 toWorld) {
    constexpr int kMoves = 5;
    const Vec2 grip = GripOf(widget);
    Press(grip);
    // Goes a fifth of the way in each frame and ends exactly on the target; with the press and the
    // release a drag takes seven frames. Without the cast the integer division would give 0 until
    // the last move.
    for (int move = 1; move <= kMoves; ++move) Move(Lerp(grip, toWorld, static_cast<float>(move) / kMoves));
    Release(toWorld);
}

void Driver::Type(std::string_view input, std::string_view text) {
    Tap(input);
    screen::SendKey(Qt::Key_A, {}, Qt::ControlModifier);
    screen::SendKey(Qt::Key_Backspace);
    // Goes by whole code points, so that an emoji, which is two units in a QString, arrives as one
    // key. Empty text just clears the input.
    for (const char32_t letter : QString::fromUtf8(text).toUcs4()) {
        screen::SendKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
    }
    Step();
}

void Driver::PressEnter() {
    screen::SendKey(Qt::Key_Return);
    Step();
}

void Driver::PressBack() {
    screen::SendKey(Qt::Key_Escape);
    Step();
}

}  // namespace korvel
