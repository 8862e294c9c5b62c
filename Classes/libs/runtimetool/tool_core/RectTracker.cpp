/*
 * Finds which named rectangle holds a point and compares it with the one from the move before, to
 * tell what happened.
 */
#include "Classes/libs/runtimetool/tool_core/RectTracker.h"

const std::string* RectTracker::findRectAt(const TreatmentTool::Rects& rects, Vec2 point) {
    for (const auto& [name, rect] : rects) {
        if (rect.contains(point)) return &name;
    }
    return nullptr;
}

RectEvent RectTracker::moveTo(Vec2 point, const TreatmentTool::Rects& rects) {
    const std::string* hit = findRectAt(rects, point);
    // The new name is stored at once, empty when outside, so a Leave is told once and further
    // moves outside give None.
    const std::string before = std::exchange(_currentRect, hit ? *hit : "");
    if (hit)
        return {!before.empty() && before == *hit ? RectEvent::MoveIn : RectEvent::Enter, *hit};
    if (!before.empty() && rects.contains(before)) return {RectEvent::Leave, before};
    return {};
}
