#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"

// The patient, as the scenes of chest surgery show it.
namespace level5 {

/// Where the wound lies in the close-up.
inline constexpr Vec2 WOUND{540, 730};

/// The present patient's skeleton, which the level's root loads.
std::string bodyName();
/// In the middle, that far above the lower edge of the window.
void standAt(Node* node, float height);
/// Hangs a picture file from the top of the window, in the background layer.
Sprite* hangBackdrop(CustomLevelLayer& scene, const std::string& file);
/// The same with the present patient's chest.
Sprite* addCloseUp(CustomLevelLayer& scene);
/// The picture of that close-up.
std::string closeUpPicture();

}  // namespace level5
