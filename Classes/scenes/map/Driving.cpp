// MapScene: the way points, and the car's journey to a level.

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/DataHelper.h"
#include "Classes/SavedData.h"
#include "Classes/scenes/MapScene.h"
#include "Classes/scenes/StoryScene.h"
#include "Classes/scenes/map/MapCar.h"
#include "engine/core/Background.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr float CAR_SPEED = 350;
constexpr float RUSH_TO_CAR_STEP = 40;
constexpr int DRIVE_TAG = 1618;

/// Which way a car faces that sets out uphill from this way point.
int uphillFacing(const Value& wayPoint) {
    return wayPoint["car"].asString() == "L" ? MapCar::LEFT : MapCar::RIGHT;
}

int turnedRound(int facing) {
    return facing == MapCar::LEFT ? MapCar::RIGHT : MapCar::LEFT;
}

bool isHairpin(const Value& wayPoint) {
    return wayPoint["name"].asInt() < 0;
}

}  // namespace

bool MapScene::initWayPoints() {
    const ObjectGroup* group = tileMap()->getObjectGroup("way_points");
    if (!group || group->objects.empty()) {
        logError("can not find \" way_points \" group!");
        return false;
    }
    _wayPoints = group->objects;
    for (const Value point : _wayPoints) logDebug("id = %d", point["id"].asInt());
    logDebug("out init way points");
    return true;
}

bool MapScene::isWayPoint(int index) const {
    return index >= 0 && index < static_cast<int>(_wayPoints.size());
}

void MapScene::initCar() {
    _carWayPoint = DataHelper::getInstance()->getInt(saved::CAR_WAY_POINT, 0);
    if (!isWayPoint(_carWayPoint)) _carWayPoint = 0;

    const Value here = _wayPoints[_carWayPoint];
    _carFacing = uphillFacing(here);
    _car = MapCar::create(_carDirection, _carFacing);
    _car->setPosition(positionOf(here));
    tileMap()->addChild(_car, CAR_Z);
}

/// A name that no way point has is taken for an index.
int MapScene::findWayPoint(int name) const {
    const auto found = std::ranges::find(_wayPoints, name,
                                         [](const Value& point) { return point["name"].asInt(); });
    return found == _wayPoints.end() ? name : static_cast<int>(found - _wayPoints.begin());
}

void MapScene::clickedLevel(const Sprite* button) {
    if (button->getTag() < 0) {
        logDebug("%s is Locked!", button->getName().c_str());
        return;
    }
    playSound(CLICK_SOUND);
    _targetLevel = button->getTag();
    _targetWayPoint = findWayPoint(button->getUserObject().asInt());
    // A level that the road doesn't reach can still be played.
    if (!isWayPoint(_targetWayPoint)) _targetWayPoint = _carWayPoint;
    logDebug("TOUCHED number %d level, and name is %s, way point idx %d", _targetLevel,
             button->getName().c_str(), _targetWayPoint);
    move();
}

void MapScene::move() {
    _uiRoot->setEnabled(false);
    _route.clear();
    if (_targetWayPoint == _carWayPoint) return go2StoryScene();

    playSound("Sounds/Public/map_car.mp3");
    const bool backward = _targetWayPoint < _carWayPoint;
    const auto [low, high] = std::minmax(_carWayPoint, _targetWayPoint);
    _route.assign(_wayPoints.begin() + low, _wayPoints.begin() + high + 1);
    if (backward) std::ranges::reverse(_route);

    const int facing = uphillFacing(_route.front());
    _carDirection = backward ? MapCar::DOWNHILL : MapCar::UPHILL;
    _carFacing = backward ? turnedRound(facing) : facing;
    _car->showView(_carDirection, _carFacing);

    _scrollMap->centerTarget(_car, RUSH_TO_CAR_STEP, [this] {
        _car->startRolling();
        moveStep();
        _scrollMap->scrollWithTarget(_car);
    });
}

void MapScene::moveStep() {
    _car->stopActionByTag(DRIVE_TAG);
    const Value here = _route.front();
    _route.pop_front();
    if (isHairpin(here)) {
        _carFacing = turnedRound(_carFacing);
        _car->showView(_carDirection, _carFacing);
    }
    if (_route.empty()) return arrive();

    const Vec2 next = positionOf(_route.front());
    const float seconds = positionOf(here).distanceTo(next) / CAR_SPEED;
    _car->runAction(act::sequence(act::moveTo(seconds, next), act::call([this] { moveStep(); })),
                    DRIVE_TAG);
}

void MapScene::arrive() {
    _carWayPoint = _targetWayPoint;
    DataHelper::getInstance()->setInt(saved::CAR_WAY_POINT, _carWayPoint);
    _scrollMap->finishScrollWithTarget();
    logDebug("Arraive!");
    go2StoryScene();
}

/// The story's pictures take several frames to decode. They are read on the loader's thread, and
/// the map stays until they are in.
void MapScene::go2StoryScene() {
    if (_isFirstVisit) setEncString(saved::MAP_LEFT_FOR_LEVEL, saved::MARK_DONE);
    Ptr<Scene> story;
    {
        const TextureCache::ReadingAhead whileTheMapShows;
        story = StoryScene::createScene(_targetLevel);
    }
    if (!story) return;
    // Until then nothing on the map answers: a scene pushed meanwhile would be replaced by the
    // story, and leave this map behind on the stack.
    auto* shield = Node::create();
    shield->addTouchListener({.began = [](const Touch&) { return true; }});
    addChild(shield, HANDING_OVER_Z);
    // Completions come in the order of their requests, so this one comes after the pictures'.
    Background::run([] {},
                    [map = Weak<MapScene>(this), story] {
                        if (map && story) Director::get().replaceScene(story);
                    });
}
