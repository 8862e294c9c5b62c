/*
 * Holds the offer, the price and the payment that the unlock popups have in common. An offer
 * stores the level, tool and price before show builds the layout, because show writes the price
 * into it. A released button may call the subclass's buy, which uses the pay methods here, and the
 * popup then closes whatever the result.
 */
#include "Classes/framework/UnlockPopup.h"

#include "Classes/SavedData.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/framework/Questions.h"
#include "engine/render/LayerColor.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr Color DIMMING{0, 0, 0, 200};

}  // namespace

bool UnlockPopup::offerTool(CustomLevelLayer* level, TreatmentTool* tool, bool switchToTool) {
    _level = level;
    _tool = tool;
    _switchToTool = switchToTool;
    const int scene = level->getSceneIndex();
    const int type = tool->getToolTypeIdx();
    _price = CustomLevelLayer::getGemOfToolNum(scene, type).asInt();
    // Types count from 0 and pictures from 1, so type 0 shows unlock_1.png.
    return show("UI/levelpopup_unlock.ExportJson",
                format("%s/unlock_%d.png", CustomLevelLayer::getRowKey(scene).c_str(), type + 1));
}

bool UnlockPopup::offerItem(CustomLevelLayer* level, const std::string& picture) {
    _level = level;
    _price = ITEM_PRICE;
    return show("UI/level6popup_unlock.ExportJson", picture);
}

bool UnlockPopup::show(const std::string& layout, const std::string& picture) {
    if (!initWithFile(layout)) return false;
    addToBgLayer(LayerColor::create(DIMMING), 0, 0);
    if (auto* price = findUIChildByName<BitmapText>("text_number")) {
        price->setText(std::to_string(_price));
    }
    if (auto* item = findUIChildByName<ImageView>("item")) item->loadFrame(picture);
    // While visible, the popup claims touches so that they don't reach what lies beneath.
    addTouchListener({.began = [this](const Touch&) { return isVisible(); }});
    return true;
}

void UnlockPopup::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended) return;
    // The level is held weakly and may be gone, in which case the button only closes. Buying comes
    // before closing because it still needs this popup's tool and price.
    if (_level && sender->getName() == "btn_yellow_l") buy();
    closeCoverLayer();
}

void UnlockPopup::closeCoverLayer() {
    // Calls a copy, so the callback may replace the stored one while it runs. The popup is removed
    // only afterwards, so it can still be used in there.
    if (const auto callback = _closeCallback) callback(this);
    removeFromParent();
}

bool UnlockPopup::payForTool() {
    // The exact price is enough: 50 gems for a price of 50 leave 0.
    if (saved::gems() < _price) {
        offerMiniGames();
        return false;
    }
    saved::addGems(-_price);
    // The key combines level, scene and tool type, so the purchase counts for this one tool.
    setEncString(saved::toolKey(CustomLevelLayer::getCurrentLevelIndex(), _level->getSceneIndex(),
                                _tool->getToolTypeIdx()),
                 saved::MARK_TOOL_UNLOCKED);
    return true;
}

bool UnlockPopup::payForItem() const {
    if (saved::coins() < _price) return false;
    saved::addCoins(-_price);
    return true;
}

void UnlockPopup::offerMiniGames() const {
    questions::offerMiniGames(_level, [level = _level.get()] { level->addShopLayer(true); });
}
