/*
 * Each handler lets the base act first, so the particles are already moved, or parked on release,
 * when listeners receive the event.
 */
#include "Classes/libs/runtimetool/tool_effect/PlainLogics.h"

void Logic_7::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    send(BEGIN_EVENT);
}

void Logic_7::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    send(MOVE_EVENT);
}

void Logic_7::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    send(DONE_EVENT);
}

void Logic_7::touchClick(Vec2 point) {
    OperateLogic::touchClick(point);
    send(CLICK_EVENT);
}
