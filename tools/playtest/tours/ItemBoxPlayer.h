#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "tools/playtest/core/Tour.h"

// Playing the item box that is on screen. Designs count from 1.
namespace playtest {

/// Waits for the box, and scrolls it until the design's button is in view.
engine::Button* reachDesign(Tour& tour, int number);
bool isDesignLocked(Tour& tour, int number);
/// As its badge offers: for coins, whose price is checked, or for a video, which the tour's
/// platform must be scripted to play through.
void unlockDesign(Tour& tour, int number, const std::string& popupPicture = "");
/// Uses the design; a locked one is unlocked first. A popup picture, when given, is checked.
void chooseDesign(Tour& tour, int number, const std::string& popupPicture = "");

}  // namespace playtest
