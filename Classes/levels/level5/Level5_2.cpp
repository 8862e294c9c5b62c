#include "Classes/levels/level5/Level5_2.h"

#include <algorithm>

#include "Classes/levels/level5/Chest.h"
#include "Classes/levels/level5/Level5_3.h"
#include "Classes/levels/steps/Steps.h"
#include "engine/render/SpriteFrameCache.h"

using namespace steps;

namespace {

constexpr int DRAIN_INDEX = 3;
constexpr float ZOOM_SECONDS = 0.8f;
constexpr float ZOOM_SCALE = 1.6f;
constexpr float ZOOM_RISE = 400 - level5::CLOSE_UP_DROP;
/// How much larger and higher the draped patient lies in the tallest window, which has room for it.
constexpr float TALL_GROWTH = 0.3f;
constexpr float TALL_RISE = 150;
constexpr float FILM_BELOW_TARGET = 220;
constexpr Vec2 IRON_IN_WOUND{-40, -19};
constexpr float CUT_LENGTH = 114;
constexpr float CUT_SLOPE = 0.23f;

}  // namespace

bool Level5_2::init(Level5* root) {
    if (!initWithUI("UI/level_common.ExportJson")) return false;
    _root = root;
    SpriteFrameCache::get().addSheet("Levels/Level5/level1_images2.plist");
    _skeletons.load({"intrathoracic-drain", "sheet_iron"});
    prefetch({"Levels/Level5/level1_images3.png", "Levels/Level5/level1_bg3.jpg",
              _skeletons.pictureOf(level5::bodyName())});
    initModel();
    fitPatient();
    root->standPlateOnChest();
    initToolPage();
    return true;
}

void Level5_2::initModel() {
    _closeUp = level5::addCloseUp(*this);
    if (!_closeUp) return;
    _closeUp->setVisible(false);
    _wound = makePicture("hurt.png", level5::WOUND);
    if (!_wound) return;
    _closeUp->addChild(_wound);
    _iron = makePicture("iron.png", level5::WOUND + IRON_IN_WOUND);
    _closeUp->addChild(_iron);

    _incision = makePicture("needle1_0.png", _wound->getBoundingBox().origin, {0.07f, 0.2f});
    if (!_incision) return;
    _incision->setName("incision");
    _incision->setVisible(false);
    _incision->setScale(0);
    _closeUp->addChild(_incision);
}

void Level5_2::fitPatient() {
    const float extra = (VisibleRect::top().y - VisibleRect::bottom().y - DESIGN_SIZE.height) / 2;
    const float room = std::clamp(extra / level5::CLOSE_UP_HEADROOM, 0.f, 1.f);
    Armature* body = _root->getBody();
    if (!body) return;
    body->setScale(1 + TALL_GROWTH * room);
    body->setPosition(body->getPosition() + Vec2(0, TALL_RISE * room));
}

void Level5_2::initToolPage() {
    Armature* body = _root->getBody();
    const Node* patient = body ? body->getDisplay("hair_front") : nullptr;
    const Node* wound = _wound;
    buildTray(*this,
              {.table = "Levels/Level5/level1_2_tools.csv", .startX = leftOfCenter(250), .gap = 10},
              {patient, wound, wound, wound});
    lowerLockBadge(*this, DRAIN_INDEX, 80);
    _xray.prepare();
}

void Level5_2::onToolDown(WzTool* tool, Vec2 point) {
    const auto& name = tool->getName();
    if (name == "xray") showIndicator(worldCenterOf(tool) + Vec2(0, 350), Direction::Right);
    else if (name == "magnet" && !_zoomed) zoomIn(tool, point);
    else CustomLevelLayer::onToolDown(tool, point);
}

void Level5_2::onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) {
    const auto& name = tool->getName();
    if (name == "xray") takeXray(tool, rect);
    else if (name == "magnet") holdMagnet(tool, rect);
    else if (name == "knife") takeScalpel(tool, rect);
    else if (name == "intrathoracic_drain") putDrainIn(tool, rect);
}

void Level5_2::takeXray(WzTool* tool, const std::string& rect) {
    // A target keeps the size of its picture unscaled, so on a patient fitted to a tall window its
    // middle lags behind the growth by half that size.
    const Rect target = tool->getBoneRect(rect);
    const Armature* body = _root->getBody();
    const float scale = body ? body->getScale() : 1;
    const Vec2 lag = Vec2(target.size.width, target.size.height) * ((scale - 1) / 2);
    const Vec2 chest = target.center() + lag - Vec2(0, FILM_BELOW_TARGET * scale);
    _xray.show(*this, tool, chest, Xray::Hum::Throughout);
}

void Level5_2::zoomIn(WzTool* magnet, Vec2 point) {
    _zoomed = true;
    // The plate would float over the chest that the zoom comes to.
    _root->hidePlate();
    Armature* body = _root->getBody();
    if (!body) return onZoomedIn(magnet, point);
    // The close-up is a still of the first pose.
    body->getAnimation().goToFrame(0);
    body->getAnimation().pause();
    // The zoom ends on the close-up, which holds to the design area in any window.
    const Vec2 zoomed = _G_GetPosition(level5::BODY.x, level5::BODY.y + ZOOM_RISE);
    body->runAction(act::sequence(
        act::together(act::moveTo(ZOOM_SECONDS, zoomed), act::scaleTo(ZOOM_SECONDS, ZOOM_SCALE)),
        act::call([this, magnet, point] { onZoomedIn(magnet, point); })));
}

void Level5_2::onZoomedIn(WzTool* magnet, Vec2 point) {
    if (Armature* body = _root->getBody()) body->setVisible(false);
    if (_closeUp) _closeUp->setVisible(true);
    // The step has begun when the magnet's target is used up.
    if (magnet->getBoneRectCount() == 0) pullIron(magnet);
    else if (magnet->getToolActionType() != Tool::ActionType::Ended)
        CustomLevelLayer::onToolDown(magnet, point);
}

void Level5_2::holdMagnet(WzTool* tool, const std::string& rect) {
    const Rect wound = beginStep(*this, tool, rect);
    _magnet = showPicture(*this, "magnet_2.png", wound.at(anchor::TOP) + Vec2(0, 50), {0.4f, 0});
    // A quick hand is here before the wound is. Then the end of the zoom goes on with the step.
    if (!_closeUp || _closeUp->isVisible()) pullIron(tool);
}

void Level5_2::pullIron(WzTool* tool) {
    if (_iron) _iron->removeFromParent();
    Armature* iron =
        _wound ? showSkeleton(*this, "sheet_iron", worldCenterOf(_wound) + Vec2(0, 40)) : nullptr;
    const auto putAway = [this, tool, iron] {
        if (_magnet) _magnet->removeFromParent();
        if (iron) iron->removeFromParent();
        finishStep(*this, tool);
    };
    if (!iron || !_magnet) return putAway();
    cue(iron, "Animation1", [this, iron, putAway] {
        iron->runAction(act::sequence(act::moveTo(0.5f, _magnet->getPosition()),
                                      act::call([] { playSound("Sounds/Level5/Metal hit.mp3"); }),
                                      act::delay(0.2f), act::call(putAway)));
    });
    resumeSoon(iron);
}

void Level5_2::takeScalpel(WzTool* tool, const std::string& rect) {
    const Rect wound = beginStep(*this, tool, rect);
    auto* scalpel =
        _incision ? WzTouchableSprite::createWithSpriteFrameName("scalpel_3.png") : nullptr;
    if (!scalpel) return;
    scalpel->setName("scalpel");
    scalpel->setRotation(-25);
    scalpel->setAnchorPoint({1, 0.85f});
    scalpel->setPosition(wound.origin + Vec2(15, 0));
    add2ToolsLayer(scalpel, IN_USE_Z);
    setKnifeEvent(scalpel, tool);
    showIndicator(wound.at(anchor::TOP) + Vec2(0, 10), Direction::Right);
    playSound("Sounds/Level1/stab.mp3");
}

void Level5_2::setKnifeEvent(WzTouchableSprite* scalpel, WzTool* tool) {
    cut(*this, tool, _cutDrag,
        {.knife = scalpel,
         .incision = _incision,
         .way = RIGHTWARD,
         .slope = CUT_SLOPE,
         .length = CUT_LENGTH});
}

void Level5_2::putDrainIn(WzTool* tool, const std::string& rect) {
    const Vec2 wound = beginStep(*this, tool, rect).center();
    playSound(sounds::PLACE);
    Armature* drain = showSkeleton(*this, "intrathoracic-drain", wound - Vec2(200, 130));
    const auto putAway = [this, tool, drain] {
        tool->setVisible(true);
        if (drain) drain->removeFromParent();
        finishScene(*this, tool);
    };
    if (!drain) return putAway();
    cue(drain, "Animation1", [this, putAway] { runAfter(0.5f, putAway); });
    resumeSoon(drain);
}

void Level5_2::skip() {
    CustomLevelLayer::skip();
    if (!isGameFinish()) Level5::IsAllGameFinished = false;
    goTo1_3();
}

void Level5_2::goTo1_3() {
    // After a skip the zoom may not have hidden it yet.
    if (Armature* body = _root->getBody()) body->setVisible(false);
    _root->hidePlate();
    setVisible(false);
    handOver<Level5_3>(*this);
}
