/*
 * Logs the exception being handled and keeps a per-run count.
 */
#include "engine/errors.h"

#include <exception>

#include "engine/per_run.h"
#include "platform/log.h"

namespace korvel {
namespace {

PerRun<int> reported;

}  // namespace

void ReportCurrentError(std::string_view where) {
    ++*reported;
    try {
        // A bare throw needs an exception in flight; without one it calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Unhandled error in {}: {}", where, error.what());
    } catch (...) {
        Log::Error("Unhandled error in {}", where);
    }
}

int ReportedErrorCount() {
    return *reported;
}

}  // namespace korvel
