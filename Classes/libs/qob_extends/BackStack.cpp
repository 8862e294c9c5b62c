/*
 * Keeps the open covers as weak references, the newest last. Pushing and popping both go through
 * `getTopBackLayer`, which first sweeps out covers that have been destroyed, so neither meets a
 * dead entry.
 */
#include "Classes/libs/qob_extends/BackStack.h"

#include "Classes/libs/qob_extends/CoverLayer.h"

namespace namespaceWz {
namespace {

BackStack* instance = nullptr;

}  // namespace

BackStack* BackStack::getInstance() {
    if (!instance) instance = new BackStack;
    return instance;
}

void BackStack::destroy() {
    // The pointer is cleared as well, so a later `getInstance` makes a new, empty stack.
    delete std::exchange(instance, nullptr);
}

void BackStack::pushBackLayer(CoverLayer* layer) {
    if (getTopBackLayer() != layer) _layers.emplace_back(layer);
}

CoverLayer* BackStack::popBackLayer() {
    CoverLayer* top = getTopBackLayer();
    if (top) _layers.pop_back();
    return top;
}

CoverLayer* BackStack::getTopBackLayer() {
    std::erase_if(_layers, [](const auto& layer) { return !layer; });
    return _layers.empty() ? nullptr : _layers.back().get();
}

}  // namespace namespaceWz
