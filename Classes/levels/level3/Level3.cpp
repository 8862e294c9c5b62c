/*
 * Prepares an injection and serves as the root of its level. The bottle is opened by a tap, the
 * swab is dipped and turned into a second tool named "swab_cotton", that tool rubs the patch on
 * the arm, and "needle2" is then joined to "needle1". Tool events are routed by name, so the
 * renaming is what moves the swab on to its next job. goTo3_2() brings the patient into the same
 * state whether or not the scene was played, and hands this layer to Level3_2 as its root. When
 * the whole level ends, allGameEnd() leads back to the map.
 */
#include "Classes/levels/level3/Level3.h"

#include "Classes/levels/level3/Level3_2.h"
#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace {

constexpr char BACKGROUND[] = "Levels/Level3/level2_bg.jpg";
constexpr int BOTTLE_Z = 100;

constexpr char WET_SWAB[] = "swab_U_2.png";
constexpr Vec2 WET_TIP{0.1f, 0.85f};
/// From the bottle's middle to where its skeleton leaves the swab's tip.
constexpr Vec2 ABOVE_BOTTLE{-20, 100};
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float ALCOHOL_A_STROKE = 4;
constexpr float SECONDS_BEFORE_REWARD = 1;

// A tool has separate pictures for its default, selected and used states. Changing all of them
// keeps the old look from coming back when the state changes.
void setAllImages(WzTool* tool, const std::string& frame) {
    for (Sprite* image : {tool->getDefaultImg(), tool->getSelectImg(), tool->getUseImg()}) {
        if (image) image->setSpriteFrame(frame);
    }
}

/// The patch on the arm, where the body has one.
Sprite* patchOf(const Armature* body) {
    return body ? body->getDisplay(Level3::PATCH) : nullptr;
}

}  // namespace

void Level3::loadResourcesAsync() {
    // Model 2 gives "level3_Body_2". The name must be set before the skeletons are queued below,
    // and initModel() builds the body from it.
    _bodyName = format("level3_Body_%d", _model);
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(BACKGROUND);
    addSheetAsync("Levels/Level3/level2_images1");
    _skeletons.loadAsync(*this, {_bodyName, "AlcoholBottle", "needletube_2"});
}

bool Level3::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    setBackground(BACKGROUND);
    initModel();
    initToolPage();
    initSpecialTools();
    return true;
}

void Level3::initModel() {
    _body = Armature::create(_bodyName);
    if (!_body) return;
    _G_SetPosition(_body, 320, 300, BorderType::DESIGN, BorderType::BOTTOM);
    addToContentLayer(_body);
    _body->getAnimation().play("calm");
    // The patch starts out transparent and gains opacity by rubbing. goTo3_2() sets it to 255 in
    // the end, rubbed or not.
    if (Sprite* patch = patchOf(_body)) patch->setOpacity(0);
}

void Level3::initToolPage() {
    buildTray(
        *this,
        {.table = "Levels/Level3/level2_1_tools.csv", .startX = leftOfCenter(200), .gap = 40});
    lowerLockBadge(*this, 0, 80);
}

// Two tools aim at another tool instead of the patient: the swab at the bottle and "needle2" at
// the syringe "needle1". The swab is bound to the body later, in updateSwabTool().
void Level3::initSpecialTools() {
    WzTool* bottle = getToolByName("alcoholBottle");
    if (bottle) bottle->setClickLogicDown(true);
    if (WzTool* swab = getToolByName("swab")) swab->bindNode(bottle);
    if (WzTool* needle = getToolByName("needle2")) needle->bindNode(getToolByName("needle1"));
}

void Level3::onEnter() {
    CustomLevelLayer::onEnter();
    openLevel(*this, "wardel1.0_core_injection", std::bind_front(&Level3::allGameEnd, this));
}

// Undoes onEnter() in reverse order, closing the level before the base class leaves.
void Level3::onExit() {
    closeLevel(*this);
    CustomLevelLayer::onExit();
}

void Level3::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    const auto& name = tool->getName();
    if (name == "alcoholBottle") openBottle(tool);
    else if (name == "swab") pointIntoBottle(tool);
    else if (name == "swab_cotton") rubOnArm(tool);
    else if (name == "needle2") pointAtTool("needle1");
}

void Level3::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "swab") dipSwab(tool, rect);
    else if (name == "needle2") assembleNeedle(tool, rect);
}

void Level3::onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) {
    if (tool->getName() == "swab_cotton") cleanArm(tool, rect);
}

void Level3::openBottle(WzTool* tool) {
    // The bottle is tapped, not carried, so its gesture is ended by hand before the tool is
    // hidden.
    onToolUp(tool, {});
    tool->removeBoneRect(tool->getBoneName());
    changeBottlelToArmature(tool);
    playSound(sounds::POP);
}

void Level3::changeBottlelToArmature(WzTool* tool) {
    tool->setVisible(false);
    _bottle = Armature::create("AlcoholBottle");
    // Without its skeleton the bottle is open at once.
    if (!_bottle) {
        setToolDoneWithoutImage(tool, true);
        return;
    }
    _bottle->setPosition(worldCenterOf(tool->getDefaultImg()));
    addToContentLayer(_bottle, BOTTLE_Z);
    // The step counts as done only when the opening animation has played to its end.
    playThen(_bottle, "Animation1", [this, tool] { setToolDoneWithoutImage(tool, true); });
}

void Level3::pointIntoBottle(const WzTool* swab) {
    dismissIndicator();
    // The swab is bound to the bottle, so its own target rectangle is the bottle's.
    const Rect bottle = swab->getBoneRect(swab->getBoneName());
    showIndicator(bottle.at(anchor::TOP) + Vec2(-8, 10), Direction::Down);
}

void Level3::dipSwab(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    if (!_bottle) return updateSwabTool(tool);
    // Called after "Animation2" and "Animation3" have played in turn. The tool becomes the wet
    // swab, and the skeleton's "Alcohol" and "swab_U" displays are hidden as the flying picture
    // takes over.
    const auto leaveBottle = [this, tool] {
        updateSwabTool(tool);
        showDisplay(_bottle, "Alcohol", false);
        showDisplay(_bottle, "swab_U", false);
    };
    playThen(_bottle, "Animation2",
             [this, leaveBottle] { playThen(_bottle, "Animation3", leaveBottle); });
}

// Turns the dry swab into the tool for the arm. The new bone name is written before the body is
// bound, so the old one is gone by then.
void Level3::updateSwabTool(WzTool* tool) {
    setAllImages(tool, WET_SWAB);
    if (ToolBean* bean = tool->getToolBean()) bean->boneName = PATCH;
    if (_body) tool->bindArmature(_body);
    // Must come before flyBackToTray(), which files its arrow under the tool's name; rubOnArm()
    // dismisses the arrow by that same name.
    tool->setName("swab_cotton");
    tool->removeChildByTag(Tool::SHADOW_TAG);
    tool->setResponsePoint(WET_TIP);
    flyBackToTray(tool);
}

// Lets a picture of the swab fly from the bottle to the tray, and shows the real tool only when it
// lands. Without a bottle the flight starts above the tray place itself.
void Level3::flyBackToTray(WzTool* swab) {
    const Vec2 home = worldCenterOf(swab);
    const auto land = [this, swab, home] {
        swab->setVisible(true);
        showIndicator(home + Vec2(0, 50), Direction::Down, swab->getName());
    };
    const Vec2 bottle = _bottle ? _bottle->getPosition() : home;
    Sprite* flying = showPicture(*this, WET_SWAB, bottle + ABOVE_BOTTLE, WET_TIP);
    // Without a picture to fly, the swab lands at once, so it is shown in any case.
    if (!flying) return land();
    const Size size = flying->getContentSize();
    flying->runAction(
        act::sequence(act::moveTo(FLIGHT_SECONDS, home + Vec2(-size.width, size.height) / 2),
                      act::call(land), act::removeSelf()));
}

void Level3::rubOnArm(WzTool* tool) {
    dismissIndicator(tool->getName());
    showRubbingHints(*this, tool, _body.get());
}

void Level3::cleanArm(WzTool* tool, const std::string& rect) {
    Sprite* patch = _body ? _body->getDisplay(rect) : nullptr;
    // A patch that is not drawn can't show that it is clean, and so is never done.
    if (!patch) {
        AudioHelper::getInstance()->playLoopSound(sounds::SWAB, 1.5f, 2);
        return;
    }
    // From the opacity 0 set in initModel(), steps of 4 would reach 255 with the 64th stroke, as
    // 63 * 4 is 252.
    const Rubbing alcohol{.surface = patch, .opacityStep = ALCOHOL_A_STROKE};
    // This runs for each move over the patch, and what follows waits until rub() reports that the
    // surface is done.
    if (!rub(*this, tool, rect, alcohol)) return;
    skipCurrentTool();  // The syringe stays where it is, and the needle comes to it.
    pointAtTool("needle2");
}

void Level3::pointAtTool(const std::string& name) {
    dismissIndicator();
    showIndicator(name);
}

// The joined syringe is "needle1" with new pictures for itself and its shadow, while "needle2" is
// marked done. If the syringe is missing, the step still finishes.
void Level3::assembleNeedle(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    if (WzTool* syringe = getToolByName("needle1")) {
        setAllImages(syringe, "needle_1.png");
        auto* shadow = dynamic_cast<Sprite*>(syringe->getChildByTag(Tool::SHADOW_TAG));
        if (shadow) shadow->setSpriteFrame("needle_S.png");
    }
    setToolsDoneCount(getToolsNumber());  // The syringe counts too.
    setToolDoneWithoutImage(tool, false);
    setGameFinish(false, SECONDS_BEFORE_REWARD);
    playSound(sounds::PLACE);
}

// Once false, the flag stays so for this run, since Level3_2 only combines it with its own result.
// The constructor sets it to true for the next run.
void Level3::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) IsAllGameFinished = false;
    goTo3_2();
}

void Level3::goTo3_2() {
    if (_body) _body->getAnimation().play("calm");
    if (Sprite* patch = patchOf(_body)) patch->setOpacity(255);
    // After a skip its swab could be left standing above the next tray.
    if (_bottle) _bottle->removeFromParent();
    // The second argument reaches Level3_2::init() as its root, from which it borrows the patient.
    handOver<Level3_2>(*this, this);
}

void Level3::backToMapScene() {
    endLevel(*this, IsAllGameFinished, _body, "happy");
}
