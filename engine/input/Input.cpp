/*
 * Queues the host's touches and keys, keeps the latest acceleration, and hands them on when
 * deliver is called. The touch functions already thin the queue while filling it. Touches then go
 * through the one Gesture, which remembers the listeners that took the touch and tells just these
 * of its later phases. Keys go to a list that doesn't depend on the scene.
 */
#include "engine/input/Input.h"

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Observers.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Event {
    enum Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp } kind;
    int64_t finger = 0;
    Vec2 point;
    Key key = Key::Back;
};

/// The one touch that the game sees, and the listeners that took it.
class Gesture {
public:
    void begin(Node& scene, int64_t finger, Vec2 point) {
        // The old touch must end first, while _touch still holds its last point for the cancelled
        // handlers.
        finish(&TouchHandlers::cancelled);
        _finger = finger;
        _touch = {point, point, point};
        for (const auto& listener : scene.collectListeners<TouchListener>()) {
            // Asked at each listener's turn, since a handler called earlier in this loop may have
            // removed or paused it.
            if (!listener->isListening() || !listener->handlers.began) continue;
            if (!listener->handlers.began(_touch)) continue;
            _takers.emplace_back(listener.get());
            if (listener->handlers.swallows) break;
        }
    }

    void move(Vec2 point) {
        if (point == _touch.location) return;
        _touch.previous = std::exchange(_touch.location, point);
        // Goes through a copy, because a handler may cancel the touch and so empty _takers during
        // the loop.
        tell(std::vector(_takers), &TouchHandlers::moved);
    }

    void end(Vec2 point) {
        _touch.previous = std::exchange(_touch.location, point);
        finish(&TouchHandlers::ended);
    }

    void cancel() { finish(&TouchHandlers::cancelled); }
    bool follows(int64_t finger) const { return _finger == finger; }

private:
    using Takers = std::vector<Weak<TouchListener>>;
    using Phase = std::function<void(const Touch&)> TouchHandlers::*;

    // Forgets the finger and the takers before telling them. A handler that calls cancelTouch then
    // finds no takers, and nobody hears the end twice.
    void finish(Phase phase) {
        _finger.reset();
        tell(std::exchange(_takers, {}), phase);
    }

    void tell(const Takers& takers, Phase phase) const {
        for (const auto& taker : takers) {
            // The owning handle keeps the listener and its running handler alive until the call
            // returns. A listener that is gone reads as null and is skipped.
            const Ptr<TouchListener> listener = taker.get();
            if (listener && listener->isListening() && listener->handlers.*phase) {
                (listener->handlers.*phase)(_touch);
            }
        }
    }

    // Empty between touches, when follows matches no finger.
    std::optional<int64_t> _finger;
    Touch _touch;
    Takers _takers;
};

struct State {
    std::deque<Event> events;
    // Stays set after the finger lifts; the next touchDown replaces it.
    std::optional<int64_t> newestFinger;
    std::optional<Acceleration> acceleration;
    Gesture gesture;
    Observers<KeyHandlers> keyListeners;
};

State& state() {
    static auto* instance = new State;
    return *instance;
}

void deliverKey(Key key, std::function<void(Key)> KeyHandlers::*phase) {
    state().keyListeners.forEach([=](const KeyHandlers& handlers) {
        if (handlers.*phase) (handlers.*phase)(key);
    });
}

void deliverEvent(Node& scene, const Event& event) {
    Gesture& gesture = state().gesture;
    switch (event.kind) {
        case Event::TouchDown: gesture.begin(scene, event.finger, event.point); break;
        case Event::TouchMove:
            // The touch may have been cancelled after this event was queued.
            if (gesture.follows(event.finger)) gesture.move(event.point);
            break;
        case Event::TouchUp:
            if (gesture.follows(event.finger)) gesture.end(event.point);
            break;
        case Event::KeyDown: deliverKey(event.key, &KeyHandlers::pressed); break;
        case Event::KeyUp: deliverKey(event.key, &KeyHandlers::released); break;
    }
}

}  // namespace

void Input::touchDown(int64_t finger, Vec2 point) {
    state().newestFinger = finger;
    state().events.push_back({Event::TouchDown, finger, point});
}

void Input::touchMove(int64_t finger, Vec2 point) {
    if (state().newestFinger != finger) return;
    auto& events = state().events;
    // Merges directly successive moves only, so a move keeps its place among presses and lifts.
    // Both are of the same finger, since a new finger would have put its TouchDown between them.
    if (!events.empty() && events.back().kind == Event::TouchMove) events.pop_back();
    events.push_back({Event::TouchMove, finger, point});
}

void Input::touchUp(int64_t finger, Vec2 point) {
    if (state().newestFinger == finger) state().events.push_back({Event::TouchUp, finger, point});
}

void Input::keyDown(Key key) {
    state().events.push_back({.kind = Event::KeyDown, .key = key});
}

void Input::keyUp(Key key) {
    state().events.push_back({.kind = Event::KeyUp, .key = key});
}

void Input::accelerate(const Acceleration& acceleration) {
    state().acceleration = acceleration;
}

void Input::cancelTouch() {
    state().gesture.cancel();
}

void Input::addKeyListener(Ref* owner, KeyHandlers handlers) {
    state().keyListeners.add(owner, std::move(handlers));
}

void Input::removeKeyListener(const Ref* owner) {
    state().keyListeners.remove(owner);
}

void Input::deliver(Node* scene) {
    // Any handler may ask for a change of scene, and so end the delivery.
    const auto isOpen = [scene] { return scene && !Director::get().isInTransition(); };
    auto& events = state().events;
    bool moved = false;
    while (!events.empty()) {
        // Copied and popped before delivery, because a handler may call reset and clear the queue.
        const Event event = events.front();
        // A second move ends the step's delivery and stays in front. From move, up, down, move,
        // the first three are delivered and the last waits. Without an open scene there is no such
        // stop, and the queue is emptied unheard.
        if (event.kind == Event::TouchMove && isOpen() && std::exchange(moved, true)) break;
        events.pop_front();
        if (isOpen()) deliverEvent(*scene, event);
    }

    // Taken even when nobody can hear it, so that a stale reading doesn't reach a later scene.
    const auto acceleration = std::exchange(state().acceleration, std::nullopt);
    if (!acceleration || !isOpen()) return;
    for (const auto& listener : scene->collectListeners<AccelerationListener>()) {
        if (listener->isListening()) listener->handler(*acceleration);
    }
}

void Input::reset() {
    // Comes before the clearing, so that whatever a cancelled handler queues is dropped too. Key
    // listeners stay.
    cancelTouch();
    state().events.clear();
    state().acceleration.reset();
}

}  // namespace engine
