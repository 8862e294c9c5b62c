#pragma once

#include <string>

#include "Classes/libs/runtimetool/tool_core/TreatmentTool.h"

struct RectEvent {
    enum Kind { None, Enter, MoveIn, Leave };

    Kind kind = None;
    std::string name;
};

/// Turns the way of a point into the entering and leaving of rectangles. Going from one straight
/// into another only enters the second, and one that was removed is never left.
class RectTracker {
public:
    /// The name of the first rectangle that holds the point, or null.
    static const std::string* findRectAt(const TreatmentTool::Rects& rects, Vec2 point);

    RectEvent moveTo(Vec2 point, const TreatmentTool::Rects& rects);
    void reset() { _currentRect.clear(); }

private:
    std::string _currentRect;
};
