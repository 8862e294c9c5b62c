/*
 * Scrolls a tile map behind the screen by moving the map node itself, by drag or by a timed move.
 * The timed moves share `_locked`: `startMove` sets it and `endMove` clears it, and in between
 * drags and new moves are refused. Dragging and stepping go through `scroll`, which keeps the map
 * within its limits, while centring clamps the viewed point instead. `mixByAxis` confines both to
 * the direction that the map scrolls in.
 */
#include "Classes/libs/qob_extends/ScrollMap.h"

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/VisibleRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace namespaceWz {
namespace {

constexpr float TICK = 0.01f;
constexpr char TOP_TO_BOTTOM[] = "ScrollMap::scrollTop2Bottom";
constexpr char FOLLOW[] = "ScrollMap::scrollWithTarget";
constexpr char CENTER[] = "ScrollMap::centerTarget";

void traceStage(int stage) {
    logDebug("--------->>>>>>>init%d", stage);
}

/// The nearest whole coordinate that can be the middle of a window that shows only the map.
float clampCenter(float coordinate, float window, float map) {
    // With a window of 800 and a map of 2000, the result lies between 400 and 1600, so 100 becomes
    // 400. For a map narrower than the window the upper limit wins, as it is applied last.
    return std::trunc(std::min(std::max(coordinate, window / 2), map - window / 2));
}

/// Whether the next step would reach the goal, or the last one has passed it. Comparing distances
/// in place of this would let a rounding error carry the map past its goal for good.
bool isWithinStep(float position, float goal, float step) {
    // The sign of the step tells from which side the goal is approached. With the goal 100 and the
    // step 8, position 96 counts as there, since 104 is past it, and so does 105.
    return step > 0 ? position + step >= goal : position + step <= goal;
}

}  // namespace

ScrollMap* ScrollMap::create(const std::string& tmxPath) {
    return createRef<ScrollMap>(tmxPath);
}

ScrollMap* ScrollMap::createWithBg(const std::string& tmxPath, const std::string& backgroundPath) {
    auto* map = makeRef<ScrollMap>();
    return map->initWithBg(tmxPath, backgroundPath) ? map : nullptr;
}

bool ScrollMap::init(const std::string& tmxPath) {
    if (!Layer::init()) return false;
    _tileMap = TileMap::create(tmxPath);
    if (!_tileMap) return false;

    _tileMap->setAnchorPoint(anchor::BOTTOM);
    const float middle = AdapterScreen::getInstance()->getDesignSize().width / 2;
    _G_SetPosition(_tileMap, middle, 0, BorderType::DESIGN, BorderType::BOTTOM);
    addChild(_tileMap);

    const Size tiles = _tileMap->getMapSize(), tile = _tileMap->getTileSize();
    _mapSize = {tiles.width * tile.width, tiles.height * tile.height};
    initTouchListener();
    return true;
}

bool ScrollMap::initWithBg(const std::string& tmxPath, const std::string& backgroundPath) {
    if (!init(tmxPath)) return false;
    setMapBackground(backgroundPath);
    return true;
}

void ScrollMap::setMapBackground(const std::string& path) {
    Sprite* picture = Sprite::create(path);
    if (!picture) return;
    picture->setAnchorPoint(anchor::BOTTOM_LEFT);
    // The picture becomes a child of the tile map, so it scrolls along. Only the node's content
    // size follows the picture; the scroll limits still come from `_mapSize`, the size of the
    // tiles.
    _tileMap->addChild(picture, 0);
    _tileMap->setContentSize(picture->getContentSize());
}

void ScrollMap::initTouchListener() {
    const auto drag = [this](const Touch& touch) {
        if (!_locked) scroll(touch.delta());
    };
    // Touches aren't swallowed, so a drag that starts on something else on the map can still
    // scroll it.
    _tileMap->addTouchListener(
        {.began = [this](const Touch&) { return !_locked; }, .moved = drag, .swallows = false});
}

Vec2 ScrollMap::minContainerOffset() const {
    const Size visible = VisibleRect::visibleSize();
    // The offset at which the map's far edge meets the screen's. A visible width of 800 and a map
    // of 2000 at scale 1 give -1200.
    return {visible.width - _mapSize.width * _tileMap->getScaleX(),
            visible.height - _mapSize.height * _tileMap->getScaleY()};
}

// Takes from `onAxis` the coordinates that may scroll and from `offAxis` the rest. A vertical map
// gets its y from the first and its x from the second; a map that scrolls both ways takes both
// from the first.
Vec2 ScrollMap::mixByAxis(Vec2 onAxis, Vec2 offAxis) const {
    return {_direction == Direction::Vertical ? offAxis.x : onAxis.x,
            _direction == Direction::Horizontal ? offAxis.y : onAxis.y};
}

void ScrollMap::moveAlongAxis(Vec2 position) {
    _tileMap->setPosition(mixByAxis(position, _tileMap->getPosition()));
}

void ScrollMap::scroll(Vec2 delta) {
    const Vec2 wanted = _tileMap->getPosition() + delta;
    const Vec2 least = minContainerOffset(), most = maxContainerOffset();
    // From x = -1150 a delta of -100 asks for -1250, and a least offset of -1200 stops it there.
    moveAlongAxis({std::max(least.x, std::min(most.x, wanted.x)),
                   std::max(least.y, std::min(most.y, wanted.y))});
}

Vec2 ScrollMap::positionThatCenters(Vec2 point) const {
    const Size window = Director::get().getWinSize();
    const Vec2 clamped(clampCenter(point.x, window.width, _mapSize.width),
                       clampCenter(point.y, window.height, _mapSize.height));
    // To bring x = 1000 to the middle of a window of 800, the map moves to 400 - 1000 = -600. On
    // an axis that doesn't scroll nothing is subtracted, which leaves the window's middle.
    return window.center() - mixByAxis(clamped, {});
}

void ScrollMap::setViewPointCenter(Vec2 point) {
    _tileMap->setPosition(positionThatCenters(point));
}

void ScrollMap::startMove(const char* key, std::function<void()> tick) {
    _locked = true;
    // Steps are counted per tick, so a step of 5 points every 0.01 seconds makes about 500 points
    // a second.
    schedule(key, TICK, [tick = std::move(tick)](float) { tick(); });
}

void ScrollMap::endMove(const char* key) {
    _locked = false;
    unschedule(key);
}

void ScrollMap::scrollTop2Bottom(float step, Callback callback) {
    if (_locked) return;
    traceStage(1);
    setMapTop();
    traceStage(2);
    startMove(TOP_TO_BOTTOM, [this, step, callback] {
        traceStage(3);
        scroll({0, step});
        traceStage(4);
        // `step` must be above zero: the map has to climb to this limit, and until then the lock
        // stays on.
        if (_tileMap->getPositionY() < maxContainerOffset().y) return;
        traceStage(5);
        // The lock is released before the callback, so that the callback can start another move.
        endMove(TOP_TO_BOTTOM);
        traceStage(6);
        if (callback) callback();
        traceStage(7);
    });
}

void ScrollMap::scrollWithTarget(Node* target) {
    if (_locked) return;
    startMove(FOLLOW, [this, target = Weak(target)] {
        // If the target is destroyed, the map stands still but stays locked until
        // `finishScrollWithTarget`.
        if (target) setViewPointCenter(target->getPosition());
    });
}

void ScrollMap::finishScrollWithTarget() {
    // Call this only while following: it clears the lock that all moves share, but stops only this
    // timer.
    endMove(FOLLOW);
}

void ScrollMap::centerTarget(const Node* target, float speed, Callback callback) {
    if (_locked) return;
    // The goal is worked out once, so a target that walks on meanwhile isn't followed. `speed`
    // must be positive, since the direction is added below.
    const Vec2 goal = positionThatCenters(target->getPosition());
    const Vec2 way = goal - _tileMap->getPosition();
    const Vec2 step(way.x > 0 ? speed : -speed, way.y > 0 ? speed : -speed);
    startMove(CENTER, [this, goal, step, callback] {
        scroll(step);
        // An axis that doesn't scroll takes the goal's own coordinate, so it counts as arrived and
        // can't hold up the end.
        const Vec2 at = mixByAxis(_tileMap->getPosition(), goal);
        if (!isWithinStep(at.x, goal.x, step.x) || !isWithinStep(at.y, goal.y, step.y)) return;
        // A step need not land on the goal, so the map is finally set on it exactly.
        _tileMap->setPosition(goal);
        endMove(CENTER);
        if (callback) callback();
    });
}

}  // namespace namespaceWz
