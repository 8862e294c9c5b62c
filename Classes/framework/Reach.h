#pragma once

#include <vector>

#include "Classes/Engine.h"

namespace reach {

/// The point nearest to `point` that lies in `area` and outside every one of `obstacles`. When
/// the obstacles cover every place that it tries, the point as near as `area` allows.
Vec2 nearestFreePoint(Vec2 point, const Rect& area, const std::vector<Rect>& obstacles);

}  // namespace reach
