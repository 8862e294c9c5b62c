/*
 * Builds popups and closes them in the reverse order of their making, with the shared back stack
 * deciding which one may close.
 */
#include "Classes/libs/qob_extends/CoverLayer.h"

#include "Classes/libs/qob_extends/BackStack.h"
#include "engine/render/LayerColor.h"

namespace namespaceWz {

CoverLayer* CoverLayer::create(Color color) {
    return create("", color);
}

CoverLayer* CoverLayer::create(const std::string& path, Color color) {
    auto* cover = makeRef<CoverLayer>();
    return cover->initWithFC(path, color) ? cover : nullptr;
}

bool CoverLayer::initWithFC(const std::string& path, Color color) {
    // The layout is loaded before the cover joins the stack, so a cover that fails here is never
    // on it.
    if (!WzWidgetLayer::init() || (!path.empty() && !initWidget(path))) return false;
    BackStack::getInstance()->pushBackLayer(this);
    addToBgLayer(LayerColor::create(color), 0, 0);
    addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
    return true;
}

void CoverLayer::closeCoverLayer(Ref*) {
    auto* stack = BackStack::getInstance();
    if (stack->getTopBackLayer() != this) return;
    stack->popBackLayer();
    // A copy is called, so the callback may set another one while it runs.
    if (const auto callback = _closeCallback) callback(this);
    removeFromParent();
}

}  // namespace namespaceWz
