/*
 * Runs the first scene of the arm operation and owns the pictures that the later scenes reach
 * through its getters. Loading settles the skeleton's name, init builds the body and its pictures
 * and then the tray, and tool events are sent by tool name to the method for that step. The
 * pictures are held weakly and may be missing, so code that changes them directly tests them
 * first. Moving on leads through goTo3_2, which brings the pictures to their end state before
 * Level4_2 receives this layer as its root.
 */
#include "Classes/levels/level4/Level4.h"

#include "Classes/levels/level4/Level4_2.h"
#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace {

constexpr char BACKGROUND[] = "Levels/Level4/BG_level4.jpg";
constexpr float BODY_SCALE = 1.27f;
constexpr float HAND_SCALE = 0.58f;
constexpr float MARK_SCALE = 0.7f;

}  // namespace

void Level4::loadResourcesAsync() {
    // Set before the skeletons are requested, since initModel later creates the body under the
    // same name. Model 2 gives "level4_body_2".
    _bodyAnimationName = format("level4_body_%d", _model);
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(BACKGROUND);
    addSheetAsync("Levels/Level4/level3_images1");
    _skeletons.loadAsync(*this, {_bodyAnimationName, "syringe"});
}

bool Level4::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    setBackground(BACKGROUND);
    // Comes before the tray, whose targets are the blood and the wound made here.
    initModel();
    initToolPage();
    return true;
}

void Level4::initModel() {
    _body = Armature::create(_bodyAnimationName);
    if (_body) {
        _body->setScale(BODY_SCALE);
        _G_SetPosition(_body, 320, 800, BorderType::DESIGN, BorderType::BOTTOM);
        addToContentLayer(_body);
        playBody("default");
        // The picture hand.png takes the place of this bone's display, which is still read below
        // to find where the forearm lies.
        showDisplay(_body, "hand", false);
    }

    const Sprite* handBone = _body ? _body->getDisplay("hand") : nullptr;
    // With the hand bone centred at (300, 500), the forearm picture goes to (335, 500) and the
    // sore spot to (365, 495).
    const Vec2 forearm = (handBone ? worldCenterOf(handBone) : VisibleRect::center()) + Vec2(35, 0);
    const Vec2 soreSpot = forearm + Vec2(30, -5);
    _hand = addPicture("hand.png", forearm, HAND_SCALE);
    _wound = addPicture("hurt.png", soreSpot, MARK_SCALE, {0.5f, 0.7f});
    _blood = addPicture("blood.png", soreSpot, MARK_SCALE);

    // It is opened on the hand, and so is not there without it.
    if (!_hand) return;
    // The position is in the hand's own space, and the incision also takes on the hand's scale.
    // Level4_2 has to multiply by that scale when it works out how far the knife travels.
    _incision = makePicture("needle_0.png", {250, 65}, {0.05f, 0.15f});
    if (!_incision) return;
    _incision->setVisible(false);
    _hand->addChild(_incision, 1);
}

void Level4::initToolPage() {
    const Node* wound = _wound;
    buildTray(*this,
              {.table = "Levels/Level4/level3_1_tools.csv",
               .pageHeight = 150,
               .startX = leftOfCenter(250),
               .gap = 15,
               .pan = Pan{.y = -110, .z = 49}},
              {_blood.get(), wound, wound, wound, wound});
    _xray.prepare({"x_2.png", "x_2.png", "x_3.png"}, 0.3f);

    // Each waits, hidden, where its tool will be used.
    const auto placeAt = [this](const char* toolName, const std::string& frame, Vec2 offset,
                                float scale, Vec2 anchorPoint) -> Sprite* {
        // The tool's "wound" rectangle gives the place, so this works only once the tray has been
        // built.
        const WzTool* tool = getToolByName(toolName);
        if (!tool) return nullptr;
        Sprite* picture =
            addPicture(frame, tool->getBoneRect("wound").center() + offset, scale, anchorPoint);
        if (picture) picture->setVisible(false);
        return picture;
    };
    _cloth = placeAt("cloth", "cloth_2.png", {0, -5}, MARK_SCALE, anchor::CENTER);
    _light = placeAt("light", "light.png", {120, 70}, 1, {0.25f, 0.25f});
}

Sprite* Level4::addPicture(const std::string& frame, Vec2 position, float scale, Vec2 anchorPoint) {
    Sprite* picture = makePicture(frame, position, anchorPoint);
    if (!picture) return nullptr;
    picture->setScale(scale);
    addToContentLayer(picture, PICTURE_Z);
    return picture;
}

void Level4::playBody(const std::string& movement) {
    if (_body) _body->getAnimation().play(movement);
}

void Level4::onEnter() {
    CustomLevelLayer::onEnter();
    // The callback is bound to this layer by a bare pointer. onExit mirrors the order here: the
    // level is closed before the base class exits.
    openLevel(*this, "wardel1.0_core_armsurgery", std::bind_front(&Level4::allGameEnd, this));
}

void Level4::onExit() {
    closeLevel(*this);
    CustomLevelLayer::onExit();
}

void Level4::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "xray") takeXray(tool);
    else if (name == "syringe") inject(tool, rect);
    else if (name == "cloth") spreadCloth(tool, rect);
    else if (name == "light") switchOnLamp(tool, rect);
}

void Level4::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (tool->getName() != "cotton") return;
    showRubbingHints(*this, tool, _blood.get());
}

void Level4::onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) {
    // The negative step takes opacity away from the blood, while Level4_2 rubs with a positive one
    // to bring the iodine out.
    if (tool->getName() == "cotton") rub(*this, tool, rect, {.surface = _blood, .opacityStep = -2});
}

void Level4::takeXray(WzTool* tool) {
    playBody("default");
    _xray.show(*this, tool, _G_GetPosition(320, 430, BorderType::DESIGN, BorderType::BOTTOM),
               Xray::Hum::Throughout, [this] { playBody("default"); });
}

void Level4::inject(WzTool* tool, const std::string& rect) {
    // A target centred at (400, 500) puts the syringe at (320, 550) and its arrow at (250, 620).
    const Vec2 position = beginStep(*this, tool, rect).center() + Vec2(-80, 50);
    const auto wince = [this] {
        playBody("hurt");
        playSound(sounds::OUCH);
    };
    steps::inject(*this, tool,
                  {.position = position,
                   .scale = 1.2f,
                   .arrow = position + Vec2(-70, 70),
                   .onReady = wince,
                   .onDone = [this] { playBody("default"); }});
}

void Level4::spreadCloth(WzTool* tool, const std::string& rect) {
    useUp(tool, rect);
    playSound("Sounds/Level1/blanket.mp3");
    // When the tool is not accepted as done, it stays in view and the cloth stays hidden.
    if (!setToolDoneWithoutImage(tool, true)) return;
    tool->setVisible(false);
    if (_cloth) _cloth->setVisible(true);
}

void Level4::switchOnLamp(WzTool* tool, const std::string& rect) {
    useUp(tool, rect);
    playSound(sounds::LAMP);
    // The lamp closes the scene, so it ends through finishScene and not as a single step.
    if (!finishScene(*this, tool)) return;
    tool->setVisible(false);
    if (_light) _light->setVisible(true);
}

void Level4::skip() {
    CustomLevelLayer::skip();
    // The flag is static and outlives this scene. Once cleared it stays false for the run, until a
    // new Level4 is constructed.
    if (!isGameFinish()) IsAllGameFinished = false;
    goTo3_2();
}

void Level4::goTo3_2() {
    playBody("default");
    // The steps may have been skipped, so the blood, cloth and lamp are set here to the look they
    // have after being played.
    if (_blood) _blood->setOpacity(0);
    if (_cloth) _cloth->setVisible(true);
    if (_light) _light->setVisible(true);
    handOver<Level4_2>(*this, this);
}

void Level4::backToMapScene() {
    endLevel(*this, IsAllGameFinished, _body, "smile");
}
