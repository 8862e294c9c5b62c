#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace playtest {

/// What must hold after every step, whatever the player does.
class Watchdog {
public:
    /// Throws a `Failure`.
    void check();

private:
    void checkLoops();
    void checkStack();

    /// The scene in which each looping sound began.
    std::map<std::string, engine::Weak<engine::Node>> _loops;
    engine::Weak<engine::Node> _checkedScene;
};

}  // namespace playtest
