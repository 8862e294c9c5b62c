/*
 * Derives the size, centre, corners and edge points from one rectangle, which is read again for
 * each call, so a changed window shows at once.
 */
#pragma once

#include "Classes/Engine.h"

/// The visible part of the window, and the world points on its border.
class VisibleRect {
public:
    static Rect getVisibleRect();
    static Size visibleSize() { return getVisibleRect().size; }

    // The middle of the left edge: (0, 480) for a 640 x 960 area at the origin.
    static Vec2 left() { return getVisibleRect().at(anchor::LEFT); }
    static Vec2 right() { return getVisibleRect().at(anchor::RIGHT); }
    static Vec2 top() { return getVisibleRect().at(anchor::TOP); }
    static Vec2 bottom() { return getVisibleRect().at(anchor::BOTTOM); }
    static Vec2 center() { return getVisibleRect().center(); }
    static Vec2 leftTop() { return getVisibleRect().at(anchor::TOP_LEFT); }
    static Vec2 rightTop() { return getVisibleRect().at(anchor::TOP_RIGHT); }
    static Vec2 leftBottom() { return getVisibleRect().origin; }
    static Vec2 rightBottom() { return getVisibleRect().at(anchor::BOTTOM_RIGHT); }
};
