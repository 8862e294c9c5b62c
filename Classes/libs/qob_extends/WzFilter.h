#pragma once

#include <functional>
#include <map>
#include <string>

#include "Classes/Engine.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"

namespace namespaceWz {

/// A movable window, the stencil, through which a picture is seen. It stays on the screen, and can
/// report which of some named rectangles it has found.
class WzFilter : public Node {
public:
    /// Null when either sprite is missing.
    static WzFilter* create(Sprite* stencil, Sprite* content);
    static WzFilter* createWithPath(const std::string& stencil, const std::string& content);
    static WzFilter* createWithFrameName(const std::string& stencil, const std::string& content);
    using Node::init;
    bool init(Sprite* stencil, Sprite* content);

    void setAlphaThreshold(float threshold) { _clippingNode->setAlphaThreshold(threshold); }
    void setInverted(bool inverted) { _clippingNode->setInverted(inverted); }
    /// A decoration, such as a lens, that moves with the window.
    void addFilterEffect(Sprite* effect);

    void move(Vec2 delta);
    /// Reports the first rectangle, by name, that fits: the box around it and the window is no
    /// larger than the largest rectangle or window seen so far.
    void checkOverlap();
    /// In world points. A name that is in use keeps its rectangle.
    void addCheckRect(const std::string& name, const Rect& rect);
    void addCheckObject(const std::string& name, const Node* node);
    void removeCheckRect(const std::string& name) { _checkRects.erase(name); }
    /// Whether every move checks the overlap.
    void setOverlapEnable(bool enabled) { _overlapEnabled = enabled; }
    bool getOverlapEnable() const { return _overlapEnabled; }

    ClippingNode* getClippingNode() const { return _clippingNode; }
    Sprite* getStencil() const { return _stencil; }
    Sprite* getContent() const { return _content; }
    Sprite* getFilterEffect() const { return _filterEffect; }

    std::function<void(const std::string& name, const Rect& window)> overlapCallback;

private:
    void noteArea(const Rect& rect);

    Ptr<ClippingNode> _clippingNode;
    Ptr<Sprite> _stencil;
    Ptr<Sprite> _content;
    Ptr<Sprite> _filterEffect;
    /// How far the stencil may move from the centre, either way.
    Vec2 _reach;
    std::map<std::string, Rect> _checkRects;
    float _largestArea = 0;
    bool _overlapEnabled = false;
};

}  // namespace namespaceWz
