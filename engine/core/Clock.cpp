#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace engine {
namespace {

uint64_t stepCount = 0;
std::optional<int64_t> calendarAtStart;

int64_t wholeSecondsPlayed() {
    return static_cast<int64_t>(stepCount / Clock::STEPS_PER_SECOND);
}

}  // namespace

uint64_t Clock::steps() {
    return stepCount;
}

double Clock::seconds() {
    return static_cast<double>(stepCount) / STEPS_PER_SECOND;
}

void Clock::advance() {
    ++stepCount;
}

int64_t Clock::calendarSeconds() {
    return calendarAtStart ? *calendarAtStart + wholeSecondsPlayed() : std::time(nullptr);
}

void Clock::setCalendar(int64_t secondsSince1970) {
    calendarAtStart = secondsSince1970 - wholeSecondsPlayed();
}

int StepPacer::stepsFor(double elapsedSeconds) {
    // A step may be taken a little early and paid back later. Without that, the jitter of a 60 Hz
    // display would give some frames no step and the next ones two.
    constexpr double ADVANCE = Clock::STEP / 8;
    _owed = std::min(_owed + elapsedSeconds, MOST_STEPS * Clock::STEP);
    const int steps = static_cast<int>(std::floor((_owed + ADVANCE) / Clock::STEP));
    _owed -= steps * Clock::STEP;
    return steps;
}

}  // namespace engine
