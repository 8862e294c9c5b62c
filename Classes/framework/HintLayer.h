#pragma once

#include <string>

#include "Classes/Engine.h"
#include "engine/render/Sprite.h"

/// Holds the bouncing arrows that show a child where to go.
class HintLayer : public Layer {
public:
    /// Where the arrow points. At the given point lies the tip of `Left` and `Right`, the tail of
    /// the slanting ones, and the middle of the left side of `Up` and `Down`.
    enum class Direction { Up = 1, Down = 2, Left = 3, Right = 4, DownLeft = 7, UpLeft = 8 };

    static HintLayer* create() { return makeRef<HintLayer>(); }

    /// Null without the arrow's frame.
    Sprite* pointAt(Vec2 point, Direction direction, const std::string& name);
    /// From straight above, with the arrow's head on the point.
    Sprite* pointDownAt(Vec2 point, const std::string& name = "");
    /// From the side that is nearer to the edge of the screen.
    Sprite* pointAt(const Rect& target, const std::string& name);
};
