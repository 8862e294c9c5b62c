#pragma once

#include <functional>
#include <string>

#include "Classes/libs/qob_extends/Touchable.h"
#include "engine/render/Sprite.h"

namespace namespaceWz {

enum class WzJoystickEnum { NONE, UP, DOWN, LEFT, RIGHT, UP_LEFT, DOWN_LEFT, UP_RIGHT, DOWN_RIGHT };

/// A round base with a knob that follows the finger inside it.
class WzJoystick : public Touchable<Sprite> {
public:
    /// Null when either picture is missing.
    static WzJoystick* createWithPath(const std::string& base, const std::string& knob);
    static WzJoystick* createWithFrameName(const std::string& base, const std::string& knob);
    bool initWithPath(const std::string& base, const std::string& knob);
    bool initWithFrameName(const std::string& base, const std::string& knob);
    using Sprite::init;
    bool init(Sprite* knob);

    /// It takes touches only between these two.
    void setActive();
    void setDisable();
    void setVisibleJoystick(bool visible);

    /// The knob's offset from the centre.
    Vec2 getVelocity() const { return _knob->getPosition() - getContentSize().center(); }
    float getControlDiameter() const { return _controlDiameter; }
    void setControlDiameter(float diameter) { _controlDiameter = diameter; }

    /// Letting go reports two zero offsets and no direction.
    std::function<void(Vec2 offset, Vec2 previous, WzJoystickEnum)> directionCallback;

private:
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    void letGo();
    void moveKnob(Vec2 offset, Vec2 previous);

    Ptr<Sprite> _knob;
    float _controlDiameter = 0;
    WzJoystickEnum _direction = WzJoystickEnum::NONE;
    Vec2 _lastOffset;
};

}  // namespace namespaceWz
