/*
 * After each step, gathers the bodies of the scene, has the world advance them, and hands the
 * pairs that began to touch to the contact listeners. Handlers run only once the world is done, so
 * they may change the scene.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool isInPlay(const PhysicsBody& body) {
    return body.getNode() && body.getNode()->isRunning();
}

}  // namespace

ContactListener* ContactListener::attach(Node* node, Handler handler) {
    auto* listener = makeRef<ContactListener>(std::move(handler));
    node->addListener(listener);
    return listener;
}

PhysicsScene* PhysicsScene::create() {
    return makeRef<PhysicsScene>();
}

PhysicsScene* PhysicsScene::createWith(Node* layer) {
    if (!layer) return nullptr;
    PhysicsScene* scene = create();
    scene->addChild(layer);
    return scene;
}

PhysicsScene::PhysicsScene() : _world(std::make_unique<PhysicsWorld>()) {}

PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::setGravity(Vec2 gravity) {
    _world->setGravity(gravity);
}

void PhysicsScene::afterStep(float seconds) {
    for (const auto& [first, second] : _world->step(collectListeners<PhysicsBody>(), seconds)) {
        // Gathered anew for each pair, as a handler may have added or removed listeners.
        for (const auto& listener : collectListeners<ContactListener>()) {
            // Asked before each call, because an earlier handler may have removed a body or its
            // node.
            if (listener->isListening() && isInPlay(*first) && isInPlay(*second)) {
                listener->handler(*first, *second);
            }
        }
    }
}

}  // namespace engine
