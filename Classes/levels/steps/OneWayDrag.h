#pragma once

#include <functional>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/libs/qob_extends/WzTouchableSprite.h"

namespace steps {

using namespaceWz::WzTouchableSprite;

inline constexpr Vec2 DOWNWARD{0, -1};
inline constexpr Vec2 LEFTWARD{-1, 0};
inline constexpr Vec2 RIGHTWARD{1, 0};

/// A scene's member that lets a picture be dragged along a fixed way, in any number of goes. Moves
/// back or across change nothing.
class OneWayDrag {
public:
    struct Course {
        /// One of the three above.
        Vec2 way;
        /// How far the handle climbs for each point that it goes.
        float slope = 0;
        float length = 0;
        std::function<void()> onGrab = {};
        /// With the part of the length that lies behind, and the handle's last move.
        std::function<void(float progress, Vec2 move)> onMove = {};
        /// It may start the next course.
        std::function<void()> onDone = {};
    };

    /// A finger that holds this handle already goes on with the new course.
    void start(WzTouchableSprite* handle, Course course);

private:
    bool grab(const Touch& touch) const;
    void follow(const Touch& touch);

    Weak<WzTouchableSprite> _handle;
    Course _course;
    float _dragged = 0;
};

struct Cut {
    /// In place, and in the tools layer.
    WzTouchableSprite* knife = nullptr;
    /// It hangs from the end where the way begins.
    Node* incision = nullptr;
    Vec2 way;
    float slope = 0;
    float length = 0;
    std::function<void()> onGrab = {};
    std::function<void()> onDone = {};
};
/// The incision grows from nothing as the knife is dragged, at the knife's pace. Near the end of
/// the length it is drawn whole, the knife goes, and the step is finished.
void cut(CustomLevelLayer& scene, WzTool* tool, OneWayDrag& drag, const Cut& cut);

struct Gauze {
    /// In the tools layer. It is put on the edge of the strip where the way begins.
    WzTouchableSprite* roll = nullptr;
    /// At its place in the world, and without a parent.
    Sprite* strip = nullptr;
    /// At least as large as the strip.
    Size window;
    Vec2 way;
    std::function<void()> onDone = {};
};
/// The roll uncovers the strip as it is dragged; at the end the arrows go. Answers the layer that
/// holds the strip, for the scene to add.
Node* unroll(CustomLevelLayer& scene, OneWayDrag& drag, const Gauze& gauze);

}  // namespace steps
