/*
 * Detaches listeners from their nodes and tells whether they may hear events.
 */
#include "engine/input/Listener.h"

#include "engine/scene/Node.h"

namespace engine {

void Listener::remove() {
    if (!_node) return;
    // Erasing may drop the last reference during a handler.
    keepUntilStepEnds();
    std::erase(std::exchange(_node, nullptr)->_listeners, this);
}

bool Listener::isListening() const {
    return _node && _node->isRunning() && !_node->areListenersPaused();
}

}  // namespace engine
