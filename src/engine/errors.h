// The error boundary around every callback, job, task step and event: log, count, go on.
#pragma once

#include <string_view>

namespace korvel {

// Logs and counts the exception that is being handled.
void ReportCurrentError(std::string_view where);
int ReportedErrorCount();

// Returns whether `work` ended without an error.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        ReportCurrentError(where);
        return false;
    }
}

}  // namespace korvel
