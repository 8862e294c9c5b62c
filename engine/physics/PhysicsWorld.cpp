/*
 * Keeps a Box2D twin for each body and runs both through one step. The game's nodes and bodies are
 * the source: their places, velocities and flags are written to the twins, Box2D advances, and the
 * results of dynamic bodies are written back. Contacts that begin meanwhile are gathered by the
 * callbacks and given to the caller afterwards. The order within a step matters, since the
 * callbacks compare with the pairs remembered from earlier steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Box2D works best with moving shapes of 0.1 to 10 metres, which are 10 to 1000 points here.
constexpr float POINTS_PER_METRE = 100;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// Box2D can't work with a box that has no area, or move one that has no mass.
constexpr float LEAST_SIDE = 1;
constexpr float LEAST_DENSITY = 0.001f;

b2Vec2 toMetres(Vec2 points) {
    return {points.x / POINTS_PER_METRE, points.y / POINTS_PER_METRE};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * POINTS_PER_METRE;
}

Vec2 worldCenterOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

PhysicsBody* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetUserData().pointer);
}

PhysicsWorld::Pair pairOf(b2Contact* contact) {
    return {bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB())};
}

// The order within a pair doesn't count, since Box2D may name the same two fixtures the other way
// round.
bool includes(const std::vector<PhysicsWorld::Pair>& pairs, const PhysicsWorld::Pair& wanted) {
    return std::ranges::any_of(pairs, [&wanted](const PhysicsWorld::Pair& pair) {
        return std::minmax({pair.first.get(), pair.second.get()}) ==
               std::minmax({wanted.first.get(), wanted.second.get()});
    });
}

// Adds the difference of two centres, both taken into the parent's space, so the anchor needn't be
// known. Under a parent scaled by 2, a centre that moves 10 points in the world moves the node by
// 5.
void moveNodeTo(Node& node, Vec2 worldCenter) {
    if (!node.getParent()) return;
    const Affine toParent = node.getParent()->getNodeToWorldTransform().inverse();
    node.setPosition(node.getPosition() + toParent.apply(worldCenter) -
                     toParent.apply(worldCenterOf(node)));
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Setting a twin's transform doesn't wake it, so a sleeping one could miss what the game has
    // moved.
    _world.SetAllowSleeping(false);
    _world.SetContactListener(this);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    _world.SetGravity(toMetres(gravity));
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::step(const std::vector<Ptr<PhysicsBody>>& bodies,
                                                   float seconds) {
    // Comes first: the loops below use the node of each mirrored body, so the twins of bodies that
    // are no longer given must be gone.
    mirror(bodies);
    for (const auto& [body, twin] : _mirrors) {
        twin->SetType(body->_dynamic ? b2_dynamicBody : b2_staticBody);
        twin->SetTransform(toMetres(worldCenterOf(*body->getNode())), 0);
        twin->SetLinearVelocity(toMetres(body->_velocity));
        twin->SetGravityScale(body->_feelsGravity ? 1 : 0);
    }
    _world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (const auto& [body, twin] : _mirrors) {
        if (!body->_dynamic) continue;
        body->_velocity = toPoints(twin->GetLinearVelocity());
        moveNodeTo(*body->getNode(), toPoints(twin->GetPosition()));
    }
    // Only after the step: had BeginContact found the new pairs in here already, it would report
    // none of them.
    rememberTouching();
    return std::exchange(_begun, {});
}

void PhysicsWorld::mirror(const std::vector<Ptr<PhysicsBody>>& bodies) {
    std::erase_if(_mirrors, [&](const Mirror& mirror) {
        const bool gone = std::ranges::find(bodies, mirror.body) == bodies.end();
        // The mirror still holds the body here, so the twin's pointer to it doesn't dangle.
        if (gone) _world.DestroyBody(mirror.twin);
        return gone;
    });
    for (const auto& body : bodies) {
        if (std::ranges::find(_mirrors, body, &Mirror::body) != _mirrors.end()) continue;
        _mirrors.push_back({body, createTwin(*body)});
    }
}

// Size and material are read only here, while the rest is written anew at each step.
b2Body* PhysicsWorld::createTwin(PhysicsBody& body) {
    b2BodyDef definition;
    definition.position = toMetres(worldCenterOf(*body.getNode()));
    definition.fixedRotation = true;
    b2Body* twin = _world.CreateBody(&definition);

    const b2Vec2 sides =
        toMetres({std::max(body._size.width, LEAST_SIDE), std::max(body._size.height, LEAST_SIDE)});
    b2PolygonShape box;
    // SetAsBox takes half sides: 50 points are 0.5 metres, passed as 0.25.
    box.SetAsBox(sides.x / 2, sides.y / 2);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = std::max(body._material.density, LEAST_DENSITY);
    fixture.restitution = body._material.restitution;
    fixture.friction = body._material.friction;
    // A bare pointer, which the mirror's Ptr keeps valid for as long as the twin lives.
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    twin->CreateFixture(&fixture);
    return twin;
}

/// Box2D forgets a body's contacts when it is made static or dynamic, as for a pause. We remember
/// them, so that none is reported twice.
void PhysicsWorld::rememberTouching() {
    // Keeps only pairs of two static bodies, for which Box2D has no contact. The others are read
    // anew from its list below.
    std::erase_if(_touching, [](const Pair& pair) {
        return pair.first->_dynamic || pair.second->_dynamic || !pair.first->getNode() ||
               !pair.second->getNode();
    });
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) _touching.push_back(pairOf(contact));
    }
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    const Pair pair = pairOf(contact);
    if (!pair.first->reportsContactWith(*pair.second)) return;
    if (!includes(_touching, pair) && !includes(_begun, pair)) _begun.push_back(pair);
}

// Box2D enables a contact again at each update, so this is asked every step. A disabled contact
// still touches, and so is still reported.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    const auto [first, second] = pairOf(contact);
    contact->SetEnabled(first->collidesWith(*second));
}

}  // namespace engine
