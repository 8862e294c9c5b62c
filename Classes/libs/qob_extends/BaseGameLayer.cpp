/*
 * Gives game layers a pause and an optional clock. `pauseGame` and `resumeGame` guard against
 * repeats and leave the work to `freeze`, which switches the clock, the timers and the listeners
 * together with `_paused`.
 */
#include "Classes/libs/qob_extends/BaseGameLayer.h"

namespace namespaceWz {
namespace {

constexpr char CLOCK_TIMER[] = "BaseGameLayer::timeUpdate";
constexpr float CLOCK_INTERVAL = 1;

}  // namespace

bool BaseGameLayer::initWithUI(const std::string& path, bool timeUpdateEnabled) {
    if (!(path.empty() ? WzWidgetLayer::init() : WzWidgetLayer::initWithFile(path))) return false;
    _timeUpdateEnabled = timeUpdateEnabled;
    if (timeUpdateEnabled) setTimeUpdateEnable(true);
    return true;
}

void BaseGameLayer::onEnter() {
    WzWidgetLayer::onEnter();
    // Entering has resumed the timers and listeners.
    if (std::exchange(_paused, false)) pauseGame();
}

bool BaseGameLayer::pauseGame() {
    if (_paused) return false;
    freeze(true);
    return true;
}

bool BaseGameLayer::resumeGame() {
    if (!_paused) return false;
    freeze(false);
    return true;
}

void BaseGameLayer::freeze(bool frozen) {
    _paused = frozen;
    if (_timeUpdateEnabled) setTimeUpdateEnable(!frozen);
    setTimersPaused(frozen);
    setListenersPaused(frozen);
}

void BaseGameLayer::timeUpdate(float seconds) {
    logDebug("BaseGameLayer::timeUpdate ··· %f", seconds);
}

// This doesn't change `_timeUpdateEnabled`, so a clock stopped here starts again on resuming if
// that flag is set.
void BaseGameLayer::setTimeUpdateEnable(bool enable) {
    if (!enable) return unschedule(CLOCK_TIMER);
    schedule(CLOCK_TIMER, CLOCK_INTERVAL, [this](float seconds) { timeUpdate(seconds); });
}

}  // namespace namespaceWz
