/*
 * Turns the drag of a tool into events about its target rectangles and passes them to the scene.
 * `setToolAndNode` fills the callbacks with forwarders to the owner node. From then on each touch
 * runs the base class's step first and the callback second, and a move is also checked against the
 * rectangles by the tracker. A tool that is not a `WzTool` gets the base class's steps alone.
 */
#include "Classes/libs/runtimetool/tool_effect/BonesLogic.h"

#include "Classes/libs/runtimetool/tool_core/ToolDelegate.h"

namespace {

/// Calls the handler for as long as the scene lives, if it is a delegate.
template <class... Parameters>
auto forwardTo(Weak<Node> scene, void (ToolDelegate::*handler)(Parameters...)) {
    return [scene, handler](Parameters... arguments) {
        // Cast anew on each call; a scene that is gone gives null, just like one that is no
        // delegate.
        if (auto* delegate = dynamic_cast<ToolDelegate*>(scene.get())) {
            (delegate->*handler)(arguments...);
        }
    };
}

}  // namespace

void BonesLogic::setToolAndNode(Tool* tool, Node* ownerNode) {
    OperateLogic::setToolAndNode(tool, ownerNode);
    // Replaces whatever the callbacks held, so a handler of one's own must be set after this call.
    downCallback = forwardTo(ownerNode, &ToolDelegate::onToolDown);
    moveCallback = forwardTo(ownerNode, &ToolDelegate::onToolMove);
    upCallback = forwardTo(ownerNode, &ToolDelegate::onToolUp);
    enterCallback = forwardTo(ownerNode, &ToolDelegate::onToolEnterRect);
    moveInCallback = forwardTo(ownerNode, &ToolDelegate::onToolMoveInRect);
    leaveCallback = forwardTo(ownerNode, &ToolDelegate::onToolLeaveRect);
}

void BonesLogic::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (WzTool* tool = getWzTool()) callIfSet(downCallback, tool, point);
}

void BonesLogic::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (WzTool* tool = getWzTool()) callIfSet(moveCallback, tool, previous, current);
    // Comes last, so the scene hears of the move itself before it hears of entering or leaving a
    // rectangle by that move.
    moveToBoneRectCheck(current);
}

void BonesLogic::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    // No rectangle is checked here: lifting the finger inside one is not reported as leaving it.
    if (WzTool* tool = getWzTool()) callIfSet(upCallback, tool, point);
}

void BonesLogic::moveToBoneRectCheck(Vec2 point) {
    WzTool* tool = getWzTool();
    if (!tool) return;
    const RectEvent event = _tracker.moveTo(point, tool->getRects());
    if (event.kind == RectEvent::Enter) onToolEnterRect(event.name, point);
    else if (event.kind == RectEvent::MoveIn) onToolMoveInRect(event.name, point);
    else if (event.kind == RectEvent::Leave) onToolLeaveRect(event.name, point);
    report(tool, event, point);
}
