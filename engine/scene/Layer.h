#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the window, placed by its lower left corner and scaled around its centre.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

}  // namespace engine
