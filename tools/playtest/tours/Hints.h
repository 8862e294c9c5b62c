#pragma once

#include <utility>
#include <vector>

#include "Classes/Engine.h"
#include "tools/playtest/core/Tour.h"

namespace playtest {

/// What a hint shows, as a finger that follows its picture would do it: the points that the
/// fingertip goes through while the picture is shown.
struct Gesture {
    std::vector<Vec2> path;

    Vec2 start() const { return path.front(); }
    Vec2 end() const { return path.back(); }
    /// The greatest distance between two of its points.
    float reach() const;
    /// The finger lands, and lifts where it landed.
    bool isTap() const { return reach() <= FINGER_WIDTH; }
    /// The finger goes one way, farther than its width.
    bool isDrag() const { return reach() > FINGER_WIDTH && turns() == 0; }
    /// It goes to and fro, farther than its width, and turns at least twice.
    bool isRub() const { return reach() > FINGER_WIDTH && turns() >= 2; }
    bool staysOn(const Rect& area) const;
    /// The two points that lie farthest apart: those between which a drag or a rub goes.
    std::pair<Vec2, Vec2> ends() const;

    /// About a child's finger, in points.
    static constexpr float FINGER_WIDTH = 40;

private:
    /// How often it turns back along the line on which it goes farthest.
    int turns() const;
};

/// Watches the hint until it has shown one whole gesture: from the moment that it appears to the
/// moment that it goes, or for that long when it stays. `fingertip` is where on its picture the
/// fingertip is.
Gesture watchHint(Tour& tour, Node* hint, double seconds, Vec2 fingertip = anchor::CENTER);

}  // namespace playtest
