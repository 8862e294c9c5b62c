/*
 * Samples where the fingertip of a hint is while it shows, and boils the path down to figures that
 * a tour can check: its farthest points, its reach, its turns and whether it stays within an area.
 */
#include "tools/playtest/tours/Hints.h"

#include <algorithm>

namespace playtest {

std::pair<Vec2, Vec2> Gesture::ends() const {
    std::pair<Vec2, Vec2> farthest{start(), start()};
    for (const Vec2 from : path) {
        for (const Vec2 to : path) {
            // Strictly farther, so of equal pairs the first found stays, and its `from` is the
            // earlier point.
            if (from.distanceTo(to) > farthest.first.distanceTo(farthest.second))
                farthest = {from, to};
        }
    }
    return farthest;
}

float Gesture::reach() const {
    const auto [from, to] = ends();
    return from.distanceTo(to);
}

int Gesture::turns() const {
    constexpr float JITTER = 1;
    const auto [from, to] = ends();
    const Vec2 axis = to - from;
    const float length = axis.length();
    if (length == 0) return 0;
    int turns = 0;
    float lastStep = 0;
    float last = 0;
    for (const Vec2 point : path) {
        const Vec2 fromStart = point - start();
        // The way along the line between the farthest points; movement across it counts for
        // nothing. Values of 0, 50, 100, 60 and 0 make one turn.
        const float along = (fromStart.x * axis.x + fromStart.y * axis.y) / length;
        const float step = along - last;
        // `last` stays put here, so slow drift adds up: three moves of 0.4 count as one step of
        // 1.2.
        if (std::abs(step) < JITTER) continue;
        if (lastStep != 0 && (step > 0) != (lastStep > 0)) ++turns;
        lastStep = step;
        last = along;
    }
    return turns;
}

bool Gesture::staysOn(const Rect& area) const {
    return std::ranges::all_of(path, [&area](Vec2 point) { return area.contains(point); });
}

Gesture watchHint(Tour& tour, Node* hint, double seconds, Vec2 fingertip) {
    constexpr double SAMPLE = 1.0 / 30;
    const Weak<Node> watched = hint;
    Gesture gesture;
    const auto shown = [&] { return watched && isOnScreen(watched); };
    // Follows it while it is shown; answers whether it went.
    const auto follow = [&] {
        gesture.path.clear();
        for (double watching = 0; watching < seconds; watching += SAMPLE) {
            if (!shown()) return true;
            gesture.path.push_back(watched->getWorldBox().at(fingertip));
            tour.wait(SAMPLE);
        }
        return false;
    };
    // A hint that goes while it is followed may have been caught midway, so the next showing is
    // recorded from its start.
    if (!shown() || follow()) {
        tour.waitUntil("the hint to appear", shown, seconds);
        follow();
    }
    tour.expect(!gesture.path.empty(), "the hint is shown");
    return gesture;
}

}  // namespace playtest
