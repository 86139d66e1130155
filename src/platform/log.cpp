#include "platform/log.h"

#include <array>
#include <cstdio>

namespace korvel::Log {
namespace {

bool switchedOn = true;
bool alwaysOn = false;
Sink listener;

}  // namespace

void Write(Level level, std::string_view message) {
    static constexpr std::array kLabels{"info", "warning", "error"};
    if (listener) {
        listener(level, message);
    } else if (IsEnabled()) {
        fmt::print(stderr, "{}: {}\n", kLabels.at(static_cast<size_t>(level)), message);
    }
}

void SetEnabled(bool enabled) {
    switchedOn = enabled;
}

void SetVerbose(bool verbose) {
    alwaysOn = verbose;
}

bool IsEnabled() {
    return switchedOn || alwaysOn;
}

void SetSink(Sink sink) {
    listener = std::move(sink);
}

}  // namespace korvel::Log
