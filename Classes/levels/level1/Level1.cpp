/*
 * Plays the first scene of the level, in which a patient is treated with a cuff, an injection and
 * a stethoscope. Dragging a tool to its place starts its step: the cuff and stethoscope react to
 * areas while they move, the needle tube to entering the arm's bone. The injection runs as a
 * chain, from insertNeedle through armNeedle and inject, which repeat for each push, to
 * withdrawNeedle, which brings out the stethoscope. Its heartbeats finish the game. The body must
 * exist for all of this, so init fails without it.
 */
#include "Classes/levels/level1/Level1.h"

#include "Classes/levels/level1/Level1_2.h"
#include "Classes/levels/level1/Level1_index.h"
#include "Classes/levels/steps/Steps.h"
#include "Classes/platform_bridges/Analytics.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureStore.h"

using namespace rescue;

namespace {

constexpr int REPLAY_TAG = 1409;
constexpr float REPLAY_SECONDS = 5;

/// The bone that marks the place for the injection.
constexpr char ARM[] = "Layer1";
constexpr Vec2 NEEDLE_PLACE{75, 490};
constexpr Vec2 NEEDLE_TO_ARROW{-20, 20};
constexpr float INSERTION_SECONDS = 0.9f;
constexpr float PUSH_SECONDS = 0.85f;
constexpr int PUSHES = 2;

constexpr Vec2 HEART_PLACE{350, 550};
constexpr Vec2 STETHOSCOPE_PLACE{450, 480};
/// In the tool's own space.
constexpr Vec2 STETHOSCOPE_PUT_DOWN{-100, 100};
constexpr int OVER_TRAY_Z = 101;
constexpr int HEARTBEATS = 3;
constexpr float HEARTBEAT_SECONDS = 1;

}  // namespace

void Level1::loadResourcesAsync() {
    // Set before anything is loaded, because the skeleton is requested by this name here and
    // initModel creates the body from it later.
    _bodyAnimationName = bodyName(_model);
    addSheetAsync("Levels/Level1/level1");
    CustomLevelLayer::loadResourcesAsync();
    TextureCache::get().addImageAsync(POND_BANK, this, [](Texture*) {});
    _skeletons.loadAsync(*this, {_bodyAnimationName});
}

bool Level1::init() {
    if (!initWithUI(HUD)) return false;
    setBackground(POND_BANK);
    initModel();
    if (!_body) return false;
    initTable();
    refreshAnimation();
    // Requests pictures for the index scene ahead of time.
    prefetch({Level1_index::BACKGROUND, Level1_index::armPicture(_model)});
    return true;
}

void Level1::onEnter() {
    Analytics::getInstance()->sendScreenEvent("wardel1.0_core_drowningrescue");
    CustomLevelLayer::onEnter();
}

void Level1::onExit() {
    AudioHelper::getInstance()->stopAllSound();
    CustomLevelLayer::onExit();
}

void Level1::initModel() {
    _body = place(*this, Armature::create(_bodyAnimationName), BODY_PLACE, 0);
    if (!_body) return;
    _body->getAnimation().play("default");
    // The marked arm stays invisible until the needle tube is picked up; holdNeedle shows it.
    setBoneOpacity(_body, ARM, 0);
}

void Level1::initTable() {
    _tray = addTray(*this);
    if (_tray) initTools();
}

/// A tool whose picture is missing is left out, and those after it move up in the tool list.
void Level1::initTools() {
    int index = 0;
    initCuff();
    if (_cuff) initToolDelegate(_cuff, index++);

    _needleTube =
        addTool(_tray, {"needletube", "needletube_icon_black", "needletube_icon", {400, 150}});
    if (_needleTube) {
        // Makes the arm's bone the tool's target. Reaching it arrives in onSpaToolEnterRect, and
        // withdrawNeedle removes the target again.
        _needleTube->addBoneRect(_body, ARM);
        _needleTube->setResponsePoint(anchor::TOP_RIGHT);
        initToolDelegate(_needleTube, index++);
    }

    _stethoscope =
        addTool(_tray, {"stethoscope", "stethoscope_icon_black", "stethoscope_use", {560, 145}});
    if (_stethoscope) {
        _stethoscope->setResponsePoint(anchor::TOP_RIGHT);
        _stethoscope->setDragPoint(anchor::TOP_RIGHT);
        initToolDelegate(_stethoscope, index++);
    }

    _heartBox = place(*this, Sprite::create("Levels/Level1/heart.png"), HEART_PLACE, 3);
    if (!_heartBox) return;
    // The area is noted once and stays in use after the picture is hidden. The picture itself
    // appears only while the stethoscope is held.
    _heartArea = _heartBox->getBoundingBox();
    _heartBox->setVisible(false);
}

void Level1::refreshAnimation() {
    // While the needle is held, holdNeedle has its own animation running, which a replay would
    // restart. The timer below is renewed in either case, so replays resume once the needle is let
    // go.
    if (!_needleHeld) _body->getAnimation().play("default", Loop::Once);
    runAfter(
        REPLAY_SECONDS, [this] { refreshAnimation(); }, REPLAY_TAG);
}

void Level1::onSpaToolDown(SpaTool* tool, Vec2 point) {
    CustomLevelLayer::onSpaToolDown(tool, point);
    steady(tool);
    // The stethoscope is what remains after the other two, here and in onSpaToolUp. A further tool
    // would need its own branch before the last one.
    if (tool == _cuff) changeBigAnimation();
    else if (tool == _needleTube) holdNeedle(true);
    else if (_heartBox) _heartBox->setVisible(true);
}

void Level1::onSpaToolUp(SpaTool* tool, Vec2 point) {
    CustomLevelLayer::onSpaToolUp(tool, point);
    if (tool == _cuff) changeSmallAnimation(tool, true);
    else if (tool == _needleTube) holdNeedle(false);
    else if (_heartBox) _heartBox->setVisible(false);
}

void Level1::onSpaToolMove(SpaTool* tool, Vec2 previous, Vec2 current) {
    CustomLevelLayer::onSpaToolMove(tool, previous, current);
    if (tool == _cuff && _cuffArea.contains(current)) placeCuff();
    else if (tool == _stethoscope && _heartArea.contains(current)) placeStethoscope();
}

void Level1::onSpaToolEnterRect(SpaTool* tool, const std::string& rect, Vec2 point) {
    CustomLevelLayer::onSpaToolEnterRect(tool, rect, point);
    if (tool == _needleTube) insertNeedle();
}

void Level1::holdNeedle(bool held) {
    _needleHeld = held;
    if (held) _body->getAnimation().play("default");
    setBoneOpacity(_body, ARM, held ? 255 : 0);
}

void Level1::insertNeedle() {
    // The tool leaves the hand and is hidden, because the needle's own skeleton takes its place on
    // the arm until withdrawNeedle.
    takeFromHand(_needleTube);
    _needleTube->setVisible(false);
    _body->getAnimation().play(WINCE);
    dismissIndicator();

    _skeletons.load({"needletube"});
    _needle = place(*this, WzArmature::create("needletube"), NEEDLE_PLACE, 2);
    if (!_needle) return;
    _needle->getAnimation().play(0);
    playSound(sounds::OUCH);
    playSound(STAB_SOUND);
    // Lets the insertion play before the needle can be tapped.
    _needle->runAfter(INSERTION_SECONDS, [this] { armNeedle(); });
}

void Level1::armNeedle() {
    showIndicator(inWorld(NEEDLE_PLACE) + NEEDLE_TO_ARROW, Direction::Down);
    // Freezes the needle partway through its animation. Each accepted tap resumes it from there,
    // so the animation advances one push at a time.
    _needle->getAnimation().pause();
    _needle->setTouchEnable([this](const Touch& touch) { return inject(touch); });
}

bool Level1::inject(const Touch& touch) {
    // A touch beside this bone is refused and changes nothing, so the needle keeps waiting.
    if (!steps::isOnBone(_needle, "needletube_2", touch)) return false;
    dismissIndicator();
    playSound(sounds::SQUIRT);
    _needle->getAnimation().resume();
    // Touch stays off until armNeedle turns it on again, so extra taps during a push aren't
    // counted.
    _needle->disableTouch();
    // With 2 pushes, the first tap makes the count 1 and arms the needle again after 0.85 seconds.
    // The second makes it 2, so the animation runs to its end and the needle is withdrawn.
    if (++_needleTapCount < PUSHES) _needle->runAfter(PUSH_SECONDS, [this] { armNeedle(); });
    else _needle->getAnimation().setCompleteHandler([this] { withdrawNeedle(); });
    return true;
}

void Level1::withdrawNeedle() {
    _needle->removeFromParent();
    _body->getAnimation().play("default");
    setBoneOpacity(_body, ARM, 0);
    // The tool was hidden by insertNeedle and has to be visible again before it is marked as done.
    if (_needleTube) _needleTube->setVisible(true);
    removeTarget(_needleTube);
    setToolDoneWithoutImage(_needleTube, false);
    switchSpaTool(false);
    // The stethoscope gets its usable picture in the tray only now, after the injection.
    showInTray(_stethoscope, "stethoscope_icon");
}

void Level1::placeStethoscope() {
    takeFromHand(_stethoscope);
    // It is put down while the heart is heard: its picture is drawn so as to lie in its place.
    _stethoscope->setDragPoint(anchor::CENTER);
    _stethoscope->getUseImg()->setPosition(STETHOSCOPE_PUT_DOWN);
    if (_heartBox) _heartBox->setVisible(false);
    _skeletons.load({"stethoscope"});
    playSound(sounds::PLACE);
    addSte2Heart(_stethoscope);
    // Requests the pictures for the following scene now, while the heartbeats keep the player
    // busy.
    prefetch({Level1_2::BACKGROUND, _skeletons.pictureOf(_bodyAnimationName + "_face")});
}

void Level1::addSte2Heart(SpaTool* tool) {
    // Held weakly, because the armature may be gone by the time the timer below looks at it.
    const Weak<Armature> listening =
        place(*this, Armature::create("stethoscope"), STETHOSCOPE_PLACE, OVER_TRAY_Z);
    if (!listening) return;
    listening->getAnimation().play(0);
    AudioHelper::getInstance()->playLoopSound("Sounds/Level1/heart.mp3", HEARTBEAT_SECONDS,
                                              HEARTBEATS);
    // Waits for 3 beats of 1 second each, the same numbers the sound is given, so the armature
    // goes as the last beat ends. The tool is marked as done before the game is finished.
    runAfter(HEARTBEATS * HEARTBEAT_SECONDS, [this, tool, listening] {
        if (listening) listening->removeFromParent();
        setToolDoneWithoutImage(tool, false);
        setGameFinish(false, SECONDS_BEFORE_REWARD);
    });
}

void Level1::skip() {
    CustomLevelLayer::skip();
    goTo1_2();
}

void Level1::goTo1_2() {
    // The tools are cleared before their tray is removed.
    clearSpaTool();
    if (_tray) _tray->removeFromParent();
    ArmatureStore::remove(_skeletons.fileOf(_bodyAnimationName));
    auto* next = Level1_2::create(this);
    if (!next) return;
    addNewScene(next);
    // This scene is hidden only after the next has been added, so the scenery stays in view if
    // that can't be created.
    showScenery(false);
}

// Hides the layers without removing them, so they can be shown again by passing true.
void Level1::showScenery(bool shown) {
    _bgLayer->setVisible(shown);
    _contentLayer->setVisible(shown);
}
