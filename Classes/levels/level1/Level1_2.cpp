/*
 * Runs as a chain in which finishing one tool hands over to the next. The magnifier opens a
 * close-up of the nose, the tweezers empty it into the dish, the clamp is placed twice, and the
 * long tweezers carry the pit. The magnifier and the clamp act when they enter the mouth target,
 * while both tweezers are checked on each move against what lies under the point. What a pair of
 * tweezers holds is kept in its user object, so it outlasts a release. The third scene is nested
 * in this one and comes back through backToScene1(), which decides how the level ends.
 */
#include "Classes/levels/level1/Level1_2.h"

#include <algorithm>

#include "Classes/levels/level1/Level1.h"
#include "Classes/levels/level1/Level1_3.h"
#include "Classes/levels/steps/Steps.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "engine/render/LayerColor.h"
#include "engine/skeleton/ArmatureStore.h"

using namespace rescue;
using namespaceWz::WzUtility;

namespace {

constexpr Vec2 FACE_PLACE{320, 530};
// The values are passed to play() as numbers, so they have to agree with the order of the
// movements in the face skeleton.
enum FaceMovement { BREATHE = 0, SAY_AH = 2 };
/// Bones: the target around the nose and the mouth, and the clamp at work.
constexpr char MOUTH[] = "mouth_2";
// Hidden after the first placing of the clamp and shown after the second.
constexpr char CLAMP_IN_MOUTH[] = "Layer5";

// In the space of the magnifier's picture in use, to which the lens is added as a child.
constexpr Vec2 LENS_IN_MAGNIFIER{141, 202};
/// In the tool's own space, when the window is as high as the design area.
constexpr Vec2 MAGNIFIER_ON_NOSE{270, 380};
constexpr Vec2 NOSE_HINT{300, 460};
constexpr Vec2 CLOSE_UP_PLACE{320, 450};
// The close-up starts at y 450 and rises by 80 to 530, the height of FACE_PLACE.
constexpr Vec2 CLOSE_UP_RISE{0, 80};
constexpr float CLOSE_UP_SECONDS = 0.5f;
constexpr char DIMMER[] = "l_color";

// Each name serves three times: as the picture in the nose, as the node's name, and after
// "tweezers_" as the picture of the full tweezers. A new kind needs both pictures, and the upper
// bound of the draw in scatterDebris() has to grow with the list.
constexpr const char* DEBRIS_KINDS[] = {"grass", "ironwire", "paper"};
constexpr int DEBRIS_COUNT = 4;
constexpr int DEBRIS_SPREAD = 100;

// In the tray's space
constexpr Vec2 DISH_IN_VIEW{200, 280};
// The same height as DISH_IN_VIEW, so the dish slides straight sideways.
constexpr Vec2 DISH_AWAY{-200, 280};
// Covers x from 100 to 300 and y from 230 to 330. It stays put while the dish slides, so an item
// can be dropped before the dish has come to rest.
constexpr Rect DROP_AREA = Rect::around(DISH_IN_VIEW, {200, 100});
// Four items land at x 80, 160, 240 and 320 in the dish.
constexpr float DROP_PITCH = 80;

constexpr Vec2 PIT_PLACE{310, 405};
constexpr Vec2 CLAMP_TO_ARROW{0, 80};
constexpr int FIREWORKS_Z = 100;

// The one place that changes this state, so that the text and the way the tool ends stay in step.
void setFull(SpaTool* tweezers, bool full) {
    tweezers->setUserObject(Value(full ? "full" : "empty"));
    // What they hold stays in them, wherever they are let go.
    tweezers->setDoEnded(!full);
}

// Relies on setFull() having run once for the tool, which initTools() does as soon as it exists.
bool isFull(const SpaTool* tweezers) {
    return tweezers->getUserObject().asString() == "full";
}

// Null counts as not hit, so the pit can be asked about before findPit() has made it. The test
// takes the whole box, not the outline of the picture.
bool isOn(const Node* item, Vec2 worldPoint) {
    return item && item->getWorldBox().contains(worldPoint);
}

}  // namespace

Level1_2* Level1_2::create(Level1* parent) {
    auto* scene = makeRef<Level1_2>();
    return scene->init(parent) ? scene : nullptr;
}

// The parent is kept before initModel(), which reads the model from it. The face and the tray are
// checked before initTools(), because the tools hang on the tray and two of them aim at a bone of
// the face.
bool Level1_2::init(Level1* parent) {
    if (!initWithUI(HUD)) return false;
    _firstScene = parent;
    setBackground(BACKGROUND);
    initModel();
    _tray = addTray(*this);
    if (!_face || !_tray) return false;
    initTools();
    return true;
}

void Level1_2::initModel() {
    _model = _firstScene->getModel();
    const std::string name = bodyName(_model) + "_face";
    // The skeleton's file has to be loaded before an armature of that name is created.
    _skeletons.load({name});
    _face = place(*this, Armature::create(name), FACE_PLACE, 0);
    if (_face) _face->getAnimation().play(BREATHE);
}

/// A tool whose picture is missing is left out, and those after it move up in the tool list.
void Level1_2::initTools() {
    int index = 0;
    _magnifier = addTool(
        _tray, {"magnifyingglass", "magnifyingglass_icon", "magnifyingglass_1", {200, 140}});
    if (_magnifier) {
        _magnifier->getUseImg()->addChild(
            steps::makePicture(frame("magnifyingglass_2"), LENS_IN_MAGNIFIER), 1);
        _magnifier->addBoneRect(_face, MOUTH);
        // The only tool enabled here; the others wait for the step before theirs.
        _magnifier->setEnable(true);
        initToolDelegate(_magnifier, index++);
    }

    // The tweezers get no bone target: onSpaToolMove() compares their point with the items
    // themselves.
    _tweezers = addTool(_tray, {"tweezers", "tweezers_icon_black", "tweezers_use", {350, 140}, 1});
    if (_tweezers) {
        _tweezers->setResponsePoint({0.285f, 0.205f});
        setFull(_tweezers, false);
        initToolDelegate(_tweezers, index++);
    }

    _clamp = addTool(_tray, {"clamp", "clamp_icon_black", "clamp_icon", {470, 140}});
    if (_clamp) {
        _clamp->addBoneRect(_face, MOUTH);
        _clamp->setResponsePoint({0.5f, 0.95f});
        initToolDelegate(_clamp, index++);
    }

    _longTweezers = addTool(
        _tray, {"longtweezers", "longtweezers_icon_black", "longtweezers_use", {580, 140}, 1});
    if (_longTweezers) {
        _longTweezers->setResponsePoint({0.18f, 0.15f});
        setFull(_longTweezers, false);
        initToolDelegate(_longTweezers, index++);
    }
}

void Level1_2::onSpaToolDown(SpaTool* tool, Vec2) {
    steady(tool);
    // Old hints go first, since each of the branches below may put up a new one.
    dismissIndicator();
    if (tool == _magnifier) showIndicator(inWorld(NOSE_HINT), Direction::Right);
    else if (tool == _clamp) showIndicator(tool);
    else takeUpTweezers(tool);
}

void Level1_2::onSpaToolUp(SpaTool* tool, Vec2 point) {
    CustomLevelLayer::onSpaToolUp(tool, point);
    // The dish is in view only while tweezers are in use. A full pair keeps its item, and the dish
    // comes back when the pair is taken up again.
    if (tool == _tweezers || tool == _longTweezers) slideDish(DISH_AWAY);
}

void Level1_2::onSpaToolMove(SpaTool* tool, Vec2 previous, Vec2 current) {
    CustomLevelLayer::onSpaToolMove(tool, previous, current);
    if (tool == _tweezers) {
        // Dropping is tried before picking, so one move can empty the tweezers and then fill them
        // again if debris lies under the same point. After the last drop the list is empty and
        // pickDebris() finds nothing.
        if (isFull(tool) && isOverDish(current)) dropDebris();
        if (!isFull(tool)) pickDebris(current);
    } else if (tool == _longTweezers) {
        if (!isFull(tool) && isOn(_peachPit, current)) pickPit();
        else if (isFull(tool) && isOverDish(current)) dropPit();
    }
}

// The name of the target is not needed, as the magnifier and the clamp have just one each.
void Level1_2::onSpaToolEnterRect(SpaTool* tool, const std::string&, Vec2) {
    if (tool == _magnifier) lookIntoNose();
    else if (tool == _clamp) placeClamp();
}

void Level1_2::lookIntoNose() {
    dismissIndicator();
    playSound(sounds::PLACE);
    // One entry is enough; another would build a second close-up.
    removeTarget(_magnifier);
    takeFromHand(_magnifier);
    // The tray holds to the window's lower edge, and the face to the design area.
    _magnifier->getUseImg()->setPosition(MAGNIFIER_ON_NOSE + Vec2(0, inWorld({}).y));

    auto* dimmer = LayerColor::create({0, 0, 0, 125});
    // The name is how dropDebris() finds the dimmer again. At height 1 it darkens the face at 0
    // but not the close-up at 2.
    dimmer->setName(DIMMER);
    addToContentLayer(dimmer, 1);
    // The dish starts out of view and slides in when tweezers are taken up.
    _dish = steps::makePicture(frame("tray"), DISH_AWAY);
    _tray->addChild(_dish, 0);
    _noseCloseUp = place(*this, steps::makePicture(frame("nose_inside"), {}), CLOSE_UP_PLACE, 2);
    if (!_noseCloseUp) return;
    _noseCloseUp->addChild(
        steps::makePicture(frame(format("nose_skin_%d", _model)), _G_GetCenterOfNode(_noseCloseUp)),
        -1);
    // The debris are children of the close-up, so they grow with it from scale 0.
    scatterDebris();
    _noseCloseUp->setScale(0);
    _noseCloseUp->runAction(
        act::sequence(act::together(act::scaleTo(CLOSE_UP_SECONDS, 1),
                                    act::moveBy(CLOSE_UP_SECONDS, CLOSE_UP_RISE)),
                      act::call([this] { onNoseShown(); })));
}

void Level1_2::scatterDebris() {
    const auto random = [](int least, int most) {
        return static_cast<float>(WzUtility::getRandNum(least, most));
    };
    for (int i = 0; i < DEBRIS_COUNT; ++i) {
        // Kinds are drawn independently, so the same one may come up several times.
        const std::string kind = DEBRIS_KINDS[WzUtility::getRandNum(0, 2)];
        const float rotation = random(0, 360);
        const Vec2 offset{random(-DEBRIS_SPREAD, DEBRIS_SPREAD),
                          random(-DEBRIS_SPREAD, DEBRIS_SPREAD)};
        Sprite* item = steps::makePicture(frame(kind), _G_GetCenterOfNode(_noseCloseUp) + offset);
        if (!item) continue;
        item->setRotation(rotation);
        item->setName(kind);
        _noseCloseUp->addChild(item);
        // Later children are drawn over earlier ones, so inserting at the front keeps the topmost
        // first, and pickDebris() takes the one the child sees on top.
        _debris.emplace(_debris.begin(), item);
    }
}

void Level1_2::onNoseShown() {
    setToolDoneWithoutImage(_magnifier, false);
    switchSpaTool(false);
    showInTray(_tweezers, "tweezers_icon");
}

void Level1_2::takeUpTweezers(SpaTool* tool) {
    playSound("Sounds/Level1/mouse-click.mp3");
    slideDish(DISH_IN_VIEW);
    // Only empty long tweezers get the hint; full ones are already past the pit.
    if (tool == _longTweezers && !isFull(tool)) showIndicator(inWorld(PIT_PLACE), Direction::Right);
}

void Level1_2::slideDish(Vec2 place) {
    if (!_dish) return;
    // A quick release and take-up would otherwise leave two slides pulling the dish in opposite
    // directions.
    _dish->stopAllActions();
    _dish->runAction(act::moveTo(0.2f, place));
}

bool Level1_2::isOverDish(Vec2 point) const {
    // The point comes in world space, while DROP_AREA is laid out in the tray's.
    return DROP_AREA.contains(_tray->convertToNodeSpace(point));
}

// The x is measured from the dish's left edge, and the item lies at half its height. It is made
// visible again because picking had hidden it.
void Level1_2::putIntoDish(Sprite* item, float x) {
    item->removeFromParent();
    if (!_dish) return;
    item->setPosition(x, _dish->getContentSize().height / 2);
    item->setVisible(true);
    _dish->addChild(item);
}

void Level1_2::pickDebris(Vec2 point) {
    const auto found =
        std::ranges::find_if(_debris, [point](Sprite* item) { return isOn(item, point); });
    if (found == _debris.end()) return;
    playSound(STAB_SOUND);
    setFull(_tweezers, true);
    // Taken over before the erase, which makes the iterator invalid. The sprite stays hidden in
    // the close-up until dropDebris() moves it.
    _heldItem = *found;
    _debris.erase(found);
    _heldItem->setVisible(false);
    showInHand(_tweezers, "tweezers_" + _heldItem->getName());
}

void Level1_2::dropDebris() {
    setFull(_tweezers, false);
    showInHand(_tweezers, "tweezers_use");
    _dropOffset += DROP_PITCH;
    _heldItem->setRotation(45);
    _heldItem->setScale(0.4f);
    // The exchange clears _heldItem but keeps its reference alive until the call returns, so the
    // sprite survives leaving the close-up.
    putIntoDish(std::exchange(_heldItem, nullptr), _dropOffset);
    // The close-up stays open until the fourth item is in the dish; what follows runs once.
    if (!_debris.empty()) return;

    _contentLayer->removeChildByName(DIMMER);
    setToolDoneWithoutImage(_tweezers, true);
    slideDish(DISH_AWAY);
    if (_noseCloseUp) _noseCloseUp->setVisible(false);
}

void Level1_2::placeClamp() {
    playSound(sounds::PLACE);
    takeFromHand(_clamp);
    dismissIndicator();
    _clamp->onPressStateChangedToNormal();
    _face->getAnimation().play(SAY_AH);
    // The first placing stops the movement just started and asks for the clamp again; the second
    // lets it play to its end.
    ++_clampCount == 1 ? findPit() : openMouth();
}

/// The mouth opens a little, and the clamp is wanted once more.
void Level1_2::findPit() {
    setBoneOpacity(_face, CLAMP_IN_MOUTH, 0);
    _face->getAnimation().stop();
    // The clamp still has its target, so once enabled it can enter the mouth again and bring
    // placeClamp() its second call.
    _clamp->setEnable(true);
    _clamp->setDoMoved(true);
    _peachPit = place(*this, steps::makePicture(frame("peachpit"), {}), PIT_PLACE, 1);
    // The clamp's position is in the tray's space, and the arrow is placed in the world.
    const Vec2 clamp = _tray->convertToWorldSpace(_clamp->getPosition());
    getIndicatorLayer()->pointDownAt(clamp + CLAMP_TO_ARROW);
}

void Level1_2::openMouth() {
    removeTarget(_clamp);
    setBoneOpacity(_face, CLAMP_IN_MOUTH, 255);
    setToolDoneWithoutImage(_clamp, false);
    // Clears away the debris, so that the pit lies alone in the middle of the dish.
    if (_dish) _dish->removeAllChildren();
    playSound("Sounds/Public/aaa.mp3");
    // The long tweezers have to wait until the mouth has opened fully.
    _face->getAnimation().setCompleteHandler([this] {
        switchSpaTool(false);
        showInTray(_longTweezers, "longtweezers_icon");
    });
}

void Level1_2::pickPit() {
    dismissIndicator();
    setFull(_longTweezers, true);
    showInHand(_longTweezers, "longtweezers_peachpit");
    _peachPit->setVisible(false);
}

void Level1_2::dropPit() {
    playSound(STAB_SOUND);
    putIntoDish(_peachPit, _dish ? _dish->getContentSize().width / 2 : 0);
    _face->getAnimation().play(BREATHE);
    setToolDoneWithoutImage(_longTweezers, false);
    slideDish(DISH_AWAY);
    setGameFinish(false, SECONDS_BEFORE_REWARD);
}

void Level1_2::skip() {
    CustomLevelLayer::skip();
    goTo1_3();
}

/// Nothing of this scene may be left to hide the first, on which the level ends.
void Level1_2::goTo1_3() {
    clearSpaTool();
    // The face is asked for its skeleton before the content layer is emptied, because that takes
    // the face away.
    ArmatureStore::remove(_skeletons.fileOf(_face->getSkeletonName()));
    _contentLayer->removeAllChildren();
    refreshUI();
    // The background grows to twice its size in one second and is then hidden.
    if (_background) _background->runAction(act::sequence(act::scaleTo(1, 2), act::hide()));
    _thirdScene = Level1_3::create(this);
    if (_thirdScene) addNewScene(_thirdScene);
}

void Level1_2::backToScene1() {
    steps::prepareCelebration(*this);
    runAfter(0.1f, [this] {
        if (isGameFinish() && _firstScene->isGameFinish() && _thirdScene &&
            _thirdScene->isGameFinish()) {
            celebrate();
        } else {
            runAfter(0.4f, [this] { leaveForMap(); });
        }
    });
}

// The scenery is shown first, since the smile is played by the first scene's patient. The map
// waits until that smile has ended.
void Level1_2::celebrate() {
    _firstScene->showScenery(true);
    steps::playThen(_firstScene->getBody(), "smile", [this] { leaveForMap(); });
    // The third scene silences every effect as it goes, so it goes before the fireworks start.
    if (_thirdScene) _thirdScene->removeFromParent();
    addChild(namespaceWz::WzFireworks::createFinish(), FIREWORKS_Z);
    playSound("Sounds/Public/levelup.mp3");
}
