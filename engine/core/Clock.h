#pragma once

#include <cstdint>

namespace engine {

/// The game's time. It moves only when the director steps, so a run can be repeated exactly.
class Clock {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr double STEP = 1.0 / STEPS_PER_SECOND;

    static uint64_t steps();
    /// Seconds of play since the start.
    static double seconds();
    static void advance();

    /// Seconds since 1970: the system's, unless `setCalendar` was called.
    static int64_t calendarSeconds();
    /// From now on the calendar runs with the steps, from this moment.
    static void setCalendar(int64_t secondsSince1970);
};

/// Turns the time between displayed frames, whatever their rate, into whole steps.
class StepPacer {
public:
    /// After a stall the game catches up this much at most, and lets the rest go.
    static constexpr int MOST_STEPS = 5;

    int stepsFor(double elapsedSeconds);
    double secondsUntilNextStep() const { return Clock::STEP - _owed; }

private:
    double _owed = 0;
};

}  // namespace engine
