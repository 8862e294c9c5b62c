// CustomLevelLayer: tools that are bought, and items that are won by watching a video.

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/framework/Questions.h"
#include "Classes/framework/RewardedVideoFlow.h"
#include "Classes/framework/UnlockItemLayer.h"
#include "Classes/framework/UnlockItemLayerWz.h"

namespace {

// Null matches nothing, not even null, so isWaitingFor is false while no locked tool holds up the
// turn. The type is the index given at enrolment.
bool isSameType(const TreatmentTool* one, const TreatmentTool* other) {
    return one && other && one->getToolTypeIdx() == other->getToolTypeIdx();
}

void takeLockOff(TreatmentTool* tool) {
    tool->unlockTool();
    tool->removeChildByTag(CustomLevelLayer::LOCK_TAG);
}

}  // namespace

bool CustomLevelLayer::isWaitingFor(const TreatmentTool* tool) const {
    return isSameType(_nextToolLocked, tool);
}

// Tools of other kinds are ignored, since only tray tools have this popup.
void CustomLevelLayer::onToolLocked(Tool* tool) {
    if (auto* trayTool = dynamic_cast<WzTool*>(tool)) popUpUnlockItemLayer(trayTool);
}

void CustomLevelLayer::onSpaToolLocked(SpaTool* tool) {
    popUpUnlockItemLayer(tool);
}

template <class Popup, class Kind>
void CustomLevelLayer::offerTool(Kind* tool) {
    // One popup at a time. The flag goes up only once the popup exists, so a failed creation
    // doesn't block the next try, and closing lowers it again.
    if (_unlockPopupOpen) return;
    auto* popup = Popup::create(this, tool, isWaitingFor(tool));
    if (!popup) return;
    _unlockPopupOpen = true;
    popup->setCloseCallback([this](UnlockPopup*) { _unlockPopupOpen = false; });
    addChild(popup, POPUP_Z);
}

void CustomLevelLayer::popUpUnlockItemLayer(SpaTool* tool) {
    offerTool<UnlockItemLayer>(tool);
}

void CustomLevelLayer::popUpUnlockItemLayer(WzTool* tool) {
    offerTool<UnlockItemLayerWz>(tool);
}

// Neither of these goes by `next`: the step before may have ended while the popup was open.

void CustomLevelLayer::unlockTool(SpaTool* tool, bool /*next*/) {
    for (int index = 0; SpaTool * each : _spaTools) {
        // The count must go up before the `continue`, or it would miss the tools passed over. With
        // the index at 1, only the tool at place 1 is enabled; one bought early stays off until
        // switchSpaTool reaches it.
        const bool hasItsTurn = index++ == _currentToolIndex;
        if (!isSameType(each, tool) || !each->isToolLocked()) continue;
        takeLockOff(each);
        each->setEnable(hasItsTurn);
    }
    // The locks have to be off by now: advance checks the same tool again and would keep it
    // waiting.
    if (isWaitingFor(tool)) switchSpaTool(true);
    dismissIndicator(LOCK_ARROW);
    refreshUI();
}

void CustomLevelLayer::unlockWzTool(WzTool* tool, bool /*next*/) {
    for (WzTool* each : _wzTools) {
        if (isSameType(each, tool)) takeLockOff(each);
    }
    if (isWaitingFor(tool)) switchTool();
    dismissIndicator(LOCK_ARROW);
    refreshUI();
}

void CustomLevelLayer::watchAdsToUnlcok(ADS_TYPE type, int itemId) {
    // The flow is made for the first video and then kept for later ones, so endAdsFlow may find
    // none.
    if (!_videoFlow) {
        _videoFlow = RewardedVideoFlow::create([this](const auto& text) { watchAdsTips(text); });
        addChild(_videoFlow, RewardedVideoFlow::Z);
    }
    _videoFlow->start(type, itemId);
}

void CustomLevelLayer::endAdsFlow() {
    if (_videoFlow) _videoFlow->end();
}

void CustomLevelLayer::watchAdsTips(const std::string& text) {
    questions::tell(this, text);
}
