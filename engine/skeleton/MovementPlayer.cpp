/*
 * Plays a skeleton's movements: each `advance` moves the frame on by the speed, calls the handlers
 * for what it passes, and poses the rig. Any handler may jump, pause, start another movement or
 * take the armature out of the scene. So after each call `goesOnSince` decides whether the step
 * may continue, and a false answer is passed up until `advance` returns. `_nextEvent` is the first
 * event not yet passed, and `goToFrame` sets it anew on every jump.
 */
#include "engine/skeleton/MovementPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

constexpr float MOST_SPEED = 1000;

/// Speeds such as 0.7 add up to a hair less than a whole frame.
double snapped(double frame) {
    constexpr double HAIR = 1e-4;
    const double whole = std::round(frame);
    return std::abs(frame - whole) < HAIR ? whole : frame;
}

}  // namespace

void MovementPlayer::play(const std::string& movement, Loop loop) {
    const auto& movements = _armature._data->movements;
    const auto found = std::ranges::find(movements, movement, &Movement::name);
    if (found != movements.end()) return play(static_cast<int>(found - movements.begin()), loop);
    logError("skeleton \"%s\" has no movement \"%s\"", _armature.getSkeletonName().c_str(),
             movement.c_str());
}

void MovementPlayer::play(int index, Loop loop) {
    const auto& movements = _armature._data->movements;
    if (index < 0 || index >= std::ssize(movements)) {
        logError("skeleton \"%s\" has no movement %d", _armature.getSkeletonName().c_str(), index);
        return;
    }
    // This points into the armature's data and holds only until other data is adopted, which calls
    // `forget` first.
    _movement = &movements[index];
    _loops = loop == Loop::AsAuthored ? _movement->loops : loop == Loop::Forever;
    _state = State::Playing;
    // The start is announced by the next `advance`, not here, so a handler that is set just after
    // `play` still hears of it.
    _started = false;
    _armature.takeBounds(_movement->bounds);
    goToFrame(0);
}

void MovementPlayer::pause() {
    if (isPlaying()) _state = State::Paused;
}

void MovementPlayer::resume() {
    if (isPaused()) _state = State::Playing;
}

void MovementPlayer::goToFrame(int frame) {
    if (!_movement) return;
    // Counted even when the target is the present frame, so that a step in progress notices a
    // handler that restarts the same movement.
    ++_jumps;
    const float target = std::clamp(static_cast<float>(frame), 0.f, _movement->frames);
    const auto& events = _movement->events;
    // Events on the target frame itself are still to come: with events at 0, 5 and 9, a jump to 5
    // makes the one at 5 the next.
    _nextEvent =
        std::ranges::lower_bound(events, target, {}, &Movement::Event::frame) - events.begin();
    showFrame(target);
}

void MovementPlayer::setSpeed(float speed) {
    _speed = std::clamp(speed, 0.f, MOST_SPEED);
}

int MovementPlayer::getCurrentFrame() const {
    return static_cast<int>(_frame);
}

const std::string& MovementPlayer::getCurrentMovement() const {
    static const std::string none;
    return _movement ? _movement->name : none;
}

void MovementPlayer::setCompleteHandler(std::function<void()> handler) {
    // This takes the place of the movement handler, so only the one set last is called.
    _movementHandler = [handler = std::move(handler)](Armature*, MovementEvent event,
                                                      const std::string&) {
        if (event == MovementEvent::Complete && handler) handler();
    };
}

void MovementPlayer::forget() {
    _movement = nullptr;
    _state = State::Stopped;
    _frame = 0;
}

void MovementPlayer::advance() {
    if (!isPlaying()) return;
    // The flag is set before the handler runs, so the start is announced once per `play`, even if
    // the handler pauses.
    if (!std::exchange(_started, true) && !announce(MovementEvent::Start)) return;
    // At speed 0.7 the tenth step comes to just under 7; snapped, it passes an event at frame 7
    // now and not one step later.
    double target = snapped(_frame + _speed);
    // One step may span several rounds. With 10 frames, frame 9 and speed 12, the target 21
    // becomes 11 and then 1, and each round passes its remaining events before it ends. A movement
    // that does not loop leaves at its first end.
    while (target >= _movement->frames) {
        if (!passEventsUpTo(_movement->frames) || !finishRound()) return;
        target -= _movement->frames;
    }
    if (passEventsUpTo(target)) showFrame(target);
}

/// Like the two below, this answers whether the step may go on after what the handlers did.
bool MovementPlayer::passEventsUpTo(double frame) {
    while (_nextEvent < _movement->events.size() && _movement->events[_nextEvent].frame <= frame) {
        // The index moves on before the handler runs, since the handler may jump and set it; a
        // later increment would skip an event.
        const Movement::Event& event = _movement->events[_nextEvent++];
        // The handler finds the skeleton posed at the event's own frame, not at the end of the
        // step.
        showFrame(event.frame);
        const unsigned jumps = _jumps;
        // A copy, as the handler may replace itself.
        if (const FrameHandler handler = _frameHandler) handler(event.name);
        if (!goesOnSince(jumps)) return false;
    }
    return true;
}

bool MovementPlayer::finishRound() {
    if (_loops) {
        // Rewinding first makes the next round's events due again. `announce` reads the jump count
        // afterwards, so this jump does not end the step.
        goToFrame(0);
        return announce(MovementEvent::LoopComplete);
    }
    showFrame(_movement->frames);
    // Stopping comes before the announcement, so that a handler can play the next movement without
    // having it stopped again.
    stop();
    return announce(MovementEvent::Complete);
}

bool MovementPlayer::announce(MovementEvent event) {
    const unsigned jumps = _jumps;
    if (const MovementHandler handler = _movementHandler)
        handler(&_armature, event, _movement->name);
    return goesOnSince(jumps);
}

bool MovementPlayer::goesOnSince(unsigned jumps) const {
    // An unchanged count also means that `_movement` is still the one the step began with, as
    // `play` always jumps.
    return jumps == _jumps && isPlaying() && _armature.isRunning();
}

void MovementPlayer::showFrame(double frame) {
    _frame = frame;
    _armature._rig->pose(_movement, static_cast<float>(frame));
}

}  // namespace engine
