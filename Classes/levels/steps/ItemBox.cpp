/*
 * Shows a row of designs and decides what a press on each one does. `build` collects the buttons
 * once, and `fill` gives them pictures and an offer, which is kept as the button's tag. `press`
 * reads that tag and either uses the design or offers to unlock it. An unlock comes back through
 * `unlock`, which saves it under the key that `fill` checks, and makes the button usable at once.
 */
#include "Classes/levels/steps/ItemBox.h"

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/framework/UnlockItemLayerWz.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/platform_bridges/QuorInternalLibManager.h"

namespace steps {
namespace {

/// Small enough that the child sees which design is behind it.
constexpr float BADGE_SCALE = 0.65f;

/// Sets what a press does, and the badge that tells so.
void setOffer(Button* button, ItemBox::Offer offer) {
    button->setTag(offer);
    // The old badge goes first, so repeated calls do not pile badges up, and a usable design ends
    // up with none.
    button->removeChildByTag(CustomLevelLayer::LOCK_TAG);
    if (offer == ItemBox::USABLE) return;
    const Size size = button->getContentSize();
    Sprite* badge = makePicture(offer == ItemBox::FOR_VIDEO ? "free.png" : "lock.png",
                                {size.width / 2, size.height}, anchor::TOP);
    if (badge) badge->setScale(BADGE_SCALE);
    button->addChild(badge, 0, CustomLevelLayer::LOCK_TAG);
}

}  // namespace

ItemBox::Names ItemBox::numbered(std::string before, std::string after) {
    // The texts are copied into the function, so it can outlive the arguments. With "tool3/items_"
    // and ".png", number 2 gives "tool3/items_2.png".
    return [before, after](int number) { return before + std::to_string(number) + after; };
}

void ItemBox::build(CustomLevelLayer& scene, int count) {
    _scene = &scene;
    _item_box = scene.findUIChildByName("box_items_abs");
    setVisible(false);
    _scroll_view = scene.findUIChildByName<ScrollView>("ScrollView");
    // The button list stays empty then, so `press` answers false and `unlock` ignores each
    // position.
    if (!_scroll_view) return;

    for (int number = 1; number <= CAPACITY; ++number) {
        auto* button = _scroll_view->findByName<Button>(format("items_%d", number));
        if (!button) continue;
        button->setVisible(number <= count);
        // A position is the place in this list, not the number in the layout: were "items_2"
        // missing, "items_3" would have position 1. Buttons are appended, so `build` is meant to
        // run once.
        if (number <= count) _item_buttons.push_back(button);
    }
    const Size inner = _scroll_view->getInnerSize();
    // The inner width shrinks with the count, so the row does not scroll on into the hidden
    // buttons: 5 of 10 leave half.
    _scroll_view->setInnerSize({inner.width * static_cast<float>(count) / CAPACITY, inner.height});
}

void ItemBox::fill(Designs designs) {
    _designs = std::move(designs);
    const bool byVideo =
        _designs.offersVideo && QuorInternalLibManager::getInstance()->checkNetworkAvailable();
    const Offer whenLocked = byVideo ? FOR_VIDEO : FOR_COINS;
    for (int number = 0; Button * button : _item_buttons) {
        // The number is raised here, before the key below uses it. With one free design, button 1
        // is usable at once, and button 2 only if its unlock was saved.
        button->loadFrame(_designs.picture(++number));
        const bool usable = number <= _designs.freeCount || saved::isMarked(_designs.key(number));
        setOffer(button, usable ? USABLE : whenLocked);
    }
}

void ItemBox::setVisible(bool visible) {
    if (_item_box) _item_box->setVisible(visible);
}

void ItemBox::openWith(WzTool* tool) {
    setVisible(true);
    _scene->dismissIndicator();
    ToolManager::getInstance()->toolExitUse();
    tool->setEnable(false);
}

bool ItemBox::press(Widget* sender, TouchEventType type) {
    const auto button = std::find(_item_buttons.begin(), _item_buttons.end(), sender);
    if (type != TouchEventType::Ended || button == _item_buttons.end()) return false;
    // A second finger may have been on another design when the first closed the box.
    if (!sender->isUsable()) return true;

    const int position = static_cast<int>(button - _item_buttons.begin());
    if (sender->getTag() == FOR_COINS) offerForCoins(position);
    else if (sender->getTag() == FOR_VIDEO) offerForVideo(position);
    else std::function(_designs.onUse)(position);  // A copy, since it may refill the box.
    return true;
}

void ItemBox::offerForCoins(int position) {
    logDebug("coin to unlock");
    // Remembered because `unlockPending` is told no position. The picture takes the number, one
    // higher than the position.
    _pending_item = position;
    const Names& picture = _designs.popupPicture ? _designs.popupPicture : _designs.picture;
    _scene->addChild(UnlockItemLayerWz::create(_scene, picture(position + 1), position),
                     CustomLevelLayer::POPUP_Z);
}

void ItemBox::offerForVideo(int position) {
    logDebug("video to unlock");
    _pending_item = position;
    _scene->watchAdsToUnlcok(ADS_TYPE::REWARDED, position);
}

void ItemBox::unlockPending() {
    unlock(_pending_item);
}

void ItemBox::unlock(const Value& position) {
    // Anything but an integer becomes -1 and fails the range check below. With five buttons, 0 to
    // 4 pass.
    const int index = position.getType() == Value::Type::Integer ? position.asInt() : -1;
    if (index < 0 || index >= std::ssize(_item_buttons)) return;
    setEncString(_designs.key(index + 1), saved::MARK_ITEM_UNLOCKED);
    Button* button = _item_buttons[static_cast<size_t>(index)];
    // Only the offer changes: the design is not used yet, and the child presses it again for that.
    setOffer(button, USABLE);
    playSound("Sounds/Public/unlock_gift.mp3");
    showParticles(*_scene, "Levels/particles/unlockgift.plist", worldCenterOf(button));
}

}  // namespace steps
