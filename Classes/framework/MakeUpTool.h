#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/Engine.h"
#include "engine/render/Sprite.h"

/// A picture that the player picks up and drags, and that springs back home when it is let go.
class MakeUpTool : public Sprite {
public:
    /// Null when the picture can't be loaded.
    static MakeUpTool* create(const std::string& path);
    bool initTool();

    /// Points are in the world. Those of a move stay with the spot where the anchor first was.
    std::function<void(MakeUpTool*, Vec2 location)> touchBeganCallback;
    std::function<void(MakeUpTool*, Vec2 previous, Vec2 current)> touchMovedCallback;
    std::function<void(MakeUpTool*, Vec2 location)> touchEndedCallback;

    /// The scale at rest. In the hand it is 1.
    void setDefaultScale(float scale);
    /// The first position that it is given becomes its home.
    void setPosition(Vec2 position) override;
    using Sprite::setPosition;
    /// Makes the present position its home.
    void savePosition() { _homePosition = getPosition(); }

private:
    bool toolTouchBegin(const Touch& touch);
    void toolTouchMove(const Touch& touch);
    void toolTouchEnd(const Touch& touch);

    std::optional<Vec2> _homePosition;
    Vec2 _initialAnchor;
    float _defaultScale = 0.8f;
};
