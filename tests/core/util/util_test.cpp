/*
 * Tests the helpers for app events, delayed and queued work, retries, downloads, requests, value
 * conversion and text. Tests that need frames build their own BareEngine and move time by running
 * it, while the text tests do without one. The coroutines NoteTime, Fetch and Ask write their
 * results through references into the test's variables, so a routine has to be finished or stopped
 * before those variables go.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/util/application_events.h"
#include "core/util/enumeration.h"
#include "core/util/extension.h"
#include "core/util/image_downloader.h"
#include "core/util/job_queue.h"
#include "core/util/request_object.h"
#include "core/util/retry_system.h"
#include "core/util/text_utility.h"
#include "platform/bitmap.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using testing::ElementsAre;

TEST(ApplicationEvents, FocusIsReportedTheOtherWayRoundFromPause) {
    BareEngine engine;
    std::vector<bool> pauses, focuses;
    engine.Root()->Attach<ApplicationPauseEvent>()->Paused.Add(*engine.Root(), [&](bool on) { pauses.push_back(on); });
    // This event's member is also called Paused, but its value says whether the app has focus:
    // false on suspending, true on return.
    engine.Root()->Attach<ApplicationFocusEvent>()->Paused.Add(*engine.Root(), [&](bool on) { focuses.push_back(on); });
    engine.Suspend(1s);
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_THAT(focuses, ElementsAre(false, true));
}

TEST(Extension, StoppingADelayedRoutineWorksOnlyBeforeItHasBegun) {
    BareEngine engine;
    for (const bool stopsEarly : {true, false}) {
        bool ran = false;
        // Two waits in a row: the outer one ends after 1 second and starts the inner routine,
        // which sets ran at 2 seconds. A stop at 0.5 prevents all of it; a stop at 1.5 reaches
        // only the outer routine, and the inner one runs on.
        const auto waiting = Extension::DelayRun(Extension::RunDelay([&] { ran = true; }, 1s), 1s);
        engine.RunFor(stopsEarly ? 0.5s : 1.5s);
        waiting.Stop();
        engine.RunFor(2s);
        EXPECT_EQ(ran, !stopsEarly);
    }
}

TEST(JobQueue, RunsJobsFromAnyThreadInTheirPhaseAndSurvivesASecondCopy) {
    std::string order;
    BareEngine engine;
    // Fetched on the main thread before the other thread starts, so the queue already exists when
    // jobs arrive.
    JobQueue& queue = *JobQueue::Instance();
    const auto copy = engine.Root()->Attach<JobQueue>();
    std::thread([&] {
        queue.AddJob([&] { order += "late"; }, FramePhase::LateFrame);
        // The outer job runs inside the frame and adds another for the same phase, which still
        // gets its turn in that frame.
        queue.AddJob([&] { queue.AddJob([&] { order += "nested "; }); });
        EXPECT_TRUE(JobQueue::Post([&] { order += "fixed "; }, FramePhase::FixedStep));
    }).join();

    engine.Step();

    // One step runs everything, ordered by phase and not by time of adding: the late job was added
    // first and runs last. The second copy has removed itself by now.
    EXPECT_EQ(order, "fixed nested late");
    EXPECT_FALSE(copy);
    EXPECT_EQ(JobQueue::Instance(), &queue);
}

// What another thread posts where no queue runs is dropped, and no queue is made for it there.
TEST(JobQueue, PostDropsAJobWhileNoQueueRuns) {
    bool ran = false;
    const auto postFromAnotherThread = [&] {
        // Starts as true, so a false can only come from Post.
        bool taken = true;
        std::thread([&] { taken = JobQueue::Post([&] { ran = true; }); }).join();
        return taken;
    };
    EXPECT_FALSE(postFromAnotherThread());
    BareEngine engine;
    EXPECT_FALSE(postFromAnotherThread());
    EXPECT_FALSE(FindComponent<JobQueue>());
    // Instance makes the queue here, on the main thread, and the step then completes its removal;
    // a queue that is gone must refuse jobs just like one that never was.
    JobQueue::Instance()->node().Destroy();
    engine.Step();
    EXPECT_FALSE(postFromAnotherThread());
    // Gives a job that was wrongly kept a frame to run in.
    engine.Step();
    EXPECT_FALSE(ran);
}

Task<> NoteTime(std::vector<int>& times, Seconds start) {
    // Rounded to whole seconds, so that the length of a frame doesn't matter in the comparison.
    times.push_back(std::lround((Time::Now() - start).count()));
    co_return;
}

TEST(RetrySystem, FollowsItsScheduleUntilCancelled) {
    // The first try comes after the initial delay, and each interval is the wait before the next:
    // 0, then 0 + 1, then 1 + 2. An endless schedule repeats its last interval, so 1, 2, 4, 6
    // would go on at 8, beyond the 7 seconds run. Endless without intervals has nothing to repeat
    // and tries once.
    const std::pair<RetrySystem::Schedule, std::vector<int>> cases[] = {
        {{.intervalInMilliSeconds = {1s, 2s}}, {0, 1, 3}},
        {{.intervalInMilliSeconds = {1s, 2s}, .initialDelayInMilliSeconds = 1s, .isEndless = true}, {1, 2, 4, 6}},
        {{.isEndless = true}, {0}},
    };
    BareEngine engine;
    for (const auto& [schedule, expected] : cases) {
        std::vector<int> times;
        CancellationToken token;
        const auto retry = engine.Root()->Run(
            RetrySystem::Retry([&, start = Time::Now()] [[clang::coro_wrapper]] { return NoteTime(times, start); },
                               [] { return true; }, schedule, token));
        engine.RunFor(7s);
        CancellationTokenGenerator::CancelAndCreateNew(token);
        // A waiting retry notices the cancelled token in this frame. It must end here, because
        // times belongs to this pass of the loop.
        engine.Step();
        EXPECT_EQ(times, expected);
        EXPECT_FALSE(retry.IsRunning());
    }
}

// The base takes its members from GetAll and the name in its error message from kTypeName.
struct Flavour : Enumeration<Flavour> {
    static constexpr auto kTypeName = "Flavour";
    static std::vector<Flavour> GetAll() { return {{{1, "sweet"}}, {{2, "sour"}}}; }
};

TEST(Enumeration, FindsAMemberByValue) {
    EXPECT_EQ(Flavour::FromValue(2).ToString(), "sour");
    EXPECT_THAT([] { Flavour::FromValue(99); },
                testing::ThrowsMessage<std::invalid_argument>("'99' is not a valid value in Flavour"));
}

Task<> Fetch(ImageDownloader& downloader, std::vector<bool>& results) {
    results.push_back(!(co_await downloader.DownloadImage("http://localhost/a.png")).Empty());
}

TEST(ImageDownloader, YieldsAPictureUnlessCancelled) {
    BareEngine engine;
    engine.Fakes().http.responder = [](const auto&) {
        return platform::HttpResponse{200, platform::EncodePng({1, 1, {0, 0, 0, 255}})};
    };
    ImageDownloader downloader;
    std::vector<bool> results;
    for (const bool cancel : {true, false}) {
        engine.Root()->Run(Fetch(downloader, results));
        // The download has already begun. Cancelling completes the await with an empty picture
        // instead of leaving it waiting, and the same downloader must still work in the next pass.
        if (cancel) downloader.Cancel();
        engine.RunFor(1s);
    }
    EXPECT_THAT(results, ElementsAre(false, true));
}

struct Count {
    int count = 0;
    KORVEL_FIELDS(count)
};

// A network in memory: it ignores command names, so whatever a test raises on listeners reaches
// everyone who listens.
struct Wire : INetworkManager {
    void AddListener(const std::string&, Object& owner, std::function<void(const ResponseData&)> action) override {
        listeners.Add(owner, std::move(action));
    }
    void RemoveListener(const std::string&, const Object& owner) override { listeners.Remove(owner); }
    void SendRequest(std::string_view, realtime::DataObject parameters) override {
        // A negative count plays the part of a send that fails at once.
        if (parameters.GetInt("count") < 0) throw std::runtime_error("cannot send");
    }
    Event<const ResponseData&> listeners;
};

// The try covers the whole coroutine body. Handlers are tried in order, so JsonError stands first
// to get a word of its own instead of its message.
Task<> Ask(Wire& wire, int count, std::string& outcome) try {
    outcome = std::to_string((co_await RequestObject<Count, Count>(wire, 10s).Request({count}, "Ask")).count);
} catch (const platform::JsonError&) {
    outcome = "unreadable";
} catch (const std::exception& error) {
    outcome = error.what();
}

TEST(RequestObject, StopsListeningOnEveryExit) {
    struct Case {
        int count;
        std::string reply, outcome;
        Seconds after;
    };
    // In order: a good reply, one of the wrong type, a failed send, silence past the 10 second
    // limit, and silence cut short by a stop.
    const Case cases[] = {
        {1, R"({"count": 7})", "7", 0.1s},
        {1, R"({"count": [7]})", "unreadable", 0.1s},
        {-1, "", "cannot send", 0s},
        {1, "", "Timeout Error. No respond received for command Ask. Timeout duration was:10", 10.1s},
        {1, "", "", 1s},
    };
    BareEngine engine;
    for (const auto& [count, reply, expected, after] : cases) {
        Wire wire;
        std::string outcome;
        const auto request = engine.Root()->Run(Ask(wire, count, outcome));
        // Raised straight after Run, which works only because the routine runs up to its first
        // wait, with its listener added, before Run returns.
        if (!reply.empty()) wire.listeners({"Ask", reply});
        engine.RunFor(after);
        // Stopping throws nothing into the routine, so no handler runs and the outcome stays
        // empty.
        if (expected.empty()) request.Stop();
        EXPECT_EQ(outcome, expected);
        EXPECT_FALSE(wire.listeners.HasListeners()) << expected;
    }
}

TEST(Extension, RequestValuesKeepTheirKinds) {
    using realtime::Kind;
    // Names and values alternate; the last name has no value and is left out.
    const auto data = Extension::ConvertParamsToDataObject("text", "x", "float", 1.f, "double", 1.0, "list",
                                                           realtime::IntArray{3, 1}, "ignored");
    std::vector<Kind> kinds;
    for (const auto& entry : data) kinds.push_back(entry.value.GetKind());
    EXPECT_THAT(kinds, ElementsAre(Kind::String, Kind::Float, Kind::Double, Kind::IntArray));

    const auto room = std::make_shared<realtime::Room>(realtime::Room{.variables = data});
    EXPECT_THAT(Extension::GetRoomVariable<std::vector<int>>(room, "list"), ElementsAre(3, 1));
    EXPECT_EQ(Extension::GetRoomVariable(room, "absent", 5), 5);
    // The condition is false, so the default comes back before the kind matters; the next line
    // asks the same without a condition and throws, as text is no int.
    EXPECT_EQ(Extension::GetRoomVariable(room, "text", 5, [] { return false; }), 5);
    EXPECT_THROW(Extension::GetRoomVariable(room, "text", 5), realtime::DataError);
    EXPECT_THROW(Extension::GetRoomVariable<std::string>(room, "float"), realtime::DataError);
    // Unlike GetRoomVariable, this gives the default when the kind is wrong.
    EXPECT_EQ(Extension::GetValueOrDefault<std::string>(data, "float", "none"), "none");

    const realtime::Buddy buddy{.variables = {{"level", "12"}}};
    // A buddy's variables are text, so the number is parsed; an absent one gives 0.
    EXPECT_EQ(Extension::GetVariableValue<int>(buddy, "level"), 12);
    EXPECT_EQ(Extension::GetVariableValue<int>(buddy, "absent"), 0);
}

TEST(Extension, ParsesColoursNamesAndPersianLetters) {
    EXPECT_EQ(Extension::HexToColor("#2EC4B6"), Color::Rgb(0x2EC4B6));
    // Four digits are red, green, blue and alpha, one each: f000 is full red that is wholly
    // transparent.
    EXPECT_EQ(Extension::HexToColor("#f000"), (Color{1, 0, 0, 0}));
    for (const char* bad : {"", "2EC4B6", "#12345", "#GG0000"}) EXPECT_EQ(Extension::HexToColor(bad), Color()) << bad;
    EXPECT_EQ(Extension::ToEnum("player2", PlayerType::None), PlayerType::Player2);
    EXPECT_EQ(Extension::ToEnum("", PlayerType::None), PlayerType::None);
    // An Arabic kaf and yeh and a presentation form of the Persian kaf all become the plain
    // Persian letters.
    EXPECT_EQ(Extension::FixPersianChars("\u0643\u064A\uFB90"), "\u06A9\u06CC\u06A9");
    // Persian and Arabic digits become ASCII. A digit made into a keycap emoji turns into one star
    // together with its two marks, and so does the single character for ten.
    EXPECT_EQ(NumberCharacterConverter::ConvertToEnglishNumbers("۱٢3 ۵\uFE0F\u20E3\U0001F51F"), "123 **");
}

TEST(WordWraper, CountsCharactersNotBytes) {
    // "three four" is exactly 10 long and still fits, while adding "three" to "one two" would make
    // 13.
    EXPECT_THAT(WordWraper(10).SplitByLength("one two three four"), ElementsAre("one two", "three four"));
    // A word that is too long is cut from its end, so the short piece comes first: 3 + 5.
    EXPECT_THAT(WordWraper(5).SplitByLength("abcdefgh ij"), ElementsAre("abc", "defgh", "ij"));
    // The first piece is 9 characters but 17 bytes, so counting bytes would split it.
    EXPECT_THAT(WordWraper(9).SplitByLength("سلام دوست من"), ElementsAre("سلام دوست", "من"));
}

// Each line of another player's text comes out in one isolate, with nothing inside that could reorder it.
TEST(OthersText, IsIsolatedAndAnInvisibleNameShowsAsNoName) {
    const struct {
        std::string name, shown;
    } rows[] = {
        {"\u202E0001 reyalP", "\u20680001 reyalP\u2069"},
        {"\u202E\u202E\u202E\u202E", kNoName},
        {"\u200B\u200C\u200D\u2060\uFEFF", kNoName},
        {" \u3164\u2800\t", kNoName},
        {"", kNoName},
        {"\u2069\u2067abc", "\u2068abc\u2069"},  // cannot close the isolate early, nor leave one open
        {"\u0639\u0644\u06CC\u200C\u0631\u0636\u0627", "\u2068\u0639\u0644\u06CC\u200C\u0631\u0636\u0627\u2069"},
        {"Sara 7", "\u2068Sara 7\u2069"},
    };
    // A zero-width non-joiner is dropped as a name of its own but kept between Persian letters,
    // where it shapes the word.
    for (const auto& row : rows) EXPECT_EQ(ShownName(row.name), row.shown) << row.name;

    // Line breaks stay outside the isolates, and an embedding mark is dropped.
    EXPECT_EQ(Isolated("one\r\ntwo\u202B"), "\u2068one\u2069\r\n\u2068two\u2069");
    EXPECT_EQ(Isolated(""), "");
}

}  // namespace
}  // namespace korvel
