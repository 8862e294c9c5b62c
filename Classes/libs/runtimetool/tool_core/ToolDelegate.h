#pragma once

#include <string>

#include "engine/core/Geometry.h"

class WzTool;

/// A scene that hears of its tray tools. `BonesLogic` calls it, when the node that the tool manager
/// is registered under is one. Points are the tool's response point in the world.
///
/// A handler may remove rectangles, tools or the manager; `rect` stays valid.
class ToolDelegate {
public:
    virtual void onToolDown(WzTool* tool, engine::Vec2 point) = 0;
    virtual void onToolMove(WzTool* tool, engine::Vec2 previous, engine::Vec2 current) = 0;
    virtual void onToolUp(WzTool* tool, engine::Vec2 point) = 0;
    virtual void onToolEnterRect(WzTool* tool, const std::string& rect, engine::Vec2 point) = 0;
    virtual void onToolMoveInRect(WzTool* tool, const std::string& rect, engine::Vec2 point) = 0;
    virtual void onToolLeaveRect(WzTool* tool, const std::string& rect, engine::Vec2 point) = 0;

protected:
    ~ToolDelegate() = default;
};
