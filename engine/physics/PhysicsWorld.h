#pragma once

#include <box2d/b2_world.h>

#include <utility>
#include <vector>

#include "engine/physics/PhysicsBody.h"

namespace engine {

/// Mirrors a scene's bodies in Box2D, one step at a time. No game code runs while Box2D does, which
/// is why bodies may be changed or removed in any callback.
class PhysicsWorld : private b2ContactListener {
public:
    using Pair = std::pair<Ptr<PhysicsBody>, Ptr<PhysicsBody>>;

    PhysicsWorld();

    void setGravity(Vec2 gravity);
    /// Advances these bodies, moves their nodes, and answers the pairs to report.
    std::vector<Pair> step(const std::vector<Ptr<PhysicsBody>>& bodies, float seconds);

private:
    struct Mirror {
        Ptr<PhysicsBody> body;
        b2Body* twin;
    };

    void mirror(const std::vector<Ptr<PhysicsBody>>& bodies);
    b2Body* createTwin(PhysicsBody& body);
    void rememberTouching();

    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;

    b2World _world{{0, 0}};
    std::vector<Mirror> _mirrors;
    std::vector<Pair> _touching;
    std::vector<Pair> _begun;
};

}  // namespace engine
