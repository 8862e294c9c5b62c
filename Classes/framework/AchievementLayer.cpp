/*
 * Drops the tool list in from one visible height above its place. init raises the root and
 * playEnterAnim lowers it by the same vector, so both have to use drop() for it to land where the
 * layout put it.
 */
#include "Classes/framework/AchievementLayer.h"

#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"

namespace {

constexpr float DROP_SECONDS = 2;

Vec2 drop() {
    return {0, -VisibleRect::visibleSize().height};
}

}  // namespace

AchievementLayer* AchievementLayer::create(CustomLevelLayer* level) {
    return createRef<AchievementLayer>(level);
}

bool AchievementLayer::init(CustomLevelLayer* level) {
    if (!initRows("UI/levelpopup_achievement.ExportJson", "tool_", *level)) return false;
    // The vector points down, so subtracting it moves the root up.
    _uiRoot->setPosition(_uiRoot->getPosition() - drop());
    return true;
}

void AchievementLayer::playEnterAnim() {
    _uiRoot->runAction(act::sequence(act::moveBy(DROP_SECONDS, drop()).eased(Ease::BounceOut),
                                     act::call([this] { _uiRoot->setEnabled(true); })));
    playSound("Sounds/Public/pop_up_open.mp3");
}

void AchievementLayer::onButtonReleased(const std::string& name) {
    if (name == "btn_close") closeCoverLayer(this);
}
