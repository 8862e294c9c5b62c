/*
 * Runs one tool through a touch: a press shows it as picked up, moves carry its use image and
 * report the bone rectangles on its way, and the end puts it back or lets it go. The touches come
 * from the tool's own listener, or from a tray that calls the same three methods. Moves and ends
 * have to follow a toolTouchBegin that answered true.
 */
#include "Classes/libs/runtimetool/tool_core/SpaTool.h"

SpaTool* SpaTool::create(const std::string& defaultImg, const std::string& selectImg,
                         const std::string& useImg) {
    auto* tool = makeRef<SpaTool>();
    return tool->initTool(defaultImg, selectImg, useImg) ? tool : nullptr;
}

SpaTool* SpaTool::createWithSpriteFrameName(const std::string& defaultImg,
                                            const std::string& selectImg,
                                            const std::string& useImg) {
    auto* tool = makeRef<SpaTool>();
    return tool->initToolWithSpriteFrameName(defaultImg, selectImg, useImg) ? tool : nullptr;
}

bool SpaTool::initTool(const std::string& defaultImg, const std::string& selectImg,
                       const std::string& useImg) {
    return initImages(Source::Files, defaultImg, selectImg, useImg);
}

bool SpaTool::initToolWithSpriteFrameName(const std::string& defaultImg,
                                          const std::string& selectImg, const std::string& useImg) {
    return initImages(Source::Frames, defaultImg, selectImg, useImg);
}

SpaTool::SpaTool() {
    const auto end = [this](const Touch& touch) { toolTouchEnd(touch); };
    addTouchListener({.began = [this](const Touch& touch) { return toolTouchBegin(touch); },
                      .moved = [this](const Touch& touch) { toolTouchMove(touch); },
                      .ended = end,
                      .cancelled = end});
}

bool SpaTool::toolTouchBegin(const Touch& touch) {
    if (!isShown() || !isInNode(getTouchNode(), touch.location)) return false;
    // Tested after the hit, so a locked tool reports just the touches that land on it.
    if (!isEnabled()) {
        if (isToolLocked()) reportLockedTouch();
        return false;
    }
    _ended = false;
    // Without this, a touch that starts in the rectangle where the last one ended would be told as
    // MoveIn instead of Enter.
    _tracker.reset();
    onPressStateChangedToPressed();
    placeUseImgAt(touch.location);
    callIfSet(downCallback, this, touch.location - getOffset());
    return true;
}

void SpaTool::toolTouchMove(const Touch& touch) {
    if (_ended || !_doMoved) return;
    placeUseImgAt(touch.location);
    const Vec2 offset = getOffset();
    moveToBoneRectCheck(touch.location - offset);
    callIfSet(moveCallback, this, touch.previous - offset, touch.location - offset);
}

void SpaTool::toolTouchEnd(const Touch& touch) {
    if (_ended) return;
    // With _doEnded off, the release leaves the look unchanged, and a use image still visible is
    // reported through letGoCallback instead of upCallback.
    if (!_doEnded) {
        if (isEnabled() && getUseImg()->isVisible()) callIfSet(letGoCallback, this);
        return;
    }
    onPressStateChangedToNormal();
    callIfSet(upCallback, this, touch.location - getOffset());
}

Node* SpaTool::getTouchNode() const {
    // The order matters: after showPressed(true) the default image is hidden, and the use image is
    // the one to hit.
    for (Sprite* image : {getDefaultImg(), getUseImg(), getSelectImg()}) {
        if (image->isVisible()) return image;
    }
    return nullptr;
}

Vec2 SpaTool::getOffset() const {
    // Subtracted from a touch's location, this gives the point that the callbacks and the
    // rectangle check work with.
    return getUseImg()->getContentSize().at(getUseImg()->getAnchorPoint() - getResponsePoint());
}

void SpaTool::moveToBoneRectCheck(Vec2 point) {
    report(this, _tracker.moveTo(point, getRects()), point);
}

void SpaTool::showPressed(bool pressed) {
    getDefaultImg()->setVisible(!pressed);
    getSelectImg()->setVisible(pressed);
    getUseImg()->setVisible(pressed);
}

void SpaTool::restoreTool() {
    endEvent();
    onPressStateChangedToNormal();
}

bool SpaTool::addBoneRect(const Armature* armature, const std::string& name) {
    if (!TreatmentTool::addBoneRect(armature, name)) return false;
    _boneName = name;
    return true;
}

void SpaTool::lockTool() {
    TreatmentTool::lockTool();
    // toolTouchBegin looks at the lock only when the tool is disabled, so both have to be set.
    setEnable(false);
}

void SpaTool::unlockTool() {
    TreatmentTool::unlockTool();
    // This enables the tool even if it was disabled before it was locked.
    setEnable(true);
}
