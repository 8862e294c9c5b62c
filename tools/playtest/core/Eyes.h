#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// Reading the running scene: what a player can see, and where it is.
namespace playtest {

/// The visible nodes of the running scene, the topmost first.
std::vector<engine::Node*> shownNodes();

/// Whether the node is in the running scene and shown, is not clear, and reaches into the window.
bool isOnScreen(engine::Node* node);
/// The middle of the part of the node that lies in the window, in world points.
engine::Vec2 middleOf(engine::Node* node);
/// The nearest point that a finger can reach.
engine::Vec2 withinWindow(engine::Vec2 point);

/// All visible nodes of type T that match, the topmost first.
template <class T = engine::Node>
std::vector<T*> seeAll(const std::function<bool(T&)>& matches = {}) {
    std::vector<T*> found;
    for (engine::Node* node : shownNodes()) {
        T* typed = dynamic_cast<T*>(node);
        if (typed && (!matches || matches(*typed))) found.push_back(typed);
    }
    return found;
}

/// The topmost of them, or null.
template <class T = engine::Node>
T* see(const std::function<bool(T&)>& matches = {}) {
    const std::vector<T*> found = seeAll<T>(matches);
    return found.empty() ? nullptr : found.front();
}

template <class T = engine::Node>
T* see(const std::string& name) {
    return see<T>([&name](T& node) { return node.getName() == name; });
}

}  // namespace playtest
