/*
 * Closes the operation by dressing the cut. Tool and button events are passed to the dressing
 * helper, which is set up with the file names, measures and callback from dressingKit. That
 * callback records the chosen binder and starts the wrapping, in which a roll is dragged down to
 * unroll a strip over the wound. There is no next scene: skip settles the result of the run and
 * announces its end.
 */
#include "Classes/levels/level4/Level4_4.h"

#include "Classes/levels/steps/Steps.h"

using namespace steps;

steps::Dressing::Kit Level4_4::dressingKit() {
    return {.pasteKey = "l3_paste_",
            .binderKey = "l3_binder_",
            .pastePicture =
                [](int design) { return format("Levels/Level4/Paste_%d_%d.png", design, design); },
            .pasteScale = 0.9f,
            .firstStitch = {-40, 0},
            .stitchPitch = {20, 4},
            .useSound = sounds::BANDAGE,
            .wrap =
                [this](int position) {
                    // Counted from 0, while the files count from 1: position 2 leads to
                    // binder_3.png and binder_3_3.png.
                    _chosen_binder = position;
                    setupGauze();
                }};
}

bool Level4_4::init(Level4* root) {
    if (!initWithUI(Dressing::LAYOUT)) return false;
    _root = root;
    _dressing.initBox();
    initModel();
    initToolPage();
    _dressing.initSpecialTools(_root->getIncision());
    return true;
}

void Level4_4::initModel() {
    if (Sprite* cloth = _root->getCloth()) cloth->setVisible(false);
}

void Level4_4::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level4/level3_4_tools.csv",
               .pageHeight = 150,
               .startX = leftOfCenter(200),
               .gap = 40,
               .pan = std::nullopt},
              std::vector<Target>(getToolsNumber(), _root->getIncision()));
}

void Level4_4::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    _dressing.onToolDown(tool);
}

void Level4_4::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    _dressing.onToolEnterRect(tool, rect);
}

void Level4_4::uiButtonCallback(Widget* sender, TouchEventType type) {
    // The item box sees the press first, and the base class gets only what the box does not take.
    if (!_dressing.getItemBox().press(sender, type))
        CustomLevelLayer::uiButtonCallback(sender, type);
}

void Level4_4::setupGauze() {
    // The choice comes from the item box and brings no tool with it, so the tool in use is looked
    // up here.
    WzTool* binder = getCurrentTool();
    if (!binder) return;
    useUp(binder, binder->getBoneName());
    auto* roll =
        WzTouchableSprite::create(format("Levels/Level4/binder_%d.png", _chosen_binder + 1));
    if (!roll) return;
    roll->setName("gauze_roll");
    roll->setScale(0.7f);
    roll->setRotation(-90);
    add2ToolsLayer(roll, IN_USE_Z);
    moveGauze(roll, binder);
}

void Level4_4::moveGauze(WzTouchableSprite* roll, WzTool* tool) {
    const int design = _chosen_binder + 1;
    auto* strip = Sprite::create(format("Levels/Level4/binder_%d_%d.png", design, design));
    const Sprite* wound = _root->getWound();
    // The wound is hidden by now but still tells where the strip belongs.
    if (!strip || !wound) return;
    strip->setPosition(wound->getPosition() - Vec2(2, 0));
    const auto tuckIn = [this, roll, tool] {
        // The roll goes away only if the scene accepts the finish.
        if (finishScene(*this, tool)) roll->removeFromParent();
    };
    const Gauze gauze{
        .roll = roll, .strip = strip, .window = {200, 200}, .way = DOWNWARD, .onDone = tuckIn};
    addToContentLayer(unroll(*this, _gauzeDrag, gauze), Level4::PICTURE_Z);
    showIndicator(strip->getPosition() + Vec2(70, 0), Direction::Down);
}

void Level4_4::skip() {
    CustomLevelLayer::skip();
    // The right side includes the flag's old value, so finishing this scene cannot make up for an
    // earlier skipped one.
    Level4::IsAllGameFinished = isAllSceneFinish();
    announceLevelEnd(*this, 0.5f);
}
