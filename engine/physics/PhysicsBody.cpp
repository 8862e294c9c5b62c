/*
 * Hangs box bodies on nodes as listeners and tells from their masks which pairs bump and which are
 * reported.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/scene/Node.h"

namespace engine {

PhysicsBody* PhysicsBody::attachBox(Node* node, PhysicsMaterial material) {
    return attachBox(node, node->getContentSize(), material);
}

PhysicsBody* PhysicsBody::attachBox(Node* node, Size size, PhysicsMaterial material) {
    auto* body = makeRef<PhysicsBody>(size, material);
    node->addListener(body);
    return body;
}

// Both ways must agree: category 1 with mask 2 against category 2 with mask 4 gives no bump, as 1
// & 4 is 0.
bool PhysicsBody::collidesWith(const PhysicsBody& other) const {
    return (_category & other._collision) && (other._category & _collision);
}

bool PhysicsBody::reportsContactWith(const PhysicsBody& other) const {
    return (_category & other._contact) && (other._category & _contact);
}

void PhysicsBody::setDynamic(bool dynamic) {
    _dynamic = dynamic;
    if (!dynamic) _velocity = {};
}

}  // namespace engine
