#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create();
    /// A scene that holds this layer; null for a null layer.
    static Scene* createWith(Node* layer);

    /// Runs after the actions and timers of each step in which this is the running scene.
    virtual void afterStep(float /*seconds*/) {}
};

}  // namespace engine
