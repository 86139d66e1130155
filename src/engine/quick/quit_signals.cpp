/*
 * Moves the reaction to a signal out of the handler: Wake writes a byte into a pipe, and the
 * notifier calls quit from the event loop.
 */
#include "engine/quick/quit_signals.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace korvel {
namespace {

constexpr std::array kSignals{SIGINT, SIGTERM};

// A handler may do almost nothing, so it only wakes the event loop through this pipe.
std::array<int, 2> pipeEnds{-1, -1};
std::array<struct sigaction, kSignals.size()> formerActions{};

void Wake(int) {
    const char byte = 1;
    [[maybe_unused]] const auto ignored = write(pipeEnds[1], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> quit) {
    if (pipeEnds[0] >= 0) throw std::logic_error("the quit signals are taken already");
    if (pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for the quit signals");
    _notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(_notifier.get(), &QSocketNotifier::activated, [quit = std::move(quit)] {
        // Emptying the pipe keeps the notifier from firing again for the same bytes; signals that
        // arrive before this read share one quit.
        char bytes[16];
        while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        quit();
    });

    struct sigaction action{};
    action.sa_handler = Wake;
    // SA_RESETHAND restores the default action as the handler is entered, so a second signal of
    // that kind ends the process.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &formerActions[i]);
}

QuitSignals::~QuitSignals() {
    // The former actions return before the pipe closes, so Wake is no longer installed when its
    // descriptor goes.
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &formerActions[i], nullptr);
    _notifier.reset();
    for (int& end : pipeEnds) close(std::exchange(end, -1));
}

}  // namespace korvel
