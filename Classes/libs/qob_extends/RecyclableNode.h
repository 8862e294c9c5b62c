#pragma once

#include <deque>
#include <type_traits>

#include "engine/core/Ref.h"

namespace namespaceWz {

/// A pool of nodes for reuse, such as `RecyclableNode<Sprite*>`. It keeps its nodes alive, and
/// hands out first the one that has waited longest.
template <class NodePointer>
class RecyclableNode {
public:
    void push(NodePointer node) { _nodes.emplace_front(node); }
    /// The next node, which stays in the pool; null when there is none.
    NodePointer get() const { return _nodes.empty() ? nullptr : _nodes.back().get(); }
    /// Lets go of the next node. Whoever took it must own it by now.
    void pop() {
        if (!_nodes.empty()) _nodes.pop_back();
    }
    void clear() { _nodes.clear(); }

private:
    std::deque<engine::Ptr<std::remove_pointer_t<NodePointer>>> _nodes;
};

}  // namespace namespaceWz
