#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// A window on a larger panel, which the finger drags and flings. Buttons inside work; a drag that
/// starts on one cancels it.
///
/// What scrolls are the children of `getInner()`: reach them with `findByName`.
class ScrollView : public Panel {
public:
    enum class Direction { Horizontal, Vertical };

    static ScrollView* create();
    ScrollView();

    Panel* getInner() const { return _inner; }
    void setInnerSize(Size size);
    Size getInnerSize() const { return _inner->getContentSize(); }
    void setDirection(Direction direction);
    void setContentSize(Size size) override;

    /// How far it has scrolled from its left or top end. It stays within the inner panel.
    void setOffset(float offset);
    float getOffset() const { return _offset; }

private:
    friend class Widget;

    void grab();
    /// True once the touch has become a drag.
    bool drag(const Touch& touch);
    void letGo();
    void glide();
    float getRange() const;
    float measure(Vec2 fromWorld, Vec2 toWorld) const;

    Ptr<Panel> _inner;
    Direction _direction = Direction::Horizontal;
    float _offset = 0;
    float _velocity = 0;  ///< Points a step.
    double _movedAt = 0;
    bool _dragging = false;
};

}  // namespace engine
