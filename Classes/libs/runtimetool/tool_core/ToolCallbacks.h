#pragma once

#include <functional>
#include <string>

#include "Classes/libs/runtimetool/tool_core/RectTracker.h"
#include "Classes/platform_bridges/CallIfSet.h"

/// How a scene hears of a gesture with a tool of type T. Points are the tool's response point in
/// the world. A rectangle's name stays valid when the callback removes that rectangle.
template <class T>
struct ToolCallbacks {
    using PointCallback = std::function<void(T*, Vec2 point)>;
    using MoveCallback = std::function<void(T*, Vec2 previous, Vec2 current)>;
    using RectCallback = std::function<void(T*, const std::string& rect, Vec2 point)>;

    PointCallback downCallback;
    MoveCallback moveCallback;
    PointCallback upCallback;
    RectCallback enterCallback;
    RectCallback moveInCallback;
    RectCallback leaveCallback;

protected:
    void report(T* tool, const RectEvent& event, Vec2 point) const {
        switch (event.kind) {
            case RectEvent::None: break;
            case RectEvent::Enter: callIfSet(enterCallback, tool, event.name, point); break;
            case RectEvent::MoveIn: callIfSet(moveInCallback, tool, event.name, point); break;
            case RectEvent::Leave: callIfSet(leaveCallback, tool, event.name, point); break;
        }
    }
};
