// Fuzzes the whole client with spoilt and untimely replies. An error that the error boundary catches is a refusal; a
// sanitizer's report, a frame that does not end, runaway memory or a trapped player is a finding.

#include <QGuiApplication>
#include <chrono>
#include <csignal>
#include <limits>
#include <ranges>

#include <fmt/format.h>
#include <sanitizer/common_interface_defs.h>

#include "platform/command_line.h"
#include "platform/text.h"
#include "trial.h"

using namespace korvel;
using namespace korvel::fuzz;

// The sanitizer calls this while it starts, before main, so it may use nothing that needs setting
// up first. handle_abort makes an abort end in a report too.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:hard_rss_limit_mb=2048:max_allocation_size_mb=256:malloc_context_size=12";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

namespace {

// Made ahead, since it is printed when little else can be trusted.
std::string howToRepeat;

// Prints nothing while the text is empty, as before the first trial and after the last.
void SayHowToRepeat() {
    std::fputs(howToRepeat.c_str(), stderr);
}

// Records the journeys' real traffic once, checks that it covers what was asked for, and then
// spoils it in one trial after another.
int Fuzz(const platform::CommandLine& options, std::string_view program) {
    using Clock = std::chrono::steady_clock;
    constexpr int kMost = std::numeric_limits<int>::max();
    const int first = options.Int("seed", 0, kMost).value_or(1);
    const std::chrono::seconds time(options.Int("seconds", 0, kMost).value_or(0));

    std::set<std::string> journeys;
    for (const std::string& name : platform::Split(options.Value("journeys").value_or(""), ",")) {
        // Without the option this leaves an empty set, which stands for all journeys.
        if (!name.empty()) journeys.insert(name);
    }
    Traffic traffic = Traffic::Record(journeys);
    // An unknown name records nothing: three names with two recordings stop the run. The set has
    // already merged repeated names.
    if (!journeys.empty() && traffic.lengths.size() != journeys.size()) {
        throw std::runtime_error(fmt::format("no such journey among: {}", fmt::join(journeys, ", ")));
    }
    std::set<std::string> kinds;
    // Gathered before the kinds are narrowed below, so the check sees all that was recorded.
    for (const auto& [kind, samples] : traffic.samplesByKind) kinds.insert(kind);
    // A few journeys meet only some routes.
    if (const auto missing = traffic.RoutesMissingFrom(kinds); journeys.empty() && !missing.empty()) {
        throw std::runtime_error(fmt::format("no journey meets: {}", fmt::join(missing, ", ")));
    }
    // A narrower run spends its time on a few kinds: it aims only at them, and forges and borrows only them.
    if (const auto only = options.Value("kinds")) {
        std::set<std::string> wanted;
        for (const auto part : std::views::split(*only, ',')) wanted.emplace(part.begin(), part.end());
        // An unknown kind beside a known one is passed over; the run stops only when nothing is
        // left.
        std::erase_if(traffic.samplesByKind, [&](const auto& entry) { return !wanted.contains(entry.first); });
        if (traffic.samplesByKind.empty()) throw std::runtime_error("no journey meets any of those kinds");
    }

    Spoilt spoilt;
    std::uint32_t seed = first;
    const auto end = Clock::now() + time;
    // The clock is read after a trial, so even 0 seconds give one trial, and the last may run past
    // the end.
    do {
        const auto aimedAt = options.Value("kinds");
        // Written before the trial, which may end the process, and with the seed not yet counted
        // up.
        howToRepeat = fmt::format("repeat it with: {} --seed {}{}{}\n", program, seed,
                                  journeys.empty() ? "" : fmt::format(" --journeys '{}'", fmt::join(journeys, ",")),
                                  aimedAt ? fmt::format(" --kinds '{}'", *aimedAt) : "");
        fmt::print(stderr, "--- seed {}: ", seed);
        RunTrial(seed++, traffic, spoilt);
    } while (Clock::now() < end);
    // A failure from here on belongs to no seed.
    howToRepeat.clear();

    const auto untried = traffic.RoutesMissingFrom(spoilt.kinds);
    std::set<std::string> placesUntried;
    // Both ranges must be sorted alike.
    std::ranges::set_difference(traffic.Places(), spoilt.places, std::inserter(placesUntried, placesUntried.end()));
    fmt::print(stderr, "kinds of frame in the scenes that read them, not tried: {}\n",
               placesUntried.empty() ? "none" : fmt::to_string(fmt::join(placesUntried, ", ")));
    // The seed has moved on once per trial: from 1 to 4 makes three.
    fmt::print(stderr, "{} trials spoilt {} kinds of frame in {} of their {} scenes; routes not tried: {}\n",
               seed - first, spoilt.kinds.size(), traffic.Places().size() - placesUntried.size(),
               traffic.Places().size(), untried.empty() ? "none" : fmt::to_string(fmt::join(untried, ", ")));
    return 0;
}

}  // namespace

// The try block spans the whole function, so a bad option also ends with a message and 1.
int main(int argc, char** argv) try {
    const platform::CommandLine options(
        {{"seed", "N", "the first trial's seed (1)"},
         {"seconds", "N", "go on with the next seeds for so long (0)"},
         {"journeys", "A,B", "only these journeys, by name (all)"},
         {"kinds", "A,B", "aim only at these kinds of frame, as the log names them (all)"}},
        argc, argv);
    if (options.Has("help")) {
        fmt::print("{}", options.Help(argv[0], "Fuzzes the client with spoilt and untimely replies."));
        return 0;
    }

    // Qt chooses its platform when the application is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("ALSOFT_DRIVERS", "null");
    const QGuiApplication application(argc, argv);
    // The directory's path is known only once the application exists.
    qputenv("QML_DISK_CACHE_PATH", (QCoreApplication::applicationDirPath() + "/qml-cache").toUtf8());

    __sanitizer_set_death_callback(SayHowToRepeat);
    // The abort becomes a sanitizer's report through handle_abort, and the death callback then
    // adds how to repeat it.
    std::signal(SIGPROF, [](int) {
        std::fputs("a frame does not end\n", stderr);
        std::abort();
    });
    return Fuzz(options, argv[0]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    SayHowToRepeat();
    return 1;
}
