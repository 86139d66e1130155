/*
 * Measures time and memory and prints each figure on a line of its own. Memory is read from
 * Linux's status files under /proc: a field missing for this process throws, while for another
 * process, which may have ended, the result is empty.
 */
#include "bench/gauges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace korvel::bench {
namespace {

std::optional<double> StatusMegabytes(const std::string& status, std::string_view field) {
    std::ifstream lines(status);
    for (std::string line; std::getline(lines, line);) {
        // The system gives kilobytes; stod skips the blanks and stops at the unit, so "VmRSS: 2048
        // kB" yields 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return std::nullopt;
}

double OwnStatusMegabytes(std::string_view field) {
    if (const auto megabytes = StatusMegabytes("/proc/self/status", field)) return *megabytes;
    throw std::runtime_error(fmt::format("the system does not tell {}", field));
}

}  // namespace

Seconds WallTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Seconds ProcessorTime() {
    return Seconds(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

double ResidentMegabytes() {
    return OwnStatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return OwnStatusMegabytes("VmHWM:");
}

std::optional<double> PeakResidentMegabytes(int process) {
    return StatusMegabytes(fmt::format("/proc/{}/status", process), "VmHWM:");
}

Seconds Percentile(std::vector<Seconds> samples, double percent) {
    std::ranges::sort(samples);
    // Takes the nearest rank: of 10 samples, 95 percent gives ceil(9.5) - 1 = 9, the largest. No
    // samples or zero percent makes at() throw.
    return samples.at(static_cast<std::size_t>(std::ceil(samples.size() * percent / 100)) - 1);
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:g} {}\n", name, std::round(value * 100) / 100, unit);
    // Flushed so that each figure comes out at once, even into a pipe.
    std::fflush(stdout);
}

void Report(std::string_view name, Seconds time) {
    Report(name, time / 1ms, "ms");
}

}  // namespace korvel::bench
