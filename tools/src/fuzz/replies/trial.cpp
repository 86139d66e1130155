/*
 * Plays a recorded journey against a server that starts to misbehave at a chosen moment, then
 * checks that the player can still get to the main menu or out of the game. Trial is itself the
 * game: Tamper sees the frames on their way and may spoil or delay them, and StepBy slips in
 * forged and late ones as time moves on. Run first travels, then moves at random, then calls for
 * calm and looks for the way on, sometimes once more after a restart. The random choices derive
 * from the seed, so the order of the draws is part of what a seed means.
 */
#include "trial.h"

#include <QCoreApplication>
#include <algorithm>

#include <fmt/format.h>
#include <sys/time.h>

#include "chat_frames.h"
#include "core/scene_names.h"
#include "engine/localization.h"
#include "engine/quick/stage.h"
#include "mutator.h"
#include "support/screen.h"

namespace korvel::fuzz {
namespace {

using realtime::DataObject;

// Measured on the game's network clock, not in real time.
constexpr Seconds kPatience = 3min;
constexpr int kFramesPerPicture = 200;

// Of the processor's time, so that a busy machine finds nothing. Running out raises SIGPROF.
void LimitFrameTime() {
    // No interval is given, so the timer fires once. StepBy sets it again before each step, which
    // gives every step its own ten seconds.
    constexpr itimerval kLimit{.it_value = {.tv_sec = 10}};
    setitimer(ITIMER_PROF, &kLimit, nullptr);
}

class Trial final : public SmallGame {
public:
    Trial(std::uint32_t seed, const Traffic& traffic, Spoilt& spoilt)
        : _seed(seed), _dice(seed), _traffic(traffic), _spoilt(spoilt) {
        TolerateErrors();
        TapBoth(*this, [this](DataObject& frame) { return Tamper(frame); });
    }

    void Run() {
        fmt::print(stderr, "journey \"{}\", aiming at {} from {:.2f} s\n", _aim.journey->name, KindOf(_aim.frame),
                   _aim.time.count());
        Strings().Select(_dice.OneIn(2) ? kPersian : kEnglish);
        Travel();
        for (int moves = 0; moves < 20 && !GetEngine().HasQuit(); ++moves) MoveAtRandom();
        // Ends forging and fresh spoiling now, unless they ended earlier. A stubborn fault goes
        // on, so the player must find a way past it.
        _calmFrom = std::min(_calmFrom, Now());
        FindWayOn();

        // What was stored must not trap the next launch.
        if (!_dice.OneIn(3)) return;
        // The server answers the aimed kind properly from here, so that a trap after the restart
        // points to what was stored rather than to a fault that goes on.
        _isStubborn = false;
        Restart();
        FindWayOn();
    }

private:
    // Thrown by StepBy to leave a journey from any depth. It is no std::exception, so a handler
    // for those does not take it for a failure.
    struct TimeIsUp {};

    Seconds Now() { return Network().Now(); }
    // The client reads a frame in the step in which it was recorded.
    bool IsMischiefOn() { return Now() >= _aim.time && Now() < _calmFrom; }

    void Travel() {
        // Half the trials go on to where a stored value is used, and half stop in the thick of it.
        _journeyEnd = _dice.OneIn(2) ? _calmFrom : _traffic.lengths.at(_aim.journey) + 10s;
        try {
            _aim.journey->play(*this);
        } catch (const TimeIsUp&) {
        } catch (const std::exception& error) {
            fmt::print(stderr, "[{:.2f}] the journey ends: {:.100}\n", Now().count(), error.what());
        }
        // The steps after the journey also pass through StepBy, and would throw TimeIsUp with
        // nobody to catch it.
        _journeyEnd = Seconds::max();
    }

    // True sends the frame, changed or not; false keeps it from the client for now.
    bool Tamper(DataObject& frame) {
        const std::string kind = KindOf(frame);
        // Nothing is touched before the aimed time, so that the journey gets there as it did when
        // recorded.
        if (kind.empty() || Now() < _aim.time) return true;

        if (kind == KindOf(_aim.frame) && _isStubborn) {
            // New dice from the same seed on each call, so the draws repeat. This branch does not
            // ask whether the mischief is on, and so outlasts the calm.
            Dice sameEveryTime(_stubbornSeed);
            Spoil(frame, "spoilt", sameEveryTime);
        } else if (IsMischiefOn() && (kind == KindOf(_aim.frame) || _dice.OneIn(_spoilsOneIn))) {
            if (_dice.OneIn(10)) {
                fmt::print(stderr, "[{:.2f}] held back {}\n", Now().count(), kind);
                // Due 0 to 9.9 seconds from now. StepBy delivers the copy as it is, without
                // spoiling it.
                _heldBack.emplace(Now() + _dice.Below(100) * 0.1s, frame);
                return false;
            }
            Spoil(frame, "spoilt", _dice);
        }
        return true;
    }

    void Spoil(DataObject& frame, std::string_view what, Dice& dice) {
        // Taken before the frame is spoilt, which may change what KindOf says of it.
        const std::string kind = *_spoilt.kinds.insert(KindOf(frame)).first;
        _spoilt.places.insert(PlaceOf(kind, Scenes().ActiveName()));
        // Half the time the donor is of the same kind, where there are samples of it, so that
        // added keys are ones such a frame can have.
        const DataObject& donor =
            dice.Pick(_traffic.samplesByKind.contains(kind) && dice.OneIn(2) ? _traffic.samplesByKind.at(kind)
                                                                             : dice.Pick(_traffic.samplesByKind).second)
                .frame;
        // Qualified, because the member of the same name hides the free function.
        fmt::print(stderr, "[{:.2f}] {} {}{}\n", Now().count(), what, kind, fuzz::Spoil(frame, donor, dice));
    }

    // Sends a recorded frame at a moment when nobody asked for it, one time in three unchanged.
    void Forge() {
        DataObject frame = _traffic.Pick(_dice).frame;
        // These end the session, and with it the trial of the scene.
        if (frame.GetString("t").starts_with("log") && !_dice.OneIn(10)) return;
        if (_dice.OneIn(3)) {
            fmt::print(stderr, "[{:.2f}] forged {}\n", Now().count(), KindOf(frame));
        } else {
            Spoil(frame, "forged", _dice);
        }
        fuzz::Forge(*this, frame);
    }

    void StepBy(Seconds time) override {
        if (Now() >= _journeyEnd) throw TimeIsUp{};
        LimitFrameTime();
        if (IsMischiefOn() && _forgesOneIn > 0 && _dice.OneIn(_forgesOneIn)) Forge();
        // The map is ordered by due time, so the frames that are due stand at the front. Each is
        // sent before it is erased.
        for (; !_heldBack.empty() && _heldBack.begin()->first <= Now(); _heldBack.erase(_heldBack.begin())) {
            fuzz::Forge(*this, _heldBack.begin()->second);
        }
        SmallGame::StepBy(time);
        // Draws now and then, so that spoilt data is also put on the screen and not just stored.
        if (Now() >= _aim.time && _dice.OneIn(kFramesPerPicture)) Stage::Get().Draw();
    }

    void MoveAtRandom() {
        std::vector<QQuickItem*> areas;
        screen::ForEachShown([&](QQuickItem& item) {
            if (item.inherits("QQuickMouseArea")) areas.push_back(&item);
        });
        std::optional<Vec2> grip;
        // Three times in four, tries the mouse areas in random order until one can be gripped. The
        // area tried is swapped to the back and popped, so none is tried twice. If none will do,
        // the player presses back.
        for (const bool taps = !_dice.OneIn(4); taps && !grip && !areas.empty(); areas.pop_back()) {
            std::swap(areas[_dice.Below(areas.size())], areas.back());
            grip = screen::FindGrip(*areas.back());
        }
        if (grip) {
            Press(*grip);
            Release(*grip);
        } else {
            PressBack();
        }
        RunFor(0.4s);
    }

    // To a main menu that can be used, or out of the game by a button that says so.
    void FindWayOn() {
        const auto isFree = [this] {
            return GetEngine().HasQuit() ||
                   (Scenes().ActiveName() == SceneNames::MainMenu && (CanTouch("playOnline") || CanTouch("settings")));
        };
        Stage::Get().Draw();
        // Every pass makes another random move of at least 0.4 seconds, so the player gets some
        // 450 tries at most before the patience runs out.
        for (const Seconds start = Now(); !isFree(); MoveAtRandom()) {
            if (Now() < start + kPatience) continue;
            // The client's last words tell what it waits for.
            const auto& log = LogLines();
            // A shorter log is shown whole; counting back 200 lines from its end would pass its
            // beginning.
            for (auto line = log.size() > 200 ? log.end() - 200 : log.begin(); line != log.end(); ++line) {
                fmt::print(stderr, "  | {:.200}\n", *line);
            }
            const std::string picture =
                fmt::format("{}/trapped-{}.png", QCoreApplication::applicationDirPath().toStdString(), _seed);
            // Saved before the throw, while the game that shows the scene still exists.
            SavePicture(picture);
            throw DriverError(fmt::format("no way on from \"{}\" (in {}), showing: {:.60}", Scenes().ActiveName(),
                                          picture, fmt::join(ShownTexts(), " | ")));
        }
    }

    const std::uint32_t _seed;
    Dice _dice;
    const Traffic& _traffic;
    Spoilt& _spoilt;

    // These initializers draw in the order of declaration, and need the dice, and here the
    // traffic, to be declared above them. Moving one changes what every seed does.
    const Sample& _aim = _traffic.Pick(_dice);
    Seconds _calmFrom = _aim.time + _dice.Pick(std::array{1s, 10s, 40s});
    // 1 spoils each frame of the other kinds too, and 1000 leaves them nearly alone; the aimed
    // kind is touched either way.
    const int _spoilsOneIn = _dice.Pick(std::array{1, 4, 20, 1000});
    // Zero stands for no forging, and being listed twice it comes up in two trials of five. StepBy
    // tests for it before it rolls.
    const int _forgesOneIn = _dice.Pick(std::array{0, 0, 100, 10, 2});
    // A server with a fault makes the same mistake each time that it is asked.
    bool _isStubborn = _dice.OneIn(3);
    const std::uint32_t _stubbornSeed = _dice.Roll();

    Seconds _journeyEnd = Seconds::max();
    std::multimap<Seconds, DataObject> _heldBack;
};

}  // namespace

void RunTrial(std::uint32_t seed, const Traffic& traffic, Spoilt& spoilt) {
    Trial(seed, traffic, spoilt).Run();
}

}  // namespace korvel::fuzz
