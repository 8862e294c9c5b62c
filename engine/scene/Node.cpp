/*
 * Keeps a tree of nodes: parents own their children, which point back without owning. The children
 * stay sorted by z, and both drawing and the order of listeners rely on that. onEnter and onExit
 * pass down the tree and resume or pause each node's actions, timers and listeners; cleanup drops
 * these for good. Callbacks may alter the tree meanwhile, so the enter and exit walks go over a
 * copy of the list and check that each child still belongs.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

int aliveCount = 0;
constexpr const char* UPDATE_KEY = "Node::update";

}  // namespace

Node* Node::create() {
    return makeRef<Node>();
}

Node::Node() {
    ++aliveCount;
    // A new node has not entered a running scene; actions and timers given to it wait for onEnter.
    _schedule.setActionsPaused(true);
    _schedule.setTimersPaused(true);
}

Node::~Node() {
    // Others may still hold a child or a listener, so its plain pointer back must not dangle.
    for (const auto& child : _children) child->_parent = nullptr;
    for (const auto& listener : _listeners) listener->_node = nullptr;
    --aliveCount;
}

int Node::countAlive() {
    return aliveCount;
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

void Node::setOpacity(int opacity) {
    _color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->_z, child->_tag);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    if (child->_parent || child == this) {
        logError("the node \"%s\" already has a parent", child->_name.c_str());
        return;
    }
    child->_parent = this;
    child->_z = z;
    child->_tag = tag;
    // Placed before it enters, so that onEnter finds it in the tree.
    insertByZ(child);
    if (_running) child->onEnter();
}

void Node::removeFromParent(bool cleanup) {
    if (!_parent) return;
    // The parent may hold the last reference, and the steps below still use this node.
    keepUntilStepEnds();
    if (_running) onExit();
    if (cleanup) this->cleanup();
    // onExit or cleanup may have removed it already, hence the second look at the parent.
    if (_parent) std::exchange(_parent, nullptr)->takeOut(this);
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = getChildByName(name)) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : getChildren()) {
        if (child->_parent == this) child->removeFromParent(cleanup);
    }
}

void Node::setLocalZOrder(int z) {
    // Setting the same z keeps the place; a new z puts the node after its new equals.
    if (z == _z) return;
    _z = z;
    if (_parent) _parent->insertByZ(_parent->takeOut(this));
}

void Node::insertByZ(Ptr<Node> child) {
    // Equal z keeps the order of adding: a new 0 among -1, 0, 0, 1 goes in before the 1.
    const auto place = std::ranges::upper_bound(_children, child->_z, {},
                                                [](const Ptr<Node>& each) { return each->_z; });
    _children.insert(place, std::move(child));
}

Ptr<Node> Node::takeOut(const Node* child) {
    // The child must be in the list, since the result is used unchecked.
    const auto place = std::ranges::find(_children, child, &Ptr<Node>::get);
    Ptr<Node> taken = std::move(*place);
    _children.erase(place);
    return taken;
}

// Null when the topmost ancestor is no Scene.
Scene* Node::getScene() {
    return _parent ? _parent->getScene() : dynamic_cast<Scene*>(this);
}

std::vector<Node*> Node::getChildren() const {
    return {_children.begin(), _children.end()};
}

Node* Node::getChildByName(std::string_view name) const {
    const auto child = std::ranges::find(_children, name, &Node::_name);
    return child == _children.end() ? nullptr : child->get();
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(_children, tag, &Node::_tag);
    return child == _children.end() ? nullptr : child->get();
}

Node* Node::find(const std::function<bool(Node&)>& matches) {
    if (matches(*this)) return this;
    for (const auto& child : _children) {
        if (Node* found = child->find(matches)) return found;
    }
    return nullptr;
}

void Node::onEnter() {
    // Set before the walk: a child added during it enters through addChild, and the check on its
    // own flag keeps it from entering twice.
    _running = true;
    for (Node* child : getChildren()) {
        if (_running && child->_parent == this && !child->_running) child->onEnter();
    }
    resume();
}

void Node::onExit() {
    pause();
    _running = false;
    for (Node* child : getChildren()) {
        if (child->_parent == this && child->_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    dropListeners();
    for (Node* child : getChildren()) child->cleanup();
}

void Node::runAction(const Action& action, int tag) {
    _schedule.run(*this, action, tag);
}

void Node::runAfter(float seconds, std::function<void()> callback, int tag) {
    // As an action it obeys pause but not setTimersPaused, and stopAllActions drops it.
    runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))), tag);
}

void Node::schedule(const std::string& key, float interval, Schedule::Callback callback) {
    _schedule.every(key, interval, std::move(callback));
}

void Node::scheduleOnce(const std::string& key, float delay, Schedule::Callback callback) {
    _schedule.once(key, delay, std::move(callback));
}

void Node::scheduleUpdate() {
    schedule(UPDATE_KEY, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(UPDATE_KEY);
}

void Node::setTimersPaused(bool paused) {
    // While the node is not running its timers stay paused, whatever is asked.
    _schedule.setTimersPaused(paused || !_running);
}

void Node::pause() {
    _schedule.setActionsPaused(true);
    setTimersPaused(true);
    setListenersPaused(true);
}

void Node::resume() {
    _schedule.setActionsPaused(!_running);
    setTimersPaused(false);
    setListenersPaused(false);
}

TouchListener* Node::addTouchListener(TouchHandlers handlers) {
    auto* listener = makeRef<TouchListener>(std::move(handlers));
    addListener(listener);
    return listener;
}

AccelerationListener* Node::addAccelerationListener(AccelerationListener::Handler handler) {
    auto* listener = makeRef<AccelerationListener>(std::move(handler));
    addListener(listener);
    return listener;
}

void Node::addListener(Listener* listener) {
    listener->remove();
    listener->_node = this;
    _listeners.emplace_back(listener);
}

void Node::dropListeners() {
    while (!_listeners.empty()) _listeners.back()->remove();
}

void Node::forEachListener(const std::function<void(Listener*)>& visitor) const {
    // The reverse of drawing, so the frontmost comes first: with children at -1, 0 and 2 the order
    // is 2, 0, this node, -1.
    auto child = _children.rbegin();
    for (; child != _children.rend() && (*child)->_z >= 0; ++child) {
        (*child)->forEachListener(visitor);
    }
    for (const auto& listener : _listeners) visitor(listener);
    for (; child != _children.rend(); ++child) (*child)->forEachListener(visitor);
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!_visible) return;
    drawTree(renderer, {parent.toWorld * getNodeToParentTransform(), parent.color * _color});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
    // Without cascading, children start from white, so the colours of this node and its ancestors
    // neither tint nor fade them.
    const DrawState inherited{state.toWorld, _cascadesColor ? state.color : Color::WHITE};
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_z < 0; ++i) {
        _children[i]->visit(renderer, inherited);
    }
    draw(renderer, state);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, inherited);
}

}  // namespace engine
