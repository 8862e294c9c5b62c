/*
 * Lists the visible nodes of the running scene, topmost first, and works out which points of them
 * lie in the window. `shownNodes` collects in drawing order and reverses the result; the searches
 * in the header all go through it.
 */
#include "tools/playtest/core/Eyes.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace playtest {
namespace {

// Needs the children sorted by z-order: those below 0 come before their parent, the rest after it.
// Children at -1, 0 and 2 of P give -1, P, 0, 2. A hidden node takes its whole subtree with it.
void collectInDrawingOrder(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    const std::vector<Node*> children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        collectInDrawingOrder(*child, nodes);
    }
    nodes.push_back(node);
    for (; child != children.end(); ++child) collectInDrawingOrder(*child, nodes);
}

}  // namespace

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    collectInDrawingOrder(Director::get().getRunningScene(), nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

bool isOnScreen(Node* node) {
    return node && node->isRunning() && node->isShown() && node->getOpacity() > 0 &&
           !node->getWorldBox().intersection(Director::get().getVisibleRect()).isEmpty();
}

Vec2 middleOf(Node* node) {
    return node->getWorldBox().intersection(Director::get().getVisibleRect()).center();
}

// Stays 1 off the edges: in a window from 0 to 800, an x of 900 becomes 799.
Vec2 withinWindow(Vec2 point) {
    constexpr float RIM = 1;
    const Rect window = Director::get().getVisibleRect();
    return {std::clamp(point.x, window.minX() + RIM, window.maxX() - RIM),
            std::clamp(point.y, window.minY() + RIM, window.maxY() - RIM)};
}

}  // namespace playtest
