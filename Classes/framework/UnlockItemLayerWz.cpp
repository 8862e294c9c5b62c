/*
 * Offers either a tray tool for gems or an item for coins, and sends the purchase on to the level.
 * A tool is paid for and unlocked directly. An item is either unlocked through the level or, by
 * unlockPopTool, announced with its number to whoever listens. Without enough coins, each item
 * path leads to a different offer.
 */
#include "Classes/framework/UnlockItemLayerWz.h"

#include "Classes/SavedData.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/framework/Questions.h"
#include "engine/core/Notifications.h"

namespace {

constexpr float ITEM_SCALE = 0.6f;
/// With fewer, the coin shop has nothing to offer.
constexpr int LEAST_GEMS_FOR_SHOP = 20;

}  // namespace

UnlockItemLayerWz* UnlockItemLayerWz::create(CustomLevelLayer* level, WzTool* tool,
                                             bool switchToTool) {
    auto* popup = makeRef<UnlockItemLayerWz>();
    return popup->initWithTool(level, tool, switchToTool) ? popup : nullptr;
}

UnlockItemLayerWz* UnlockItemLayerWz::create(CustomLevelLayer* level, const std::string& picture,
                                             int itemId) {
    return createRef<UnlockItemLayerWz>(level, picture, itemId);
}

bool UnlockItemLayerWz::initWithTool(CustomLevelLayer* level, WzTool* tool, bool switchToTool) {
    return offerTool(level, tool, switchToTool);
}

bool UnlockItemLayerWz::init(CustomLevelLayer* level, const std::string& picture, int itemId) {
    // The base class loads the layout, so the widget can be looked up only after this succeeds.
    if (!offerItem(level, picture)) return false;
    _itemId = itemId;
    if (auto* item = findUIChildByName("item")) {
        item->setScale(ITEM_SCALE);
        item->setVisible(true);
    }
    return true;
}

void UnlockItemLayerWz::unlockTool() {
    if (payForTool()) _level->unlockWzTool(static_cast<WzTool*>(_tool.get()), _switchToTool);
}

void UnlockItemLayerWz::unlockLevel6() {
    if (payForItem()) {
        _level->refreshUI();
        _level->unlockTool(nullptr, _switchToTool);
    } else if (saved::gems() >= LEAST_GEMS_FOR_SHOP) {
        // With 20 gems or more the player is asked about the coin shop first; with 19 the shop
        // layer opens at once. The answer captures the level and not this popup, which is closed
        // as soon as buy returns.
        questions::offerCoinShop(_level, [level = _level.get()] { level->addShopLayer(false); });
    } else {
        _level->addShopLayer(true);
    }
}

void UnlockItemLayerWz::unlockPopTool() {
    if (!payForItem()) return offerMiniGames();
    // The coins have already been taken, so the display is refreshed before the item is announced.
    Notifications::post(CustomLevelLayer::REFRESH_UI);
    Notifications::post(CustomLevelLayer::UNLOCK_TOOL, _itemId);
}
