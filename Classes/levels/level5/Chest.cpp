/*
 * Names the files that depend on the present patient and places nodes and pictures for the chest
 * scenes, measured from an edge of the window or from the design area.
 */
#include "Classes/levels/level5/Chest.h"

#include "Classes/AdapterScreen.h"

namespace level5 {

std::string bodyName() {
    return format("level5_Body_%d", CustomLevelLayer::getCurrentModelIndex());
}

void standAt(Node* node, float height) {
    _G_SetPosition(node, DESIGN_SIZE.width / 2, height, BorderType::DESIGN, BorderType::BOTTOM);
}

Sprite* hangBackdrop(CustomLevelLayer& scene, const std::string& file) {
    auto* backdrop = Sprite::create(file);
    if (!backdrop) return nullptr;
    // Hung by its upper edge, so the picture meets the top of the window whatever its height.
    backdrop->setAnchorPoint(anchor::TOP);
    _G_SetPosition(backdrop, DESIGN_SIZE.width / 2, 0, BorderType::DESIGN, BorderType::TOP);
    scene.addToBgLayer(backdrop);
    return backdrop;
}

std::string closeUpPicture() {
    return format("Levels/Level5/level5_4_body%d.png", CustomLevelLayer::getCurrentModelIndex());
}

Sprite* addCloseUp(CustomLevelLayer& scene) {
    auto* closeUp = Sprite::create(closeUpPicture());
    if (!closeUp) return nullptr;
    closeUp->setName("close_up");
    closeUp->setAnchorPoint(anchor::TOP);
    // The upper edge lies 231 - 60 = 171 above the design area.
    _G_SetPosition(closeUp, DESIGN_SIZE.width / 2,
                   DESIGN_SIZE.height + CLOSE_UP_HEADROOM - CLOSE_UP_DROP);
    scene.addToBgLayer(closeUp);
    return closeUp;
}

}  // namespace level5
