/*
 * Draws the stencil into a mask, then the children through it. The stencil is no child, so
 * entering and leaving the scene are passed on to it here.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = makeRef<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    if (_stencil) {
        _stencil->keepUntilStepEnds();
        if (_stencil->isRunning()) _stencil->onExit();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // It may be running already, if entering the children led to a call of setStencil.
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.beginMask(_alphaThreshold, _inverted);
    // White, so that the node's own colour and opacity don't change what the mask covers.
    if (_stencil) _stencil->visit(renderer, {state.toWorld, Color::WHITE});
    renderer.applyMask();
    Node::drawTree(renderer, state);
    renderer.popMask();
}

}  // namespace engine
