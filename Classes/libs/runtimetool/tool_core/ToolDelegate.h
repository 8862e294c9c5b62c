#pragma once

#include <string>

#include "Classes/Engine.h"

class WzTool;

/// A scene that hears of its tray tools. `BonesLogic` calls it, when the node that the tool manager
/// is registered under is one. Points are the tool's response point in the world.
///
/// A handler may remove rectangles, tools or the manager; `rect` stays valid.
class ToolDelegate {
public:
    virtual void onToolDown(WzTool* tool, Vec2 point) = 0;
    virtual void onToolMove(WzTool* tool, Vec2 previous, Vec2 current) = 0;
    virtual void onToolUp(WzTool* tool, Vec2 point) = 0;
    virtual void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2 point) = 0;
    virtual void onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2 point) = 0;
    virtual void onToolLeaveRect(WzTool* tool, const std::string& rect, Vec2 point) = 0;

protected:
    ~ToolDelegate() = default;
};
