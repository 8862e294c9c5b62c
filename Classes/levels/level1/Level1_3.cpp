/*
 * Dries the patient in three rubs, then starts the heart and gives oxygen. A rub is a loop:
 * awaitDrying() opens the chest to touch, onBodyTouched() closes it and starts the towel, and
 * onRubEnded() either begins again or hands out the tools. The drying count picks what gets dry
 * and also ends the loop. The tools exist from the start but get their callbacks only after the
 * last rub. On skip() control goes back to the second scene, which ends the level.
 */
#include "Classes/levels/level1/Level1_3.h"

#include "Classes/levels/level1/Level1_2.h"
#include "Classes/levels/steps/Steps.h"
#include "engine/particles/ParticleSystem.h"

using namespace rescue;
using namespaceWz::WzArmature;

namespace {

/// Bones: the ring on the chest, and the target of the mask.
constexpr char CHEST[] = "Layer2";
// Also the key under which giveOxygen() asks the tool for the target's place.
constexpr char MOUTH[] = "mouth";

// Also the number of drips made, one set for each rub to take away.
constexpr int DRYINGS = 3;
// How long the wet bones take to fade, and how long a rub lasts when there is no towel to time it.
constexpr float DRYING_SECONDS = 1.1f;
constexpr Vec2 HAND_PLACE{200, 500};
constexpr Vec2 TOWEL_PLACE{320, 480};
constexpr Vec2 DRIPS_PLACE{320, 600};

constexpr float TRAY_Y = -90;
constexpr int TRAY_Z = 99;

constexpr Vec2 PADDLES_IN_ICON{260, 40};
constexpr Vec2 DEFIBRILLATOR_PLACE{200, 500};
constexpr float DEFIBRILLATOR_SPEED = 0.6f;
constexpr float CHARGING_SECONDS = 2;

// The point of the mask's picture, as fractions of its size, that is laid on the mouth.
constexpr Vec2 MASK_ANCHOR{0.55f, 0.65f};
constexpr Vec2 MOUTH_TO_MASK{2, 20};
constexpr float OXYGEN_SECONDS = 3.5f;

/// What that drying, counted from 0, takes away: the bones whose names begin so, and the drips of
/// that name.
std::string wetnessOf(int drying) {
    // Drying 0 gives "wet1" and drying 2 gives "wet3".
    return format("wet%d", drying + 1);
}

}  // namespace

Level1_3* Level1_3::create(Level1_2* parent) {
    auto* scene = makeRef<Level1_3>();
    return scene->init(parent) ? scene : nullptr;
}

// The body has to exist before initTools(), which ties both tools to its bones.
bool Level1_3::init(Level1_2* parent) {
    if (!initWithUI(HUD)) return false;
    _secondScene = parent;
    setBackground(POND_BANK);
    initModel();
    _tray = Sprite::createWithSpriteFrameName("pan.png");
    if (!_body || !_tray) return false;
    initTools();
    return true;
}

void Level1_3::onExit() {
    // This also cuts off the looping respirator. Whoever removes this scene should start new
    // sounds afterwards.
    AudioHelper::getInstance()->stopAllSound();
    CustomLevelLayer::onExit();
}

void Level1_3::initModel() {
    _model = _secondScene->getModel();
    _bodyAnimationName = bodyName(_model);
    _skeletons.load({_bodyAnimationName});
    _body = place(*this, WzArmature::create(_bodyAnimationName), BODY_PLACE, 0);
    if (!_body) return;
    _body->getAnimation().play("default_water");
    // Played and paused at once, the movement only sets the wet pose, which holds until the first
    // rub.
    _body->getAnimation().pause();
    for (int drying = 0; drying < DRYINGS; ++drying) {
        // All three drip from the same place, so the water thins out with each rub. The name is
        // what dryOff() removes them by.
        auto* drips = ParticleSystem::create("Levels/Level1/drips.plist");
        if (place(*this, drips, DRIPS_PLACE, 1)) drips->setName(wetnessOf(drying));
    }
    awaitDrying();
}

/// They get their turn, and their callbacks, once the patient is dry.
void Level1_3::initTools() {
    standTray(_tray, TRAY_Y);
    addChild(_tray, TRAY_Z);

    _defibrillator =
        addTool(_tray, {"defibrillator", "defibrillator_4", "defibrillator_icon", {270, 290}});
    if (_defibrillator) {
        _defibrillator->getDefaultImg()->setScale(0.7f);
        _defibrillator->addBoneRect(_body, CHEST);
    }

    _oxygen = addTool(_tray, {"oxygen", "oxygen_icon_black", "oxygen_use", {550, 220}});
    if (_oxygen) {
        _oxygen->setResponsePoint({0.385f, 0.95f});
        _oxygen->setDragPoint({0.385f, 0.92f});
        _oxygen->addBoneRect(_body, MOUTH);
    }
}

void Level1_3::awaitDrying() {
    // The ring and the touch are both switched off by a rub, so they have to be set again before
    // each one.
    setBoneOpacity(_body, CHEST, 255);
    _body->setTouchEnable([this](const Touch& touch) { return onBodyTouched(touch); });
    showHand();
}

void Level1_3::showHand() {
    _hand = Sprite::create("Levels/hand.png");
    if (!_hand) return;
    _hand->setFlippedX(true);
    _hand->setPosition(inWorld(HAND_PLACE));
    _hand->runAction(act::forever(act::thereAndBack(act::moveBy(0.25f, {10, 0}))));
    getIndicatorLayer()->addChild(_hand);
}

bool Level1_3::onBodyTouched(const Touch& touch) {
    // A touch beside the ring is not taken and changes nothing.
    if (!steps::isOnBone(_body, CHEST, touch)) return false;
    if (_hand) _hand->removeFromParent();
    setBoneOpacity(_body, CHEST, 0);
    // Closed for the length of the rub, so that impatient touches do not count as further dryings.
    _body->disableTouch();
    playSound(CLOTH_SOUND);
    playSound("Sounds/Level1/Splashwatersmall.mp3");

    // The towel is a second armature of the patient's own skeleton, playing another movement above
    // the body.
    if (Armature* towel = place(*this, Armature::create(_bodyAnimationName), TOWEL_PLACE, 2)) {
        towel->getAnimation().play(TOWEL);
        towel->getAnimation().setCompleteHandler([this, towel] {
            towel->removeFromParent();
            onRubEnded();
        });
    } else {
        // Without a towel there is no movement whose end could be awaited, so a timer keeps the
        // drying going.
        runAfter(DRYING_SECONDS, [this] { onRubEnded(); });
    }
    _body->getAnimation().play(BE_RUBBED);
    // Has to come before onRubEnded() raises the count, which still names the current drying here.
    dryOff();
    return true;
}

void Level1_3::dryOff() {
    const std::string wetness = wetnessOf(_dryingCount);
    for (Bone* bone : _body->getBones()) {
        // The bones fade over 1.1 seconds, whereas the drips of the same name vanish at once.
        if (bone->getName().starts_with(wetness)) bone->runAction(act::fadeOut(DRYING_SECONDS));
    }
    _contentLayer->removeChildByName(wetness);
}

void Level1_3::onRubEnded() {
    _body->getAnimation().pause();
    // Counts of 1 and 2 ask for another rub; 3 hands out the tools.
    ++_dryingCount < DRYINGS ? awaitDrying() : handOutTools();
}

/// A tool whose picture is missing is left out, and the other is the first in the tool list.
void Level1_3::handOutTools() {
    int index = 0;
    if (_defibrillator) initToolDelegate(_defibrillator, index++);
    if (_oxygen) initToolDelegate(_oxygen, index++);
    // Loaded here because defibrillate() creates an armature from it.
    _skeletons.load({"defibrillator"});
    // With no defibrillator the oxygen takes the first turn instead of waiting for
    // onHeartStarted().
    if (!_defibrillator) {
        if (_oxygen) _oxygen->setEnable(!_oxygen->isToolLocked());
        showInTray(_oxygen, "oxygen_icon");
        return;
    }
    if (Node* lock = _defibrillator->getChildByTag(LOCK_TAG)) {
        lock->setPosition(_G_GetCenterOfNode(_defibrillator));
    }
    // A locked tool is shown in its turn but cannot be used yet.
    _defibrillator->setEnable(!_defibrillator->isToolLocked());
    showInTray(_defibrillator, "defibrillator_icon");
    // Both pictures get paddles of their own, so they are seen in the tray as well as in the hand.
    for (Sprite* image : {_defibrillator->getDefaultImg(), _defibrillator->getUseImg()}) {
        image->addChild(steps::makePicture(frame("defibrillator_2"), PADDLES_IN_ICON), 1);
    }
}

void Level1_3::unlockTool(SpaTool* tool, bool next) {
    CustomLevelLayer::unlockTool(tool, next);
    playSound("Sounds/Public/unlock_gift.mp3");
    // Without a tool there is no place for the particles, though the sound has been played.
    if (!tool) return;
    steps::showParticles(*this, "Levels/particles/unlockgift.plist", steps::worldCenterOf(tool));
}

void Level1_3::onSpaToolDown(SpaTool* tool, Vec2 point) {
    CustomLevelLayer::onSpaToolDown(tool, point);
    steady(tool);
    // The ring marks the target only while the defibrillator is held; letting go hides it again.
    if (tool == _defibrillator) setBoneOpacity(_body, CHEST, 255);
}

void Level1_3::onSpaToolUp(SpaTool* tool, Vec2 point) {
    CustomLevelLayer::onSpaToolUp(tool, point);
    if (tool == _defibrillator) setBoneOpacity(_body, CHEST, 0);
}

void Level1_3::onSpaToolEnterRect(SpaTool* tool, const std::string&, Vec2) {
    // Only two tools have targets in this scene, so whatever is not the defibrillator is the
    // oxygen.
    tool == _defibrillator ? defibrillate() : giveOxygen();
}

void Level1_3::defibrillate() {
    setBoneOpacity(_body, CHEST, 0);
    dismissIndicator();
    // The machine on the chest stands in for the tool, which onHeartStarted() shows again.
    _defibrillator->setVisible(false);
    removeTarget(_defibrillator);

    Armature* machine = place(*this, Armature::create("defibrillator"), DEFIBRILLATOR_PLACE, 3);
    if (!machine) return;
    machine->getAnimation().play(0);
    machine->getAnimation().setSpeed(DEFIBRILLATOR_SPEED);
    playSound("Sounds/Level1/defibriStarting.mp3");
    // The timer belongs to the machine, alongside the movement whose end removes it.
    machine->runAfter(CHARGING_SECONDS, [] { playSound("Sounds/Level1/defibriSnap.mp3"); });
    machine->getAnimation().setCompleteHandler([this, machine] {
        machine->removeFromParent();
        onHeartStarted();
    });
}

void Level1_3::onHeartStarted() {
    playSound("Sounds/Public/better.mp3");
    _body->getAnimation().play(WAKE);
    _defibrillator->setVisible(true);
    setToolDoneWithoutImage(_defibrillator, false);
    switchSpaTool(false);
    showInTray(_oxygen, "oxygen_icon");
}

void Level1_3::giveOxygen() {
    takeFromHand(_oxygen);
    playSound(sounds::PLACE);
    dismissIndicator();
    showInHand(_oxygen, "oxygen_icon");
    Sprite* mask = _oxygen->getUseImg();
    // The anchor is set on the picture that showInHand() has just chosen. The mouth's centre is
    // then converted into the tool's space, in which that picture is placed.
    mask->setAnchorPoint(MASK_ANCHOR);
    mask->setPosition(_oxygen->convertToNodeSpace(_oxygen->getBoneRect(MOUTH).center()) +
                      MOUTH_TO_MASK);

    _body->getAnimation().play("default_water");
    setBoneOpacity(_body, CHEST, 0);
    AudioHelper::getInstance()->playLoopSound("Sounds/Public/respirator.mp3", 1.5f, 2);
    // The target is kept until takeMaskOff(), since the mask's place is still read from it above.
    _oxygen->runAfter(OXYGEN_SECONDS, [this] { takeMaskOff(); });
}

void Level1_3::takeMaskOff() {
    _body->getAnimation().play("smile");
    removeTarget(_oxygen);
    setToolDoneWithoutImage(_oxygen, false);
    setGameFinish(false, SECONDS_BEFORE_REWARD);
}

void Level1_3::skip() {
    CustomLevelLayer::skip();
    // There is no later scene to open. The second scene checks whether all three were finished and
    // removes this one before it celebrates.
    _secondScene->backToScene1();
}
