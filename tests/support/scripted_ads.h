// Test ad networks whose callbacks wait until the test lets them run, and a presenter that watches or skips.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/ad_networks.h"

namespace korvel {

class ScriptedAdNetworks {
public:
    ScriptedAdNetworks()
        : networks(
              [this](std::chrono::milliseconds, std::function<void()> callback) {
                  const std::scoped_lock lock(_lock);
                  _pending.push_back(std::move(callback));
              },
              std::chrono::milliseconds(1000)) {
        networks.SetPresenter([this](platform::TestAdShow show) {
            shown.push_back(show.network + ":" + show.unitId);
            outcomes.push_back(outcome);
            lastShow = show;
            if (outcome) show.finish(*outcome);
        });
    }

    // Runs the networks' callbacks, also those that they add meanwhile; the job queue brings them to the game.
    int RunCallbacks() {
        int count = 0;
        for (;;) {
            std::function<void()> next;
            {
                const std::scoped_lock lock(_lock);
                if (_pending.empty()) return count;
                next = std::move(_pending.front());
                _pending.pop_front();
            }
            next();
            ++count;
        }
    }

    platform::TestAdNetworks networks;
    bool runsOnItsOwn = true;  // for the game driver
    // How the player ends each ad; none: the ad stays on screen.
    std::optional<platform::TestAdOutcome> outcome = platform::TestAdOutcome::Watched;
    std::vector<std::string> shown;
    std::vector<std::optional<platform::TestAdOutcome>> outcomes;  // of each show
    std::optional<platform::TestAdShow> lastShow;

private:
    std::mutex _lock;
    std::deque<std::function<void()>> _pending;
};

}  // namespace korvel
