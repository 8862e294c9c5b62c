/*
 * Makes the face and the incision that the nose close-ups share, each placed relative to a middle:
 * the face to its background's, the incision to the design area's.
 */
#include "Classes/levels/level2/CloseUp.h"

#include "Classes/AdapterScreen.h"
#include "Classes/levels/steps/Handling.h"

namespace level2 {
namespace {

constexpr Vec2 FACE_FROM_MIDDLE{0, 140};
constexpr int CUT_Z = 99;

}  // namespace

std::string faceName() {
    return format("level2_Face_%d", CustomLevelLayer::getCurrentModelIndex());
}

Armature* addFace(Node* background, const std::string& movement) {
    auto* face = Armature::create(faceName());
    if (!face || !background) return nullptr;
    face->setPosition(background->getContentSize().center() + FACE_FROM_MIDDLE);
    face->getAnimation().play(movement);
    background->addChild(face);
    return face;
}

Vec2 cutCenter() {
    return _G_GetPosition(DESIGN_SIZE.width / 2, DESIGN_SIZE.height / 2 + 100);
}

Sprite* addCut(CustomLevelLayer& scene) {
    Sprite* cut = steps::makePicture("cut_2.png", cutCenter(), anchor::TOP);
    if (!cut) return nullptr;
    cut->setName("incision");
    // The top end was put at the cut's centre; raising it by half the height centres the picture
    // there. A picture 200 high moves up by 100.
    cut->setPositionY(cut->getPositionY() + cut->getContentSize().height / 2);
    scene.addToContentLayer(cut, CUT_Z);
    return cut;
}

}  // namespace level2
