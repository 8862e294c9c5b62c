/*
 * Hangs a popup one screen height above its place with its widgets disabled, then drops it on
 * entering and enables them after the bounce.
 */
#include "Classes/minigames/MiniPopup.h"

#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"

namespace {

constexpr float DROP_SECONDS = 2;

}  // namespace

bool MiniPopup::initWithGame(const std::string& layout, MiniGameLayer* game) {
    if (!initWithFC(layout)) return false;
    _gameLayer = game;
    _uiRoot->setPositionY(_uiRoot->getPositionY() + VisibleRect::visibleSize().height);
    _uiRoot->setEnabled(false);
    return true;
}

void MiniPopup::onEnter() {
    CoverLayer::onEnter();
    playEnterAnim();
}

void MiniPopup::playEnterAnim() {
    // Exchange sets the flag and returns its old value, so entering again does not move the popup
    // down another screen height.
    if (std::exchange(_enterAnimPlayed, true)) return;
    const Action drop = act::moveBy(DROP_SECONDS, {0, -VisibleRect::visibleSize().height});
    _uiRoot->runAction(act::sequence(drop.eased(Ease::BounceOut),
                                     act::call([this] { _uiRoot->setEnabled(true); })));
    playSound("Sounds/Public/pop_up_open.mp3");
}
