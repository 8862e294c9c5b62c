/*
 * Turns a finger's position on the base into a knob offset and one of eight directions. A touch
 * that starts on the base is followed until it ends or is cancelled; each step limits the offset,
 * updates the direction and goes through `moveKnob`, which places the knob and tells the callback.
 * The base's picture has to be set before the knob is added, as its size gives the centre.
 */
#include "Classes/libs/qob_extends/WzJoystick.h"

namespace namespaceWz {
namespace {

/// An offset on the border of two sectors, or exactly to the left, keeps the previous direction.
WzJoystickEnum directionOf(Vec2 offset, WzJoystickEnum previous) {
    using enum WzJoystickEnum;
    // Indexed by the angle plus 180 in steps of 45, hence LEFT at both ends. An offset of (10, 10)
    // is at 45 degrees, and 225 / 45 = 5 gives UP_RIGHT.
    constexpr WzJoystickEnum FROM_THE_LEFT[] = {LEFT,     DOWN_LEFT, DOWN,    DOWN_RIGHT, RIGHT,
                                                UP_RIGHT, UP,        UP_LEFT, LEFT};
    constexpr float SECTOR = 45;

    const float angle = std::atan2(offset.y, offset.x) * 57.29578f;
    if (std::abs(angle) >= 180 || std::fmod(std::abs(angle), SECTOR) == SECTOR / 2) return previous;
    return FROM_THE_LEFT[std::lround((angle + 180) / SECTOR)];
}

}  // namespace

WzJoystick* WzJoystick::createWithPath(const std::string& base, const std::string& knob) {
    auto* joystick = makeRef<WzJoystick>();
    return joystick->initWithPath(base, knob) ? joystick : nullptr;
}

WzJoystick* WzJoystick::createWithFrameName(const std::string& base, const std::string& knob) {
    auto* joystick = makeRef<WzJoystick>();
    return joystick->initWithFrameName(base, knob) ? joystick : nullptr;
}

bool WzJoystick::initWithPath(const std::string& base, const std::string& knob) {
    return initWithFile(base) && init(Sprite::create(knob));
}

bool WzJoystick::initWithFrameName(const std::string& base, const std::string& knob) {
    return initWithSpriteFrameName(base) && init(Sprite::createWithSpriteFrameName(knob));
}

bool WzJoystick::init(Sprite* knob) {
    if (!knob) return false;
    _knob = knob;
    knob->setPosition(getContentSize().center());
    addChild(knob);
    _controlDiameter = getContentSize().width - knob->getContentSize().width;
    return true;
}

void WzJoystick::setActive() {
    // `setTouchEnable` adds a listener and only the newest is remembered, so a second call would
    // otherwise leave one behind.
    removeNewestTouchListener();
    const auto lifted = [this](const Touch&) { letGo(); };
    setTouchEnable([this](const Touch& touch) { return grab(touch); },
                   [this](const Touch& touch) { follow(touch); }, lifted, lifted);
}

void WzJoystick::setDisable() {
    // Brings the knob back first, since a finger may still be down and its lifting won't be heard
    // any more.
    letGo();
    removeNewestTouchListener();
}

void WzJoystick::setVisibleJoystick(bool visible) {
    setVisible(visible);
    _knob->setVisible(visible);
}

bool WzJoystick::grab(const Touch& touch) {
    if (!getWorldBox().contains(touch.location)) return false;
    follow(touch);
    return true;
}

void WzJoystick::follow(const Touch& touch) {
    Vec2 offset = convertToNodeSpace(touch.location) - getContentSize().at(getAnchorPoint());
    const float reach = (getContentSize().width - _knob->getContentSize().width) / 2;
    const float distance = offset.length();
    // With a base 200 wide and a knob 80 wide the reach is 60: an offset of (120, 90), 150 long,
    // becomes (48, 36).
    if (distance > reach && distance > 0) offset = offset * (reach / distance);

    _direction = directionOf(offset, _direction);
    moveKnob(offset, _lastOffset);
}

void WzJoystick::letGo() {
    _direction = WzJoystickEnum::NONE;
    moveKnob({}, {});
}

void WzJoystick::moveKnob(Vec2 offset, Vec2 previous) {
    _knob->setPosition(getContentSize().center() + offset);
    _lastOffset = offset;
    // Called through a copy, as the callback may replace itself.
    if (const auto callback = directionCallback) callback(offset, previous, _direction);
}

}  // namespace namespaceWz
