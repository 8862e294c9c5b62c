/*
 * Carries out what a tool does in a gesture: it hit-tests the finger, moves the use image along
 * with it and passes response points in the world to the logic. ToolManager decides when each step
 * comes; the methods here keep the last touch for effects that need the finger's place. Images on
 * their way to rest are listed in `_waysToRest` until they arrive, and a touch or a stop sends
 * them to their end state at once.
 */
#include "Classes/libs/runtimetool/tool_core/Tool.h"

#include <algorithm>

#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_effect/OperateLogic.h"

namespace {

constexpr int DEFAULT_Z = 10, SELECT_Z = 20, USE_Z = 30;
constexpr int WAY_TO_REST_TAG = 12126;
constexpr float GLIDE_SECONDS = 0.3f;

}  // namespace

bool Tool::initTool(const std::string& defaultImg, const std::string& selectImg,
                    const std::string& useImg) {
    if (!initImages(Source::Frames, defaultImg, selectImg, useImg)) return false;
    getDefaultImg()->setLocalZOrder(DEFAULT_Z);
    getSelectImg()->setLocalZOrder(SELECT_Z);
    getUseImg()->setLocalZOrder(USE_Z);
    saveOriginPos();  // A tool without a default effect has a home too.
    return true;
}

Vec2 Tool::getActionPos() const {
    return toWorld(_actionPoint);
}

Vec2 Tool::getResponsePos() const {
    return toWorld(getResponsePoint());
}

Vec2 Tool::toWorld(Vec2 fractionOfUseImg) const {
    return getUseImg()->convertToWorldSpace(getUseImg()->getContentSize().at(fractionOfUseImg));
}

// The logic may not exist yet; refreshLogic then hands the kept record over, so the two calls work
// in either order.
void Tool::setLogicData(ToolBean* bean) {
    _toolBean = bean;
    if (_logic) _logic->setData(bean);
}

std::string Tool::getBoneName() const {
    return _toolBean ? _toolBean->boneName : "";
}

void Tool::refreshLogic(int index) {
    OperateLogic* logic = ToolManager::getInstance()->getLogic(index);
    if (!logic) return;
    _logic = logic;
    logic->setToolAndNode(this, ToolManager::getInstance()->getParent());
    if (_toolBean) logic->setData(_toolBean);
}

bool Tool::takesTouches() const {
    return isRunning() && isShown() && isEnabled() && !_actionLock;
}

bool Tool::isAtRest() const {
    const ToolManager& manager = *ToolManager::getInstance();
    return TreatmentTool::isAtRest() && !_actionLock && manager.getTouchedTool() != this &&
           !manager.isActive(this);
}

bool Tool::toolTouchBegin(const Touch& touch) {
    // Runs before takesTouches, because the action cut short may be the one that would have
    // unlocked the tool. With no ways listed, isOnWayToRest is true and nothing is done.
    if (!isOnWayToRest()) comeToRest();  // The scene may have stopped an image half way.
    if (!takesTouches() || !isTouchTool(touch)) return false;
    comeToRest();  // Or the end of its flight would hide it under the finger.
    _actionType = ActionType::Began;
    return true;
}

bool Tool::isTouchTool(const Touch& touch) const {
    const auto isHit = [&touch](const Sprite* image) {
        return image->isVisible() && isInNode(image, touch.location);
    };
    // A finger on the active tool's use image counts as a miss, so that the manager can take the
    // tool up again as a regrab.
    return isHit(getDefaultImg()) || isHit(getSelectImg()) ||
           (isHit(getUseImg()) && !ToolManager::getInstance()->isActive(this));
}

void Tool::toolTouchMove(const Touch& touch) {
    _touch = touch;
    _actionType = ActionType::Moved;
    getUseImg()->stopActionByTag(GLIDE_TAG);
    placeUseImgAt(touch.location);
}

void Tool::toolTouchEnd(const Touch& touch) {
    _touch = touch;
    _actionType = ActionType::Ended;
}

// The local copy holds the logic while it calls the scene, which may replace it through
// refreshLogic.
void Tool::executeLogicDown() {
    if (const auto logic = _logic) logic->touchDown(getResponsePos());
}

void Tool::executeLogicMove(const Touch& touch) {
    const auto logic = _logic;
    if (!logic) return;
    // Both points are measured with the image's present turn and scale, so the step covers the
    // finger's motion alone. The second placing leaves the image under the finger.
    placeUseImgAt(touch.previous);
    const Vec2 previous = getResponsePos();
    placeUseImgAt(touch.location);
    logic->touchMove(previous, getResponsePos());
}

void Tool::executeLogicUp() {
    if (const auto logic = _logic) logic->touchEnd(getResponsePos());
}

void Tool::executeLogicClick() {
    if (const auto logic = _logic) logic->touchClick(getResponsePos());
}

void Tool::saveOriginPos() {
    _origins = {getDefaultImg()->getPosition(), getSelectImg()->getPosition(),
                getUseImg()->getPosition()};
}

void Tool::moveUseToTouchPos(bool animated) {
    if (animated) glideUseToTouchPos(GLIDE_SECONDS);
    else if (_touch) placeUseImgAt(_touch->location);
}

void Tool::glideUseToTouchPos(float seconds) {
    if (!_touch) return;
    getUseImg()->stopActionByTag(GLIDE_TAG);
    getUseImg()->runAction(act::moveTo(seconds, convertToNodeSpace(_touch->location)), GLIDE_TAG);
}

void Tool::runToRest(Sprite* image, const Action& action) {
    _waysToRest.push_back({image, action});
    const auto arrive = [this, image] {
        std::erase_if(_waysToRest, [image](const WayToRest& way) { return way.image == image; });
    };
    image->runAction(act::sequence(action, act::call(arrive)), WAY_TO_REST_TAG);
}

bool Tool::isOnWayToRest() const {
    return std::ranges::all_of(_waysToRest, [](const WayToRest& way) {
        return way.image->isRunningAction(WAY_TO_REST_TAG);
    });
}

void Tool::comeToRest() {
    // The list is emptied first, so a call from inside an action's end finds nothing to play
    // twice.
    for (const auto& [image, action] : std::exchange(_waysToRest, {})) {
        image->stopActionByTag(WAY_TO_REST_TAG);
        Action::Playing playing{*image};
        // Plays the whole action from wherever the image stands. A move to x 50 stopped at 20
        // lands on 50; a move by 50 would land on 70.
        action.start(playing)(action.getDuration());
    }
}

void Tool::stopToolAction() {
    stopAllActions();
    setScale(1);  // A pulse that was stopped would leave it swollen.
    for (Sprite* image : {getDefaultImg(), getSelectImg(), getUseImg()}) image->stopAllActions();
    comeToRest();
}
