/*
 * Keeps a stack of clean-ups for the run; each is taken off before it is called, so one that
 * registers another has that called too.
 */
#include "engine/per_run.h"

#include <vector>

namespace korvel {
namespace {

std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}

}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void ResetPerRunState() {
    while (!CleanUps().empty()) {
        const auto cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace korvel
