#include "Classes/framework/Reach.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace reach {
namespace {

/// So that a point pushed out of an obstacle no longer lies on its border.
constexpr float BEYOND = 1;
/// Enough for a way out between a few obstacles that touch.
constexpr size_t ROUNDS = 4;

Vec2 clampInto(Vec2 point, const Rect& area) {
    return {std::clamp(point.x, area.minX(), area.maxX()),
            std::clamp(point.y, area.minY(), area.maxY())};
}

}  // namespace

Vec2 nearestFreePoint(Vec2 point, const Rect& area, const std::vector<Rect>& obstacles) {
    const auto isFree = [&obstacles](Vec2 each) {
        return std::ranges::none_of(obstacles,
                                    [each](const Rect& one) { return one.contains(each); });
    };
    // Each round pushes every place that is still covered out over each side of what covers it,
    // so that a point between obstacles that touch is found as well.
    std::vector<Vec2> tried{clampInto(point, area)};
    std::optional<Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t round = 0; round <= std::min(obstacles.size(), ROUNDS) && !tried.empty(); ++round) {
        std::vector<Vec2> covered;
        for (const Vec2 each : tried) {
            if (!isFree(each)) {
                covered.push_back(each);
            } else if (const float distance = each.distanceTo(point); distance < bestDistance) {
                best = each;
                bestDistance = distance;
            }
        }
        tried.clear();
        for (const Vec2 each : covered) {
            for (const Rect& one : obstacles) {
                if (!one.contains(each)) continue;
                for (const Vec2 pushed :
                     {Vec2(one.minX() - BEYOND, each.y), Vec2(one.maxX() + BEYOND, each.y),
                      Vec2(each.x, one.minY() - BEYOND), Vec2(each.x, one.maxY() + BEYOND)}) {
                    // Farther than the best already found, it can't lead nearer.
                    const Vec2 inArea = clampInto(pushed, area);
                    if (inArea.distanceTo(point) < bestDistance &&
                        std::ranges::find(tried, inArea) == tried.end()) {
                        tried.push_back(inArea);
                    }
                }
            }
        }
    }
    return best.value_or(clampInto(point, area));
}

}  // namespace reach
