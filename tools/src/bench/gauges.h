// The benchmark's instruments, and the form of its output.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/time.h"

namespace korvel::bench {

// The same in every process of the machine.
Seconds WallTime();

// Of all this process's threads.
Seconds ProcessorTime();

// All that this process has in memory, the pages of shared libraries included.
double ResidentMegabytes();
double PeakResidentMegabytes();
// The same of another process, while it runs.
std::optional<double> PeakResidentMegabytes(int process);

Seconds Percentile(std::vector<Seconds> samples, double percent);

void Report(std::string_view name, double value, std::string_view unit);
void Report(std::string_view name, Seconds time);

}  // namespace korvel::bench
