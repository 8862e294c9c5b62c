// Level1: the blood pressure, from the zoom onto the arm to the reading of the gauge.

#include "Classes/levels/level1/Level1.h"
#include "Classes/levels/level1/Level1_index.h"
#include "Classes/levels/steps/Steps.h"

using namespace rescue;

namespace {

constexpr char CUFF[] = "sphygmomanometer";
constexpr char AIR[] = "air0";
/// The arm that the close-up shows.
constexpr char UPPER_ARM[] = "upper_arm_r";
constexpr char WAY_TO_BAND[] = "way_to_band";
enum CuffMovement { SWELL = 0, MEASURE = 1, SQUEEZE = 2 };

constexpr Vec2 ARROW_PLACE{350, 750};
constexpr Size CUFF_AREA{200, 200};
/// Where the arrow points: the outline of the cuff on the arm in the close-up.
constexpr Vec2 ARROW_TO_BAND{50, 0};
constexpr Vec2 GAUGE_PLACE{320, 580};
constexpr Vec2 BULB_PLACE{290, 550};
constexpr Vec2 BULB_HINT{520, 310};
constexpr int CUFF_Z = 5;

constexpr float ZOOM = 1.9f;
constexpr float ZOOM_SECONDS = 0.5f;
constexpr Vec2 BACKGROUND_PLACE{320, 480};
constexpr Vec2 BACKGROUND_SHIFT{-100, 400};
constexpr Vec2 BODY_SHIFT{-100, 650};

constexpr int PUMPS = 6;
/// The movement that measures takes back what six pumps have added.
constexpr float SWELL_PER_PUMP = 0.07f;
constexpr float DEGREES_PER_PUMP = 40;
constexpr float SWELL_SECONDS = 0.25f;

void glide(Node* node, float scale, Vec2 designPoint) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(act::together(act::scaleTo(ZOOM_SECONDS, scale),
                                  act::moveTo(ZOOM_SECONDS, inWorld(designPoint))));
}

void holdFirstPose(Armature* skeleton, CuffMovement movement) {
    skeleton->getAnimation().play(movement);
    skeleton->getAnimation().stop();
}

}  // namespace

void Level1::initCuff() {
    _cuffArea = Rect::around(inWorld(ARROW_PLACE), CUFF_AREA);
    _cuffArrow = place(*this, Sprite::create("Levels/arrow.png"), ARROW_PLACE, 2);
    if (_cuffArrow) {
        _cuffArrow->runAction(act::forever(act::thereAndBack(act::moveBy(0.3f, {50, 0}))));
        _cuffArrow->setVisible(false);
    }

    _cuff = addTool(_tray, {CUFF, "sphygmomanometer_icon", "sphygmomanometer_icon", {220, 150}});
    if (!_cuff) return;
    _cuff->setEnable(true);
    showFirstMove();
}

/// This is the first thing that a child is asked to do, and a pulse does not say "drag": a hand
/// carries a small cuff, over and over, onto the arm as it lies now. Once the cuff is picked up the
/// view comes close to that arm, and the arrow there shows the band.
void Level1::showFirstMove() {
    const Vec2 home = steps::worldCenterOf(_cuff);
    Sprite* ghost = steps::makePicture(frame(format("first_move_%d", _model)), home);
    if (!ghost) return;
    ghost->setOpacity(0);
    ghost->runAction(act::forever(act::sequence(act::fadeIn(0.3f), act::delay(0.3f),
                                                act::moveTo(1.1f, upperArm()), act::delay(0.5f),
                                                act::fadeOut(0.3f), act::moveTo(0.5f, home))));
    getIndicatorLayer()->addChild(ghost);
}

/// Close up, the arm lies elsewhere than the first move showed: the same hand carries the cuff from
/// where the finger holds it onto the band, over and over, until it is placed or let go.
void Level1::showWayToBand() {
    dismissIndicator(WAY_TO_BAND);
    Sprite* ghost = steps::makePicture(frame(format("first_move_%d", _model)), {});
    if (!ghost) return;
    ghost->setName(WAY_TO_BAND);
    ghost->setOpacity(0);
    const auto fromFinger = [this, ghost] {
        if (_cuff) ghost->setPosition(steps::worldCenterOf(_cuff));
    };
    ghost->runAction(
        act::forever(act::sequence(act::call(fromFinger), act::fadeIn(0.3f),
                                   act::moveTo(0.9f, _cuffArea.center() + ARROW_TO_BAND),
                                   act::delay(0.5f), act::fadeOut(0.3f), act::delay(0.3f))));
    getIndicatorLayer()->addChild(ghost);
}

/// Where the cuff goes on the patient before the view comes close. Without the arm's picture it is
/// the point that the zoom brings to the band.
Vec2 Level1::upperArm() const {
    if (const Sprite* arm = _body->getDisplay(UPPER_ARM)) return steps::worldCenterOf(arm);
    const Vec2 band = _cuffArea.center() + ARROW_TO_BAND;
    return inWorld(BODY_PLACE) + (band - inWorld(BODY_PLACE + BODY_SHIFT)) / ZOOM;
}

/// What waits for the zoom; a new zoom stops it.
Node* Level1::zoomTimer() const {
    if (_background) return _background;
    return _body;
}

void Level1::zoom(float scale, Vec2 backgroundOffset, Vec2 bodyOffset) {
    glide(_background, scale, BACKGROUND_PLACE + backgroundOffset);
    glide(_body, scale, BODY_PLACE + bodyOffset);
}

void Level1::changeBigAnimation() {
    dismissIndicator();
    zoom(ZOOM, BACKGROUND_SHIFT, BODY_SHIFT);
    zoomTimer()->runAfter(ZOOM_SECONDS, [this] { showCloseUp(); });
}

void Level1::showCloseUp() {
    // A quick hand has placed the cuff by now.
    if (_cuffArrow) _cuffArrow->setVisible(!_gauge);
    if (!_gauge) showWayToBand();
    if (_closeUp) return;
    _closeUp = Level1_index::create(_model);
    addToContentLayer(_closeUp, 1);
}

void Level1::changeSmallAnimation(SpaTool* tool, bool keep) {
    if (!keep) setToolDoneWithoutImage(tool, false);
    tool->setEnable(false);
    tool->endEvent();
    if (_cuffArrow) _cuffArrow->setVisible(false);
    dismissIndicator(WAY_TO_BAND);
    if (_closeUp) std::exchange(_closeUp, nullptr)->removeFromParent();
    zoom(1, {}, {});
    zoomTimer()->runAfter(ZOOM_SECONDS, [this, tool, keep] {
        tool->setEnable(keep);
        keep ? showFirstMove() : switchSpaTool(true);
    });
}

void Level1::placeCuff() {
    takeFromHand(_cuff);
    _cuff->setVisible(false);
    if (_cuffArrow) _cuffArrow->setVisible(false);
    dismissIndicator(WAY_TO_BAND);
    _skeletons.load({CUFF});
    playSound(sounds::PLACE);
    addSphy2Arm();
}

void Level1::addSphy2Arm() {
    _gauge = place(*this, Armature::create(CUFF), GAUGE_PLACE, CUFF_Z);
    _bulb = place(*this, WzArmature::create(CUFF), BULB_PLACE, CUFF_Z);
    if (!_gauge || !_bulb) return;
    holdFirstPose(_gauge, SWELL);
    holdFirstPose(_bulb, SQUEEZE);
    setBoneOpacity(_bulb, AIR, 0);
    showIndicator(inWorld(BULB_HINT), Direction::Right);
    _bulb->setTouchEnable([this](const Touch& touch) { return pump(touch); });
    _bulb->getAnimation().setCompleteHandler([this] { onPumpEnded(); });
}

bool Level1::pump(const Touch& touch) {
    if (!steps::isOnBone(_bulb, "sphygmomanometer_air", touch)) return false;
    playSound(CLOTH_SOUND);
    if (++_pumpCount > PUMPS) {
        _bulb->disableTouch();
        return false;
    }
    if (_pumpCount == PUMPS) dismissIndicator();
    setBoneOpacity(_bulb, AIR, 255);
    if (!_bulb->getAnimation().isPlaying()) _bulb->getAnimation().play(SQUEEZE, Loop::Once);
    if (!_gauge->getAnimation().isPlaying()) _gauge->getAnimation().play(SWELL);
    inflateCuff();
    return true;
}

/// Every pump shows, also one that comes while the last is still being played.
void Level1::inflateCuff() {
    const float swell = 1 + SWELL_PER_PUMP * static_cast<float>(_pumpCount);
    if (Bone* cuff = _gauge->getBone("cuff")) {
        cuff->stopAllActions();
        cuff->runAction(act::scaleTo(SWELL_SECONDS, swell));
    }
    if (Bone* needle = _gauge->getBone("needle")) {
        needle->runAction(act::rotateBy(SWELL_SECONDS, DEGREES_PER_PUMP));
    }
}

void Level1::onPumpEnded() {
    if (_pumpCount < PUMPS) return holdFirstPose(_gauge, SWELL);
    playSound("Sounds/Level1/xray.mp3");
    _gauge->getAnimation().play(MEASURE);
    _gauge->getAnimation().setCompleteHandler([this] { takeCuffOff(); });
}

void Level1::takeCuffOff() {
    _gauge->removeFromParent();
    if (_bulb) _bulb->removeFromParent();
    _cuff->setVisible(true);
    changeSmallAnimation(_cuff, false);
}
