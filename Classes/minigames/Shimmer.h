#pragma once

#include "Classes/Engine.h"

/// Swings a sparkling thing from side to side for ever, a quarter of a swing in that time.
inline Action shimmer(float seconds) {
    constexpr Vec2 REACH{40, 0};
    const Action right = act::moveBy(seconds, REACH);
    const Action left = act::moveBy(seconds, REACH * -1);
    return act::forever(act::sequence(right, left, left, right));
}
