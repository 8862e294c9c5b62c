#pragma once

#include <array>
#include <string>

#include "Classes/Engine.h"
#include "engine/render/Sprite.h"

class CustomLevelLayer;

// What the three scenes of juice making know of the drink.
namespace smoothie {

inline constexpr char SHEET[] = "Levels/Level6/level6_image";
inline constexpr char TERRACE[] = "Levels/Level6/BG2_level_6.jpg";
inline constexpr float FADE_SECONDS = 1;

enum Color { RED, YELLOW };
/// As the names of pictures have it.
const char* wordFor(int color);

enum Category { ORNAMENT, FROSTING, STICKER, SUCKER, CATEGORY_COUNT };
/// The number of each category's item, from 1.
using Choices = std::array<int, CATEGORY_COUNT>;
inline constexpr int UNCHOSEN = -1;
inline constexpr Choices PLAIN{UNCHOSEN, UNCHOSEN, UNCHOSEN, UNCHOSEN};

const char* nameOf(Category category);
std::string frameOf(Category category, int item);
/// The item, placed on the glass and yet to be added. Null when its frame is missing.
Sprite* createDecoration(Category category, int item);

/// Puts a picture of the glass into the content layer, where the glass stands.
void placeGlass(CustomLevelLayer& scene, Node* part, int z);
void placeGlassFront(CustomLevelLayer& scene, int z);

}  // namespace smoothie
