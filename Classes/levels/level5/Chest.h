#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"

// The patient, as the scenes of chest surgery show it.
namespace level5 {

/// Where the patient on the table lies, in the design area, so that a tall window shows the
/// theatre's wall above the lamp and more of the table below, not a wall that dwarfs the child.
inline constexpr Vec2 BODY{320, 780};
/// Where the wound lies in the close-up.
inline constexpr Vec2 WOUND{540, 730};

/// The present patient's skeleton, which the level's root loads.
std::string bodyName();
/// In the middle, that far above the lower edge of the window.
void standAt(Node* node, float height);
/// Hangs a picture file from the top of the window, in the background layer. Null without it.
Sprite* hangBackdrop(CustomLevelLayer& scene, const std::string& file);
/// How far the close-up reaches above the design area, where a tall window shows the table.
inline constexpr float CLOSE_UP_HEADROOM = 231;
/// How far the close-up hangs below the top of the design area, so that the balances leave the
/// child's hair free.
inline constexpr float CLOSE_UP_DROP = 60;
/// The present patient's chest, hung near the top of the design area, in the background layer.
/// Null without its picture.
Sprite* addCloseUp(CustomLevelLayer& scene);
/// The picture of that close-up.
std::string closeUpPicture();

}  // namespace level5
