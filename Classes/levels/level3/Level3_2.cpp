/*
 * Gives the injection and lets the child choose a plaster. A tapped bottle moves to the middle and
 * waits for one shake read from the accelerometer, after which the needle tool can be carried to
 * it. The tool then gives way to a skeleton that is tapped twice, once to draw the medicine and
 * once to inject it, with _needleState deciding what a tap means. The plaster comes from the item
 * box and ends the scene. The body belongs to Level3, and most pictures may be missing: the steps
 * then go on without them.
 */
#include "Classes/levels/level3/Level3_2.h"

#include "Classes/levels/level3/Level3.h"
#include "Classes/levels/steps/Steps.h"
#include "engine/core/Clock.h"

using namespace steps;

namespace {

constexpr int PICTURE_Z = 50;

/// A shake changes the reading by more than the root of this, in g.
constexpr double LEAST_JOLT_SQUARED = 0.2;
constexpr double SECONDS_BETWEEN_SHAKES = 0.05;

// Where the needle's skeleton has its origin, and where the arrows stand from there.
constexpr Vec2 NEEDLE_FROM_BOTTLE{105, 0};
constexpr Vec2 ARROW_AT_BOTTLE{-150, 220};
constexpr Vec2 NEEDLE_FROM_PATCH{210, -120};
constexpr Vec2 ARROW_AT_ARM{-80, 260};

constexpr Vec2 PLASTER_FROM_PATCH{5, 0};
constexpr char CARRY_HINT[] = "syringe_carry";
/// Where the needle's tip is drawn in that hint.
constexpr Vec2 CARRIED_TIP{0.5f, 0.2f};
constexpr Vec2 BOTTLE_NECK{0.5f, 0.85f};
constexpr float SECONDS_TO_ADMIRE = 0.5f;
constexpr float SECONDS_BEFORE_LEVEL_END = 0.2f;

double distanceSquared(const Acceleration& one, const Acceleration& other) {
    const double x = one.x - other.x, y = one.y - other.y, z = one.z - other.z;
    return x * x + y * y + z * z;
}

/// What ails the patient lies on bones of its own, over a healthy child.
void cure(const Armature& body) {
    for (const char* sign : {"fever", "heavy_lids", "pout", "sweat", "thermometer"}) {
        // A body that lacks one of these displays is passed over, so not every model needs them
        // all.
        if (Sprite* shown = body.getDisplay(sign)) shown->runAction(act::fadeOut(0.8f));
    }
    for (const char* germ : {"germ_1", "germ_2", "germ_3"}) {
        Sprite* shown = body.getDisplay(germ);
        if (!shown) continue;
        // Each germ swells to 1.3 times its size in 0.2 seconds, then makes one and a half turns
        // while shrinking to nothing, 0.9 seconds in all.
        shown->runAction(
            act::sequence(act::scaleTo(0.2f, 1.3f),
                          act::together(act::rotateBy(0.7f, 540), act::scaleTo(0.7f, 0))));
    }
}

}  // namespace

bool Level3_2::init(Level3* root) {
    if (!initWithUI("UI/level_5.ExportJson")) return false;
    _body = root->getBody();
    initWidgets();
    initPaste();
    initToolPage();
    initSpecialTools();
    // Readings may arrive from here on, but onAcceleration() ignores them until askForShake() arms
    // it.
    _accelerationListener =
        addAccelerationListener(std::bind_front(&Level3_2::onAcceleration, this));
    return true;
}

void Level3_2::initPaste() {
    // The box counts its designs from 0, and showPaste() adds 1 for the file name.
    const auto stickOn = [this](int position) {
        logDebug("show paste");
        showPaste(position);
        playSound(sounds::PLACE);
        _item_box.setVisible(false);
    };
    _item_box.fill({.key = ItemBox::numbered("l2_paste_"),
                    .picture = ItemBox::numbered("woundplast2_U", ".png"),
                    .freeCount = 2,
                    .onUse = stickOn});
}

void Level3_2::initToolPage() {
    buildTray(
        *this,
        {.table = "Levels/Level3/level2_2_tools.csv", .startX = leftOfCenter(150), .gap = 40});
}

void Level3_2::initSpecialTools() {
    for (const char* name : {"bottle", "paste"}) {
        if (WzTool* tool = getToolByName(name)) tool->setClickLogicDown(true);
    }
}

void Level3_2::onToolDown(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolDown(tool, point);
    const auto& name = tool->getName();
    if (name == "bottle") takeBottle(tool);
    else if (name == "needle") dismissIndicator(CARRY_HINT);
    else if (name == "paste") _item_box.openWith(tool);
}

// The hint returns only for a needle that still has a target and is visible. One that has been
// used has lost its part in this step.
void Level3_2::onToolUp(WzTool* tool, Vec2 point) {
    CustomLevelLayer::onToolUp(tool, point);
    // Let go on the way, it is shown the way again.
    if (tool->getName() == "needle" && tool->getBoneRectCount() > 0 && tool->isVisible()) {
        showCarry(tool);
    }
}

void Level3_2::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    if (tool->getName() != "needle") return;
    beginStep(*this, tool, rect);
    showNeedle(tool);
}

void Level3_2::uiButtonCallback(Widget* sender, TouchEventType type) {
    // The item box sees each press first, and the base class gets only those the box does not
    // take.
    if (!_item_box.press(sender, type)) CustomLevelLayer::uiButtonCallback(sender, type);
}

// The bottle

void Level3_2::takeBottle(WzTool* tool) {
    // The bottle reacts to a tap, so the gesture is ended by hand before its target is removed and
    // the tool hidden.
    onToolUp(tool, {});
    tool->removeBoneRect(tool->getBoneName());
    showBottleToShake(tool);
}

void Level3_2::showBottleToShake(WzTool* tool) {
    tool->setVisible(false);
    _bottle = showPicture(*this, "bottle_U.png", worldCenterOf(tool->getDefaultImg()),
                          anchor::CENTER, PICTURE_Z);
    // Without its picture the bottle is shaken where it would have stood.
    if (!_bottle) return askForShake();
    aimNeedleAtBottle();
    const Vec2 middle = _G_GetPosition(320, 400, BorderType::DESIGN, BorderType::BOTTOM);
    // The shake is armed only after the one-second move, so jolts on the way do not count.
    _bottle->runAction(act::sequence(act::moveTo(1, middle), act::call([this] { askForShake(); })));
}

// Makes the bottle's picture the needle's target in place of the one from the tool table. It runs
// when the picture appears and again after the shake, when the picture has moved and changed its
// image.
void Level3_2::aimNeedleAtBottle() {
    WzTool* needle = getToolByName("needle");
    if (!needle || !_bottle) return;
    if (ToolBean* bean = needle->getToolBean()) bean->boneName = "bottle";
    needle->bindNode(_bottle);
}

void Level3_2::askForShake() {
    // Armed before the check for a picture, so the game can go on without one.
    _shakingArmed = true;
    if (!_bottle) return;
    const Vec2 middle = _G_GetCenterOfNode(_bottle);
    if (Sprite* tablet = makePicture("IPAD.png", middle)) {
        tablet->setRotation(-30);
        // From -30 degrees the tablet turns by 60 and back, so it swings between -30 and 30. Both
        // hints are children of the bottle, and onBottleShaked() clears them together.
        tablet->runAction(act::forever(act::thereAndBack(act::rotateBy(0.6f, 60))));
        _bottle->addChild(tablet);
    }
    _bottle->addChild(makePicture("title_shake.png", middle + Vec2(0, -200)));
}

void Level3_2::onAcceleration(const Acceleration& reading) {
    if (!_shakingArmed) return;
    // The first reading has no predecessor and is compared with itself. The distance is then 0, so
    // merely arming the listener can't pass for a shake.
    const Acceleration previous = std::exchange(_previousReading, reading).value_or(reading);
    // Squares are compared, which saves the root. A change of 0.4 on one axis gives 0.16 and is
    // ignored, while 0.5 gives 0.25 and counts.
    if (distanceSquared(reading, previous) <= LEAST_JOLT_SQUARED) return;
    if (Clock::seconds() - _lastShakeTime <= SECONDS_BETWEEN_SHAKES) return;

    _lastShakeTime = Clock::seconds();
    if (_bottle) _bottle->runAction(act::repeat(act::thereAndBack(act::moveBy(0.2f, {15, 15})), 3));
    onBottleShaked();
}

// One shake is enough: it disarms the check and removes the listener, and the pointer is cleared
// in the same step so that it can't be removed twice.
void Level3_2::onBottleShaked() {
    _shakingArmed = false;
    if (AccelerationListener* listener = std::exchange(_accelerationListener, nullptr)) {
        listener->remove();
    }
    if (_bottle) {
        _bottle->removeAllChildren();
        _bottle->setSpriteFrame("bottle_shaken.png");
    }
    aimNeedleAtBottle();
    WzTool* bottle = getToolByName("bottle");
    // The carrying hint appears only if the bottle was accepted as done.
    if (bottle && setToolDoneWithoutImage(bottle, true)) {
        if (WzTool* needle = getToolByName("needle")) showCarry(needle);
    }
}

/// A hand carries a small syringe from the tray up into the bottle, over and over, until the
/// syringe is taken.
void Level3_2::showCarry(const WzTool* needle) {
    // onToolUp() may call this again and again, so the earlier ghost goes first and two never
    // overlap.
    dismissIndicator(CARRY_HINT);
    if (!_bottle) return;
    Sprite* ghost = makePicture("syringe_carry.png", worldCenterOf(needle), CARRIED_TIP);
    if (!ghost) return;
    const Vec2 home = ghost->getPosition();
    // The needle goes in at the top, and the bottle stays in sight beneath.
    const Vec2 bottleNeck = _bottle->getWorldBox().at(BOTTLE_NECK);
    // The name is what lets dismissIndicator(CARRY_HINT) find the ghost later.
    ghost->setName(CARRY_HINT);
    ghost->setOpacity(0);
    // One round takes 3 seconds. The ghost travels home after fading out, so only the way to the
    // bottle is seen.
    ghost->runAction(act::forever(act::sequence(act::fadeIn(0.3f), act::delay(0.3f),
                                                act::moveTo(1.1f, bottleNeck), act::delay(0.5f),
                                                act::fadeOut(0.3f), act::moveTo(0.5f, home))));
    getIndicatorLayer()->addChild(ghost);
}

// The needle

void Level3_2::showNeedle(WzTool* tool) {
    dismissIndicator(CARRY_HINT);
    _needle = WzArmature::create("needletube_2");
    // Without its skeleton the medicine is given at once.
    if (!_needle || !_bottle) return endInjection(tool);
    // The bottle's position must be read before its picture is removed below.
    _needle->setPosition(_bottle->getPosition() + NEEDLE_FROM_BOTTLE);
    add2ToolsLayer(_needle, PICTURE_Z);
    std::exchange(_bottle, nullptr)->removeFromParent();  // The skeleton brings its own.
    // Taps are taken from now on, but the state is still Arriving, so they move nothing forward
    // until "rotate" has ended.
    _needle->setTouchEnable(std::bind_front(&Level3_2::tapNeedle, this, tool));
    playThen(_needle, "rotate", [this] { waitAtBottle(); });
}

// A tap on the bone always sounds and is consumed, but only AtBottle and AtArm lead on. Both
// handlers change the state at once, so a quick second tap can't start the same animation again.
bool Level3_2::tapNeedle(WzTool* tool, const Touch& touch) {
    if (!isOnBone(_needle, "needletube_3", touch)) return false;
    playSound(sounds::BANDAGE);
    if (_needleState == NeedleState::AtBottle) drawMedicine(tool);
    else if (_needleState == NeedleState::AtArm) pushPlunger();
    return true;
}

void Level3_2::waitAtBottle() {
    _needleState = NeedleState::AtBottle;
    showIndicator(_needle->getPosition() + ARROW_AT_BOTTLE, Direction::Up);
    playSound(sounds::POP);
}

void Level3_2::drawMedicine(WzTool* tool) {
    _needleState = NeedleState::Drawing;
    dismissIndicator();
    playSound(sounds::SQUIRT);
    // After "RP" the needle jumps from the bottle to the arm, before "rotate_2" plays there.
    // Without a patch it stays where it is and the steps continue.
    playThen(_needle, "RP", [this, tool] {
        if (const Sprite* patch = getPatch()) {
            _needle->setPosition(worldCenterOf(patch) + NEEDLE_FROM_PATCH);
        }
        playThen(_needle, "rotate_2", [this, tool] { waitAtArm(tool); });
    });
}

void Level3_2::waitAtArm(WzTool* tool) {
    _needleState = NeedleState::AtArm;
    if (_body) _body->getAnimation().play("sad");
    // The animation and its ending are set up here, while the player has yet to tap; pushPlunger()
    // lets it run with resume().
    cue(_needle, "injection", [this, tool] { endInjection(tool); });
    showIndicator(_needle->getPosition() + ARROW_AT_ARM, Direction::DownLeft);
    playSound(sounds::SWAB);
    playSound(sounds::OUCH);
}

void Level3_2::pushPlunger() {
    _needleState = NeedleState::Injecting;
    _needle->getAnimation().resume();
    dismissIndicator();
    playSound(sounds::STRONG_SQUIRT);
}

// Also reached straight from showNeedle() when there is no skeleton or no bottle, so the needle
// may be null here.
void Level3_2::endInjection(WzTool* tool) {
    if (Node* needle = std::exchange(_needle, nullptr)) needle->removeFromParent();
    if (_body) {
        _body->getAnimation().play("calm");
        cure(*_body);
    }
    finishStep(*this, tool);
}

// The plaster, and the end

void Level3_2::showPaste(int position) {
    WzTool* tool = getCurrentTool();
    if (!tool) return;
    // Position 0 becomes design 1 and loads "woundplast2_U1_1.png".
    const int design = position + 1;
    // Without the patch there is no place for it, and the arm stays bare.
    if (const Sprite* patch = getPatch()) {
        layDressing(*this, format("Levels/Level3/woundplast2_U%d_%d.png", design, design),
                    worldCenterOf(patch) + PLASTER_FROM_PATCH);
    }
    // The tool is retired at once, since the scene ends only half a second later and no second
    // plaster should be chosen meanwhile.
    tool->removeBoneRect(tool->getBoneName());
    tool->setEnable(false);
    runAfter(SECONDS_TO_ADMIRE, [this, tool] { finishScene(*this, tool); });
}

// Null without a body or a display on that bone; callers check for it and carry on without the
// patch.
Sprite* Level3_2::getPatch() const {
    return _body ? _body->getDisplay(Level3::PATCH) : nullptr;
}

// True only if no earlier scene cleared the flag and this one is finished too.
bool Level3_2::isAllSceneFinish() const {
    return Level3::IsAllGameFinished && isGameFinish();
}

void Level3_2::skip() {
    CustomLevelLayer::skip();
    // The needle has just gone with the tools layer, so there is nothing left to cry about.
    if (_body && _body->getAnimation().getCurrentMovement() == "sad") {
        _body->getAnimation().play("calm");
    }
    // Written before the end is announced, because Level3::backToMapScene() passes this flag on
    // when it closes the level.
    Level3::IsAllGameFinished = isAllSceneFinish();
    announceLevelEnd(*this, SECONDS_BEFORE_LEVEL_END);
}
