// The log: one line for each message, on standard error unless a sink listens, and warnings and errors also in a file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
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

// The game's switch, which lets information through; warnings and errors always pass. It starts off, so that a
// player's terminal shows only what went wrong, and has no effect after SetVerbose(true).
void SetEnabled(bool enabled);
void SetVerbose(bool verbose);
bool IsEnabled();

// Hears every message, also while the log is off, in place of standard error. An empty sink restores it.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

// Keeps every warning and error in `path`, whatever the switch says, so that a fault in a player's window leaves a
// trace. A file that would pass `maxBytes` becomes `path`.1, replacing the one before, so that at most two are kept.
// An empty path stops it.
void KeepFile(const std::string& path, std::uintmax_t maxBytes = 1 << 20);

// The errors written since the process started.
int ErrorCount();

}  // namespace korvel::Log
