#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws or, inverted, only where it does not. The
/// stencil is any tree of nodes, placed like a child; it may change at any time and is never seen.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    /// Only pixels of the stencil that are more opaque than this (0 to 1) count. At 1, the
    /// default, a picture counts with its whole rectangle.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    void onEnter() override;
    void onExit() override;

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    Ptr<Node> _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

}  // namespace engine
