#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Schedule.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/input/Listener.h"

namespace engine {

class Renderer;
class Scene;

/// What a node is drawn with.
struct DrawState {
    Affine toWorld;
    Color color;  ///< Tint and opacity.
};

/// An element of the scene graph, owned by its parent.
///
/// Its actions, timers and listeners wait until it is in the running scene, and die with it. A node
/// that is removed lives until the end of the step, so it may be removed inside its own callback.
class Node : public Ref {
public:
    static constexpr int NO_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    /// How many nodes exist.
    static int countAlive();

    // Placement. The anchor point, a fraction of the content size, lies at the position; the node
    // scales, skews and turns around it. Angles are degrees, clockwise.

    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    Vec2 getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(Vec2 anchorPoint);
    Vec2 getAnchorPoint() const { return _anchorPoint; }
    /// With this on, the lower left corner lies at the position. Layers have it on.
    void setIgnoreAnchorForPosition(bool ignore);
    virtual void setContentSize(Size size);
    Size getContentSize() const { return _contentSize; }
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, _scale.y); }
    void setScaleY(float scaleY) { setScale(_scale.x, scaleY); }
    float getScale() const { return _scale.x; }
    float getScaleX() const { return _scale.x; }
    float getScaleY() const { return _scale.y; }
    void setSkew(Vec2 degrees);
    Vec2 getSkew() const { return _skew; }

    const Affine& getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    /// The upright box around the content, in the parent's space and in the world.
    Rect getBoundingBox() const;
    Rect getWorldBox() const;
    /// Whether the point lies on the content, with every transform applied.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Looks

    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// Clamped to 0..255.
    virtual void setOpacity(int opacity);
    int getOpacity() const { return _color.a; }
    /// The tint. Its alpha is ignored: that is the opacity.
    void setColor(Color color) { _color = {color.r, color.g, color.b, _color.a}; }
    Color getColor() const { return _color; }
    /// Whether the children take on this node's opacity and tint. Off for plain nodes and sprites.
    void setCascadesColor(bool cascades) { _cascadesColor = cascades; }
    bool cascadesColor() const { return _cascadesColor; }

    // Identity

    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setUserObject(Value value) { _userObject = std::move(value); }
    const Value& getUserObject() const { return _userObject; }

    // The tree. Children are drawn by z-order, then in the order of their coming; those below 0
    // before their parent.

    /// A null child is passed over. Without `z` or `tag` the child keeps its own.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// With `cleanup`, the actions, timers and listeners of the node and its descendants end.
    /// Without it they go on when the node is added somewhere else.
    void removeFromParent(bool cleanup = true);
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    void removeAllChildren(bool cleanup = true);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _z; }

    Node* getParent() const { return _parent; }
    Scene* getScene();
    /// A copy, in drawing order, so the tree may change while it is walked.
    std::vector<Node*> getChildren() const;
    size_t getChildCount() const { return _children.size(); }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    /// The first match among this node and its descendants, depth first.
    Node* find(const std::function<bool(Node&)>& matches);
    /// The first of type T with that name, among this node and its descendants.
    template <class T = Node>
    T* findByName(std::string_view name) {
        const auto isOfType = [](Node* node) { return dynamic_cast<T*>(node) != nullptr; };
        return dynamic_cast<T*>(
            find([&](Node& node) { return node._name == name && isOfType(&node); }));
    }

    // Life in the running scene. An override calls its base.

    /// Enters the children and resumes this node.
    virtual void onEnter();
    /// Pauses this node and lets the children exit.
    virtual void onExit();
    bool isRunning() const { return _running; }
    void cleanup();

    // Time

    void runAction(const Action& action, int tag = NO_TAG);
    /// Runs the action "wait, then call".
    void runAfter(float seconds, std::function<void()> callback, int tag = NO_TAG);
    void stopActionByTag(int tag) { _schedule.stop(tag); }
    void stopAllActions() { _schedule.stopActions(); }
    bool isRunningAction(int tag) const { return _schedule.isRunning(tag); }
    int countRunningActions() const { return _schedule.countActions(); }

    /// Timers by key, as `Schedule` describes them.
    void schedule(const std::string& key, float interval, Schedule::Callback callback);
    void scheduleOnce(const std::string& key, float delay, Schedule::Callback callback);
    void unschedule(const std::string& key) { _schedule.cancel(key); }
    void unscheduleAll() { _schedule.cancelTimers(); }
    bool isScheduled(const std::string& key) const { return _schedule.has(key); }
    /// A timer that calls `update` in each step.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

    /// These concern this node alone, not its children. Nothing resumes outside the running scene.
    void setTimersPaused(bool paused);
    void setListenersPaused(bool paused) { _listenersPaused = paused; }
    bool areListenersPaused() const { return _listenersPaused; }
    /// Actions, timers and listeners.
    void pause();
    void resume();

    // Events

    TouchListener* addTouchListener(TouchHandlers handlers);
    AccelerationListener* addAccelerationListener(AccelerationListener::Handler handler);
    void addListener(Listener* listener);
    /// The listeners of type T of this node and its descendants, in reverse drawing order.
    template <class T>
    std::vector<Ptr<T>> collectListeners() const {
        std::vector<Ptr<T>> found;
        forEachListener([&found](Listener* listener) {
            if (auto* wanted = dynamic_cast<T*>(listener)) found.emplace_back(wanted);
        });
        return found;
    }

    // Drawing

    /// Draws this node and its descendants, when it is visible.
    void visit(Renderer& renderer, const DrawState& parent);

protected:
    /// Draws the node's own content.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children below 0, the node, then the other children. Clipping nodes wrap this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    virtual Affine computeTransform() const;
    /// To be called when something that an override of `computeTransform` reads has changed.
    void markTransformChanged() { _transformChanged = true; }

private:
    friend class Listener;

    void insertByZ(Ptr<Node> child);
    Ptr<Node> takeOut(const Node* child);
    void dropListeners();
    void forEachListener(const std::function<void(Listener*)>& visitor) const;

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _scale{1, 1};
    Vec2 _skew;
    Size _contentSize;
    float _rotation = 0;
    mutable Affine _transform;
    mutable bool _transformChanged = true;
    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _cascadesColor = false;
    bool _running = false;
    bool _listenersPaused = false;
    Color _color;
    int _z = 0;
    int _tag = NO_TAG;
    Node* _parent = nullptr;
    std::vector<Ptr<Node>> _children;
    std::vector<Ptr<Listener>> _listeners;
    std::string _name;
    Value _userObject;
    Schedule _schedule{*this};
};

}  // namespace engine
