/*
 * Sizes a node to the window once, when it is made, with its anchor centred.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return makeRef<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(anchor::CENTER);
    Node::setContentSize(Director::get().getWinSize());
}

}  // namespace engine
