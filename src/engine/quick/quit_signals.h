// Turns Ctrl-C and the system's request to end into the game's own quit, so that they save what a quit saves.
#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace korvel {

// One at a time. A second signal of the same kind ends the process at once, for a game that no longer steps.
class QuitSignals final {
public:
    explicit QuitSignals(std::function<void()> quit);
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    std::unique_ptr<QSocketNotifier> _notifier;
};

}  // namespace korvel
