#pragma once

#include <functional>
#include <memory>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace engine {

class PhysicsWorld;

/// Hears once of each pair of bodies that begin to touch, after the step that brought them
/// together.
class ContactListener : public Listener {
public:
    using Handler = std::function<void(PhysicsBody& first, PhysicsBody& second)>;

    static ContactListener* attach(Node* node, Handler handler);
    explicit ContactListener(Handler given) : handler(std::move(given)) {}
    const Handler handler;
};

/// A scene whose nodes may carry bodies.
class PhysicsScene : public Scene {
public:
    static PhysicsScene* create();
    /// A physics scene that holds this layer; null for a null layer.
    static PhysicsScene* createWith(Node* layer);
    PhysicsScene();
    ~PhysicsScene() override;

    /// Points a second squared; none at first.
    void setGravity(Vec2 gravity);

    void afterStep(float seconds) override;

private:
    std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace engine
