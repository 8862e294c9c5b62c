#pragma once

#include "engine/ui/Button.h"
#include "tools/playtest/core/Tour.h"

// Playing the item box that is on screen. Designs count from 1.
namespace playtest {

/// Waits for the box, and scrolls it until the design's button is in view.
engine::Button* reachDesign(Tour& tour, int number);
bool isDesignLocked(Tour& tour, int number);
/// As its badge offers: for coins, whose price is checked, or for a video, which the tour's
/// platform must be scripted to play through.
void unlockDesign(Tour& tour, int number);
/// Uses the design; a locked one is unlocked first.
void chooseDesign(Tour& tour, int number);

}  // namespace playtest
