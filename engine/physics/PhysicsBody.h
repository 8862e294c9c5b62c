#pragma once

#include <cstdint>

#include "engine/input/Listener.h"

namespace engine {

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

/// An upright box around the middle of a node's content. It takes part while its node is in a
/// running `PhysicsScene`. It follows wherever the game puts the node and, when it is dynamic,
/// moves the node.
///
/// Like any listener it is owned by its node and goes with `remove()` or the node's clean-up; both
/// are safe inside any callback. From then on `getNode()` is null.
class PhysicsBody : public Listener {
public:
    static constexpr uint32_t ALL = 0xFFFFFFFF;

    /// A dynamic box of the node's content size, or of that size. The node's scale has no effect.
    static PhysicsBody* attachBox(Node* node, PhysicsMaterial material = {});
    static PhysicsBody* attachBox(Node* node, Size size, PhysicsMaterial material = {});
    PhysicsBody(Size size, PhysicsMaterial material) : _size(size), _material(material) {}

    /// Two bodies bump when the category of each is in the other's collision mask. Their contact is
    /// reported, bumping or not, when the category of each is in the other's contact mask. At first
    /// a body has every category, bumps into all and reports nothing.
    void setCategoryMask(uint32_t mask) { _category = mask; }
    uint32_t getCategoryMask() const { return _category; }
    void setCollisionMask(uint32_t mask) { _collision = mask; }
    void setContactMask(uint32_t mask) { _contact = mask; }
    bool collidesWith(const PhysicsBody& other) const;
    bool reportsContactWith(const PhysicsBody& other) const;

    /// A body that is not dynamic stands still; making it so ends its motion.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    void setGravityEnabled(bool enabled) { _feelsGravity = enabled; }
    /// Points a second.
    void setVelocity(Vec2 velocity) { _velocity = velocity; }
    Vec2 getVelocity() const { return _velocity; }

private:
    friend class PhysicsWorld;

    Size _size;
    PhysicsMaterial _material;
    Vec2 _velocity;
    uint32_t _category = ALL;
    uint32_t _collision = ALL;
    uint32_t _contact = 0;
    bool _dynamic = true;
    bool _feelsGravity = true;
};

}  // namespace engine
