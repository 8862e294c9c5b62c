/*
 * Gives the decorating and the drinking scene one set of names and places for the drink: a
 * category's row in SPOTS yields its picture's name, position and anchor, and the parts of the
 * glass share one position.
 */
#include "Classes/levels/level6/Smoothie.h"

#include "Classes/AdapterScreen.h"
#include "Classes/levels/steps/Handling.h"

namespace smoothie {
namespace {

constexpr Vec2 GLASS{320, 400};

struct Spot {
    const char* name;
    Vec2 position;
    Vec2 anchorPoint = anchor::CENTER;
};

// Indexed by Category, so the rows must keep the order of the enum.
constexpr Spot SPOTS[CATEGORY_COUNT] = {
    {"ornament", {187, 650}},
    {"frosting", {300, 678}},
    {"sticker", {300, 500}},
    {"sucker", {320, 615}, anchor::BOTTOM},
};

}  // namespace

const char* wordFor(int color) {
    return color == RED ? "red" : "yellow";
}

const char* nameOf(Category category) {
    return SPOTS[category].name;
}

std::string frameOf(Category category, int item) {
    // Item 3 of FROSTING gives frosting_3.png.
    return format("%s_%d.png", nameOf(category), item);
}

Sprite* createDecoration(Category category, int item) {
    const Spot& spot = SPOTS[category];
    return steps::makePicture(frameOf(category, item),
                              _G_GetPosition(spot.position.x, spot.position.y), spot.anchorPoint);
}

void placeGlass(CustomLevelLayer& scene, Node* part, int z) {
    // A part whose picture could not be made is passed over, which spares the callers the test.
    if (!part) return;
    _G_SetPosition(part, GLASS.x, GLASS.y);
    scene.addToContentLayer(part, z);
}

void placeGlassFront(CustomLevelLayer& scene, int z) {
    placeGlass(scene, Sprite::create("Levels/Level6/glass_1.png"), z);
}

}  // namespace smoothie
