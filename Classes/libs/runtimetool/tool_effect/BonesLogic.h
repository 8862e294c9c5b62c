#pragma once

#include "Classes/libs/runtimetool/tool_core/ToolCallbacks.h"
#include "Classes/libs/runtimetool/tool_core/WzTool.h"
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"
#include "Classes/libs/runtimetool/tool_effect/RuntimeFactory.h"

/// Tells the scene, a `ToolDelegate`, how its tool is dragged through the tool's target rectangles.
/// The rectangle that the tool was last in is remembered from one drag to the next.
class BonesLogic : public Runtime<BonesLogic, OperateLogic>, public ToolCallbacks<WzTool> {
public:
    static inline const CreateDynamic BonesLogicgd{"BonesLogic", createRuntime};

    void setToolAndNode(Tool* tool, Node* ownerNode) override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;
    void moveToBoneRectCheck(Vec2 point);

protected:
    /// For subclasses; each runs before the scene is told.
    virtual void onToolEnterRect(const std::string& /*name*/, Vec2 /*point*/) {}
    virtual void onToolMoveInRect(const std::string& /*name*/, Vec2 /*point*/) {}
    virtual void onToolLeaveRect(const std::string& /*name*/, Vec2 /*point*/) {}

private:
    WzTool* getWzTool() const { return dynamic_cast<WzTool*>(_tool.get()); }

    RectTracker _tracker;
};
