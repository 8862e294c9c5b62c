/*
 * Runs the opening scene of the chest operation, from the defibrillator to the oxygen mask.
 * Picking up a tool can show a mark on the patient and letting go hides it, while entering a
 * target starts the step. Three of the steps play a skeleton of their own and finish when it
 * completes. The bottle and the syringe form a chain: grabbing the bottle raises a plate, the
 * plate becomes its target, and the bottle standing there becomes a target for the syringe.
 */
#include "Classes/levels/level5/Level5.h"

#include "Classes/levels/level5/Chest.h"
#include "Classes/levels/level5/Level5_2.h"
#include "Classes/levels/steps/Steps.h"

using namespace steps;

namespace {

constexpr char BACKGROUND[] = "Levels/Level5/level5_bg.png";
constexpr char HEART_MARK[] = "heart";
constexpr char ARM_MARK[] = "syringe_0";
constexpr char PLATE_SPOT[] = "plate_spot";

constexpr Vec2 CHEERING_BODY{320, 700};
/// Just behind the tray, from which it rises.
constexpr int PLATE_Z = 99;
constexpr float SECONDS_TO_CHARGE = 2;
constexpr float SECONDS_AFTER_HEARTBEAT = 1;

/// Shows or hides a bone's picture on the patient, who may be missing.
void mark(Armature* body, const std::string& bone, bool visible) {
    if (body) showDisplay(body, bone, visible);
}

// Picking up and letting go both ask this, so a tool that shows the heart mark also hides it.
bool isForHeart(const WzTool* tool) {
    return tool->getName() == "defibrillator" || tool->getName() == "bbstethoscope";
}

}  // namespace

void Level5::loadResourcesAsync() {
    // Kept in a field so that initModel creates the very skeleton that was loaded here.
    _bodyName = level5::bodyName();
    CustomLevelLayer::loadResourcesAsync();
    addImageAsync(BACKGROUND);
    addSheetAsync("Levels/Level5/level1_images1");
    _skeletons.loadAsync(*this, {_bodyName, "defibrillator", "stethoscope", "needletube"});
}

bool Level5::init() {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    setBackground(BACKGROUND);
    initModel();
    initToolPage();
    // Requested ahead of need: this scene itself does not show the close-up or the drain.
    prefetch({"Levels/Level5/level1_images2.png", _skeletons.pictureOf("intrathoracic-drain"),
              _skeletons.pictureOf("sheet_iron"), level5::closeUpPicture()});
    return true;
}

void Level5::initModel() {
    _body = Armature::create(_bodyName);
    // The scene goes on without a patient; steps that need a position fall back to the centre of
    // the window.
    if (!_body) return;
    _G_SetPosition(_body, level5::BODY.x, level5::BODY.y);
    addToContentLayer(_body);
    rest("default_hurt");
}

void Level5::initToolPage() {
    buildTray(*this,
              {.table = "Levels/Level5/level1_1_tools.csv", .startX = leftOfCenter(250), .gap = 10},
              std::vector<Target>(getToolsNumber(), _body.get()));
}

void Level5::rest(const std::string& movement) {
    if (!_body) return;
    _body->getAnimation().play(movement);
    // The marks are hidden after the movement starts, so that one which shows their bones does not
    // leave them on view.
    mark(_body, HEART_MARK, false);
    mark(_body, ARM_MARK, false);
}

void Level5::onEnter() {
    CustomLevelLayer::onEnter();
    openLevel(*this, "wardel1.0_core_chestsurgery", std::bind_front(&Level5::allGameEnd, this));
}

void Level5::onExit() {
    closeLevel(*this);
    CustomLevelLayer::onExit();
}

void Level5::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    if (isForHeart(tool)) {
        mark(_body, HEART_MARK, true);
    } else if (tool->getName() == "bottle") {
        playSound(sounds::POP);
        setupPlate();
    } else if (tool->getName() == "syringe") {
        // Clears an arrow that may still be showing, such as the one that pointed to the plate.
        dismissIndicator();
        playSound(sounds::POP);
        mark(_body, ARM_MARK, true);
    }
}

void Level5::onToolUp(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolUp(tool, point);
    if (isForHeart(tool)) mark(_body, HEART_MARK, false);
    else if (tool->getName() == "syringe") mark(_body, ARM_MARK, false);
}

void Level5::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "defibrillator") defibrillate(tool, rect);
    else if (name == "bbstethoscope") listen(tool, rect);
    else if (name == "bottle") setBottleDown(tool, rect);
    else if (name == "syringe") inject(tool, rect);
    else if (name == "oxygen") giveOxygen(tool, rect);
}

void Level5::defibrillate(WzTool* tool, const std::string& rect) {
    logDebug("defibrillator->onToolEnterRect");
    beginStep(*this, tool, rect);
    // From the patient and not from the window's edge, or the paddles miss on a tablet.
    const Vec2 patient = _body ? _body->getPosition() : VisibleRect::center();
    // With the patient at (320, 780), the paddles go to (230, 580).
    _defibrillator = showSkeleton(*this, "defibrillator", patient - Vec2(90, 200));
    if (!_defibrillator) {
        finishStep(*this, tool);
        return;
    }
    // At this speed, an animation of 3 seconds takes 4.
    _defibrillator->getAnimation().setSpeed(0.75f);
    playSound("Sounds/Level1/defibriStarting.mp3");
    // The timer runs on the skeleton and not on the scene.
    _defibrillator->runAfter(SECONDS_TO_CHARGE, [] { playSound("Sounds/Level1/defibriSnap.mp3"); });
    playThen(_defibrillator, "Animation1", [this, tool] {
        finishStep(*this, tool);
        if (_defibrillator) _defibrillator->setVisible(false);
    });
}

void Level5::listen(WzTool* tool, const std::string& rect) {
    const Vec2 heart = beginStep(*this, tool, rect).center();
    Sprite* chestpiece = showPicture(*this, "bbstethoscope_1.png", heart, {0.45f, 0.95f});
    Armature* heartbeat = showSkeleton(*this, "stethoscope", heart + Vec2(150, 0));
    // Shared by both endings: after the heartbeat, or at once when its skeleton is missing.
    const auto putAway = [this, tool, chestpiece, heartbeat] {
        if (chestpiece) chestpiece->removeFromParent();
        if (heartbeat) heartbeat->removeFromParent();
        finishStep(*this, tool);
    };
    if (!heartbeat) return putAway();
    // Only prepares the animation and its ending; resumeSoon below sets it going together with the
    // sound. The step ends one second after the last beat.
    cue(heartbeat, "Animation1", [this, putAway] { runAfter(SECONDS_AFTER_HEARTBEAT, putAway); });
    resumeSoon(heartbeat, [] { playSound("Sounds/Level1/heart.mp3"); });
}

void Level5::setupPlate() {
    // Picking the bottle up again must not raise a second plate.
    if (_plate) return;
    // With its upper edge on the lower edge of the window, the plate starts just out of view.
    _plate = makePicture("Small_plates.png", VisibleRect::bottom(), anchor::TOP);
    if (!_plate) return;
    addToContentLayer(_plate.get(), PLATE_Z);
    const auto awaitBottle = [this] {
        logDebug("Plate move end");
        showIndicator(_plate->getPosition() + Vec2(-20, 30), Direction::Down);
        // The plate becomes a target only on arrival, so this target does not exist while the
        // plate is still rising.
        if (WzTool* bottle = getToolByName("bottle")) bottle->addNodeRect(_plate, "plate");
    };
    const Vec2 patient = _body ? _body->getPosition() : VisibleRect::center();
    _plate->runAction(
        act::sequence(act::moveTo(0.4f, patient - Vec2(0, 300)), act::call(awaitBottle)));
}

void Level5::standPlateOnChest() {
    const Node* spot = _body ? _body->getBone(PLATE_SPOT) : nullptr;
    if (!_plate || !spot) return;
    // It may still be on its way up from the tray.
    _plate->stopAllActions();
    const Node* layer = _plate->getParent();
    // The spot on the patient and the plate have different parents, so the point goes through
    // world space into the plate's layer.
    const Vec2 at = layer->convertToNodeSpace(spot->convertToWorldSpace({}));
    _plate->setPosition(at);
    // A step of length 1 on the spot, measured in the plate's layer, gives the scale. If the
    // patient is drawn at 1.5 times the size, the distance is 1.5 and the plate grows to match.
    _plate->setScale(layer->convertToNodeSpace(spot->convertToWorldSpace({1, 0})).distanceTo(at));
}

void Level5::hidePlate() {
    if (_plate) _plate->setVisible(false);
}

void Level5::setBottleDown(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    playSound(sounds::PLACE);
    if (!setToolDoneWithoutImage(tool, true) || !_plate) return;
    // Placed in the plate's own space and added as its child, so that the bottle moves, scales and
    // hides with the plate.
    Sprite* bottle = makePicture("bottle.png", _plate->getContentSize().center(), anchor::BOTTOM);
    if (!bottle) return;
    _plate->addChild(bottle);
    // The syringe gains the bottle as a target only once the bottle stands on the plate.
    if (WzTool* syringe = getToolByName("syringe")) syringe->addNodeRect(bottle, "bottle");
}

void Level5::inject(WzTool* tool, const std::string& rect) {
    beginStep(*this, tool, rect);
    const Node* arm = _body ? _body->getDisplay(ARM_MARK) : nullptr;
    WzArmature* needleTube =
        arm ? showSkeleton(*this, "needletube", worldCenterOf(arm) - Vec2(110, 40)) : nullptr;
    // Without the arm or the needle's skeleton there is nothing to tap, so the step is finished at
    // once.
    if (!needleTube) {
        finishStep(*this, tool);
        return;
    }
    // Kept for onNeedleIn, which places its arrow beside the needle.
    _needleTube = needleTube;
    advanceByTaps(needleTube, {.bone = "needletube_2",
                               .onTap = [] { playSound(sounds::CREAM); },
                               .onPause = [this](const std::string&) { onNeedleIn(); }});
    playThen(needleTube, "action4", [this, tool, needleTube] {
        // Ends the "hurt" movement that onNeedleIn started and hides the arm mark.
        rest("default_hurt");
        needleTube->removeFromParent();
        finishStep(*this, tool);
    });
}

void Level5::onNeedleIn() {
    playSound(sounds::OUCH);
    playSound(sounds::SQUIRT);
    // Played directly and not through rest, which would also hide the marks.
    if (_body) _body->getAnimation().play("hurt");
    if (_needleTube) showIndicator(_needleTube->getPosition() - Vec2(60, 0), Direction::Down);
}

void Level5::giveOxygen(WzTool* tool, const std::string& rect) {
    const Rect face = beginStep(*this, tool, rect);
    playSound(sounds::PLACE);
    showPicture(*this, "oxygen_u.png", face.center(), {0.2f, 0.95f});
    // The mask is the closing step, so it finishes the whole scene.
    finishScene(*this, tool);
}

void Level5::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) IsAllGameFinished = false;
    goTo1_2();
}

void Level5::goTo1_2() {
    // A skip can come in the middle of a step, so the pose and the marks are settled before the
    // next scene takes over.
    rest("default_2");
    handOver<Level5_2>(*this, this);
}

void Level5::allGameEnd(const Value&) {
    // Visibility, scale and place are all set afresh, so the ending does not depend on how the
    // later scenes left the patient.
    setVisible(true);
    if (_body) {
        _body->setVisible(true);
        _body->setScale(1);
        _G_SetPosition(_body, CHEERING_BODY.x, CHEERING_BODY.y);
    }
    backToMapScene();
}

void Level5::backToMapScene() {
    rest("default");
    endLevel(*this, IsAllGameFinished, _body, "smile");
}
