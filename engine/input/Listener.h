#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something through which a node hears of events. The node owns it. It is asked while the node is
/// in the running scene, hidden or not, and goes when the node is cleaned up.
class Listener : public Ref {
public:
    /// Safe inside its own handlers, and when it is already removed.
    void remove();
    Node* getNode() const { return _node; }
    /// Whether its node is in the running scene with its listeners not paused.
    bool isListening() const;

private:
    friend class Node;
    Node* _node = nullptr;
};

/// The finger, in world points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

struct TouchHandlers {
    /// True takes the touch: the other three then follow it. Without this one nothing is taken.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Whether a touch that was taken is kept from the listeners below.
    bool swallows = true;
};

class TouchListener : public Listener {
public:
    explicit TouchListener(TouchHandlers given) : handlers(std::move(given)) {}
    const TouchHandlers handlers;
};

/// In g, along the screen's axes. Upright and at rest it is (0, -1, 0); x is negative when the left
/// side is lower.
struct Acceleration {
    double x = 0, y = -1, z = 0;
};

class AccelerationListener : public Listener {
public:
    using Handler = std::function<void(const Acceleration&)>;
    explicit AccelerationListener(Handler given) : handler(std::move(given)) {}
    const Handler handler;
};

}  // namespace engine
