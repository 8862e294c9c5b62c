/*
 * Carries a tool's particles through a gesture: setData builds them hidden, touchDown shows them
 * at the action point, touchMove makes them follow, and rest hides and parks them for the next
 * use. Subclasses add results and events on top. Tool, owner and particles are held weakly, hence
 * the null checks before they are used.
 */
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

#include <algorithm>

#include "engine/core/Notifications.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Armature.h"

namespace {

constexpr Vec2 PARKING_PLACE{-100, -100};
constexpr int PARTICLE_Z = 50;

}  // namespace

void OperateLogic::setToolAndNode(Tool* tool, Node* ownerNode) {
    _tool = tool;
    _ownerNode = ownerNode;
}

void OperateLogic::setData(ToolBean* bean) {
    _toolBean = bean;
    dataRefresh();
}

void OperateLogic::dataRefresh() {
    if (!_toolBean || _toolBean->particle.empty()) return;
    // The owner holds the old emitter as a child, so replacing the weak reference alone would
    // leave it in the scene.
    if (_particle) _particle->removeFromParent();
    _particle = ParticleSystem::create(_toolBean->particle);
    if (!_particle) return;
    _particle->setVisible(false);
    addToOwner(_particle, PARKING_PLACE, PARTICLE_Z);
}

void OperateLogic::touchDown(Vec2) {
    if (_particle) _particle->setVisible(true);
    moveParticle();
}

void OperateLogic::touchMove(Vec2, Vec2) {
    moveParticle();
}

void OperateLogic::moveParticle() {
    if (_particle && _tool) _particle->setPosition(_tool->getActionPos());
}

void OperateLogic::rest() {
    if (!_particle) return;
    _particle->setVisible(false);
    _particle->setPosition(PARKING_PLACE);
}

void OperateLogic::addResult(Node* node) {
    // A node given twice is stored once, so it gets only one fade and one removal.
    if (std::ranges::find(_results, node, &Ptr<Node>::get) == _results.end()) {
        _results.emplace_back(node);
    }
}

void OperateLogic::fadeOutResults() {
    // The list is emptied before the fades start, so a second call can't fade the same nodes
    // again.
    for (Node* node : std::exchange(_results, {})) {
        node->runAction(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
    }
}

void OperateLogic::send(const char* event, std::string name) const {
    LogicData data{_tool, std::move(name)};
    CustomEvents::post(event, &data);
}

void OperateLogic::send(const char* event) const {
    send(event, _toolBean ? _toolBean->boneName : "");
}

Armature* OperateLogic::getTarget() const {
    return _toolBean ? dynamic_cast<Armature*>(_toolBean->target.get()) : nullptr;
}

void OperateLogic::addToOwner(Node* node, Vec2 position, int z) const {
    node->setPosition(position);
    if (_ownerNode) _ownerNode->addChild(node, z);
}
