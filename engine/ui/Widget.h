#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

enum class TouchEventType { Began, Moved, Ended, Cancelled };

/// An element of a layout, anchored at its centre. Its opacity and tint reach its children. Find
/// one with `root->findByName<Button>("btn_map")`.
///
/// It keeps its handlers when it is removed with clean-up, and works again when it is added.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchEventType)>;

    Widget();

    /// A disabled widget and all widgets below it take no touches.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// Whether this one widget takes touches; at first only buttons, check boxes and scroll views
    /// do.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    /// Also turns touch on. A touch is `Ended` when it is lifted on the widget, else `Cancelled`.
    void setTouchHandler(TouchHandler handler);

    /// Whether it would take a touch now: running, touchable, and nothing from it up hidden or
    /// disabled.
    bool isUsable() const;
    /// Whether a touch there would be this widget's, if nothing above takes it.
    bool isHitAt(Vec2 worldPoint);
    /// While a finger that it took is on it.
    bool isPressed() const { return _pressed; }

    void onEnter() override;
    void onExit() override;

    /// Holds it for as long as the widget lives, such as the sheets that a layout was built from:
    /// another layout built meanwhile finds them loaded.
    void hold(Ptr<Ref> held) { _held.push_back(std::move(held)); }

protected:
    /// Whether it is at least 76 points across to the finger.
    virtual bool isControl() const { return false; }
    /// Whether what reaches beyond its content can be neither seen nor touched.
    virtual bool clipsChildren() const { return false; }
    virtual void onPressedChanged() {}
    /// Runs when a touch is lifted on it, before the handler hears of that.
    virtual void onTapped() {}

    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    void listen();
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void endPress(bool tapped);
    bool holdsPressAt(Vec2 worldPoint) const;
    bool isWithinReach(Vec2 worldPoint, float slack) const;
    bool isClippedAt(Vec2 worldPoint) const;
    bool isOnNeighbour(Vec2 worldPoint);
    void setPressed(bool pressed);
    void tell(TouchEventType type);

    TouchHandler _touchHandler;
    std::vector<Ptr<Ref>> _held;
    Ptr<Listener> _listener;
    Weak<ScrollView> _scroller;  ///< The scroll view that the present touch may drag.
    bool _enabled = true;
    bool _touchEnabled = false;
    bool _following = false;  ///< From `Began` to `Ended` or `Cancelled`.
    bool _pressed = false;
};

}  // namespace engine
