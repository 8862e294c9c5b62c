#pragma once

#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "engine/skeleton/Armature.h"

// What the three close-ups of the nose have in common.
namespace level2 {

/// The skeleton of the present patient's face, which the level's root loads.
std::string faceName();
/// The backgrounds are the same for every patient. This lays the child on one, so that the two
/// zoom together, and plays that movement. Null without the skeleton or the background.
Armature* addFace(Node* background, const std::string& movement);

Vec2 cutCenter();
/// The incision, which hangs from its top end. Null without its picture.
Sprite* addCut(CustomLevelLayer& scene);

}  // namespace level2
