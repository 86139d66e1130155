/*
 * Keeps the shortest rest asked for since the last Take, and grants none while an interruption
 * lasts.
 */
#include "engine/rest.h"

#include <algorithm>
#include <utility>

#include "engine/per_run.h"

namespace korvel::Rest {
namespace {

struct Limits {
    Seconds allowed = kLongest, busyUntil{};
};

PerRun<Limits> limits;

}  // namespace

void NoLongerThan(Seconds time) {
    // Requests only shorten: after 50 ms, 120 ms leaves 50 ms, and a negative time gives zero.
    limits->allowed = std::clamp(time, Seconds(), limits->allowed);
}

void Interrupt() {
    limits->busyUntil = Time::Real() + 2 * Time::kFixedStep;
}

Seconds Take() {
    const Seconds allowed = std::exchange(limits->allowed, kLongest);
    return Time::Real() < limits->busyUntil ? 0s : allowed;
}

}  // namespace korvel::Rest
