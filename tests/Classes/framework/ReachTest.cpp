/*
 * Checks that `reach::nearestFreePoint` gives the closest point of an area that no rectangle
 * covers.
 */
#include "Classes/framework/Reach.h"

#include <gmock/gmock.h>

namespace {

constexpr Rect AREA{60, 60, 520, 840};
/// As the HUD lies: two bars along the top, and a button under the right one, which it touches.
const std::vector<Rect> HUD{{0, 860, 300, 100}, {520, 850, 120, 110}, {520, 750, 120, 100}};

}  // namespace

TEST(Reach, FindsTheNearestPointInTheAreaThatNothingCovers) {
    // A point that is pushed out lands one unit beyond the edge. From (297, 864) the way right to
    // 301 is 4 and the way down to 859 is 5, so it goes right.
    const struct {
        const char* what;
        Vec2 point;
        Vec2 nearest;
    } cases[] = {
        {"a free point stays", {320, 480}, {320, 480}},
        {"beyond an edge, it comes in", {-20, 480}, {60, 480}},
        {"in a corner, it comes in both ways", {640, 0}, {580, 60}},
        {"under a bar, it goes below it", {150, 900}, {150, 859}},
        {"under the bar's lower corner, it goes aside", {297, 864}, {301, 864}},
        {"between two that touch, it goes beside both", {560, 852}, {519, 852}},
        {"in the lower one, it goes out of the nearer side", {530, 790}, {519, 790}},
    };
    for (const auto& [what, point, nearest] : cases) {
        const Vec2 found = reach::nearestFreePoint(point, AREA, HUD);
        EXPECT_NEAR(found.x, nearest.x, 0.01f) << what;
        EXPECT_NEAR(found.y, nearest.y, 0.01f) << what;
    }
}

TEST(Reach, KeepsToTheAreaWhenEverythingIsCovered) {
    // The area ends at x = 60 + 520 = 580. The point is brought in to there and stays, though
    // covered.
    const Vec2 found = reach::nearestFreePoint({700, 480}, AREA, {{0, 0, 640, 960}});
    EXPECT_EQ(found, Vec2(580, 480));
}
