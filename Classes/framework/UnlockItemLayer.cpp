/*
 * Connects the shared unlock popup to a level's self-contained tools. Either create goes through
 * the matching offer of the base class, and the choice made there decides whether buying takes
 * gems or just unlocks.
 */
#include "Classes/framework/UnlockItemLayer.h"

#include "Classes/framework/CustomLevelLayer.h"

UnlockItemLayer* UnlockItemLayer::create(CustomLevelLayer* level, SpaTool* tool,
                                         bool switchToTool) {
    auto* popup = makeRef<UnlockItemLayer>();
    return popup->initWithSpaTool(level, tool, switchToTool) ? popup : nullptr;
}

UnlockItemLayer* UnlockItemLayer::create(CustomLevelLayer* level, const std::string& picture) {
    return createRef<UnlockItemLayer>(level, picture);
}

bool UnlockItemLayer::initWithSpaTool(CustomLevelLayer* level, SpaTool* tool, bool switchToTool) {
    return offerTool(level, tool, switchToTool);
}

bool UnlockItemLayer::init(CustomLevelLayer* level, const std::string& picture) {
    return offerItem(level, picture);
}

void UnlockItemLayer::unlockSpaTool() {
    // The cast holds because initWithSpaTool is what sets the tool, and it takes a SpaTool.
    if (payForTool()) _level->unlockTool(static_cast<SpaTool*>(_tool.get()), _switchToTool);
}

void UnlockItemLayer::unlockLevel6() {
    _level->unlockTool(nullptr, _switchToTool);
}
