#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/Listener.h"

namespace engine {

enum class Key { Back = 6, Menu = 18 };

struct KeyHandlers {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

/// The way in for the host's events. They wait here for the next step, which delivers them to the
/// running scene's listeners in reverse drawing order.
///
/// One touch at a time reaches the game: a new finger cancels the old one. A step delivers at most
/// one move, however many came. Nothing is delivered during a scene transition.
class Input {
public:
    /// Points are world points. `finger` tells fingers apart.
    static void touchDown(int64_t finger, Vec2 point);
    static void touchMove(int64_t finger, Vec2 point);
    static void touchUp(int64_t finger, Vec2 point);
    static void keyDown(Key key);
    static void keyUp(Key key);
    /// A step delivers the latest reading that came since the step before.
    static void accelerate(const Acceleration& acceleration);

    /// Ends the present touch at once, with its listeners' cancelled handlers.
    static void cancelTouch();

    /// Hears keys whatever scene runs, until it is removed or its owner is gone.
    static void addKeyListener(Ref* owner, KeyHandlers handlers);
    static void removeKeyListener(const Ref* owner);

    /// For the director: delivers what waits to the scene, or drops it when that is null.
    static void deliver(Node* scene);
    static void reset();
};

}  // namespace engine
