// The log: one line for each message, on standard error unless a sink listens.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace korvel::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// The game's switch. It has no effect after SetVerbose(true).
void SetEnabled(bool enabled);
void SetVerbose(bool verbose);
bool IsEnabled();

// Hears every message, also while the log is off, in place of standard error. An empty sink restores it.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

}  // namespace korvel::Log
