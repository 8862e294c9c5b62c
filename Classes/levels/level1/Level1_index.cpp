/*
 * Lays the arm picture of the chosen patient on a fixed background; model 2, for example, gives
 * body_2_level1_1.png.
 */
#include "Classes/levels/level1/Level1_index.h"

#include "Classes/AdapterScreen.h"

Level1_index* Level1_index::create(int model) {
    auto* closeUp = makeRef<Level1_index>();
    return closeUp->init(model) ? closeUp : nullptr;
}

std::string Level1_index::armPicture(int model) {
    return format("Levels/Level1/body_%d_level1_1.png", model);
}

bool Level1_index::init(int model) {
    if (!WzWidgetLayer::init()) return false;
    _model = model;
    setBackground(BACKGROUND);
    initModel();
    return true;
}

void Level1_index::initModel() {
    auto* arm = Sprite::create(armPicture(_model));
    // A missing picture leaves the background bare, and `init` still succeeds.
    if (!arm) return;
    _G_SetPosition(arm, 320, 480);
    addToBgLayer(arm, 0);
}
