/*
 * Puts a car together from a body picture and two wheels on a common chassis. The wheels are laid
 * out once, for one side; showView swaps the body and mirrors the chassis to fit. It also notes
 * the direction, from which startRolling takes the turn of the wheels, so the view has to be set
 * first.
 */
#include "Classes/scenes/map/MapCar.h"

namespace {

// From the middle of the picture, in the views whose far end is on the right.
constexpr Vec2 NEAR_WHEEL{13, -17};
constexpr Vec2 FAR_WHEEL{48, -3};
constexpr float FAR_WHEEL_SCALE = 0.94f;
/// A wheel is seen at a slant.
constexpr float WHEEL_NARROWING = 0.8f;

constexpr float WHEEL_TURN_SECONDS = 0.45f;
constexpr float BOUNCE_SECONDS = 0.13f;

}  // namespace

MapCar* MapCar::create(int direction, int facing) {
    return createRef<MapCar>(direction, facing);
}

bool MapCar::init(int direction, int facing) {
    _chassis = Node::create();
    addChild(_chassis);
    addWheel(FAR_WHEEL, FAR_WHEEL_SCALE);
    addWheel(NEAR_WHEEL, 1);
    showView(direction, facing);
    return true;
}

void MapCar::addWheel(Vec2 position, float scale) {
    Sprite* wheel = Sprite::createWithSpriteFrameName("car_wheel.png");
    if (!wheel) return;
    // The axle holds the squeeze, because on the wheel itself it would turn along with the
    // picture.
    Node* axle = Node::create();
    axle->setPosition(position);
    axle->setScale(scale * WHEEL_NARROWING, scale);
    axle->addChild(wheel);
    _chassis->addChild(axle);
    _wheels.emplace_back(wheel);
}

void MapCar::showView(int direction, int facing) {
    _direction = direction;
    setSpriteFrame(format("car_%d_%d.png", direction, facing));
    // Uphill to the right gives true == true and downhill to the left false == false: both have
    // the far end on the right. The other two views are mirrored.
    const bool isFarEndRight = (direction == UPHILL) == (facing == RIGHT);
    _chassis->setPosition(getContentSize().center());
    _chassis->setScaleX(isFarEndRight ? 1 : -1);
}

void MapCar::startRolling() {
    const float turn = _direction == UPHILL ? 360 : -360;
    for (Node* wheel : _wheels) {
        wheel->runAction(act::forever(act::rotateBy(WHEEL_TURN_SECONDS, turn)));
    }
    runAction(act::forever(act::sequence(act::scaleTo(BOUNCE_SECONDS, 0.98f, 1.06f),
                                         act::scaleTo(BOUNCE_SECONDS, 1.02f, 0.96f))));
}
