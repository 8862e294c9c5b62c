/*
 * Answers the director's visible rectangle, read anew at each call.
 */
#include "Classes/VisibleRect.h"

#include "engine/scene/Director.h"

Rect VisibleRect::getVisibleRect() {
    return Director::get().getVisibleRect();
}
