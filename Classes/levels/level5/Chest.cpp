#include "Classes/levels/level5/Chest.h"

#include "Classes/AdapterScreen.h"
#include "engine/render/LayerColor.h"

namespace level5 {
namespace {

constexpr Color DRAPE_GREEN{0x6F, 0xD0, 0xAE};
constexpr float HEM_HEIGHT = 300;

}  // namespace

std::string bodyName() {
    return format("level5_Body_%d", CustomLevelLayer::getCurrentModelIndex());
}

void standAt(Node* node, float height) {
    _G_SetPosition(node, DESIGN_SIZE.width / 2, height, BorderType::DESIGN, BorderType::BOTTOM);
}

Sprite* hangBackdrop(CustomLevelLayer& scene, const std::string& file) {
    auto* backdrop = Sprite::create(file);
    backdrop->setAnchorPoint(anchor::TOP);
    _G_SetPosition(backdrop, DESIGN_SIZE.width / 2, 0, BorderType::DESIGN, BorderType::TOP);
    scene.addToBgLayer(backdrop);
    return backdrop;
}

Sprite* addCloseUp(CustomLevelLayer& scene) {
    const int model = CustomLevelLayer::getCurrentModelIndex();
    Sprite* closeUp = hangBackdrop(scene, format("Levels/Level5/level5_4_body%d.png", model));
    closeUp->setName("close_up");
    // A tall window is longer than the picture, and the floor would show beside the tray.
    auto* hem = LayerColor::create(DRAPE_GREEN, {closeUp->getContentSize().width, HEM_HEIGHT});
    hem->setPositionY(-HEM_HEIGHT);
    closeUp->addChild(hem, -1);
    return closeUp;
}

}  // namespace level5
