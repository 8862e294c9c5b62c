/*
 * Builds a tool from three images and keeps the named world rectangles it can be used on. Adding a
 * target measures a node or a bone's display once and stores the result in `_rects`; lookups and
 * removals then go by name and need no node. A removal also sets `_targetRemoved`, which tells a
 * set that was emptied from one that was never filled. `initImages` must have succeeded before the
 * drag point is set or the use image placed, since both act on an image made there.
 */
#include "Classes/libs/runtimetool/tool_core/TreatmentTool.h"

#include "Classes/platform_bridges/CallIfSet.h"
#include "engine/skeleton/Armature.h"

bool TreatmentTool::initImages(Source source, const std::string& defaultImg,
                               const std::string& selectImg, const std::string& useImg) {
    if (defaultImg.empty()) {
        logError("normal image shold not be nullptr!");
        return false;
    }
    // An unnamed image is still a sprite, only without a picture, so the loop below has no null to
    // handle.
    const auto load = [source](const std::string& name) {
        Sprite* image = Sprite::create();
        if (name.empty()) return image;
        if (source == Source::Frames) image->setSpriteFrame(name);
        else image->setTexture(name);
        return image;
    };
    _defaultImg = load(defaultImg);
    _selectImg = load(selectImg);
    _useImg = load(useImg);

    setAnchorPoint(anchor::CENTER);
    // Comes before the loop, which centres the images by this size: a default image of 100 by 60
    // puts all three at (50, 30).
    setContentSize(_defaultImg->getContentSize());
    for (Sprite* image : {_defaultImg.get(), _selectImg.get(), _useImg.get()}) {
        image->setPosition(getContentSize().center());
        image->setVisible(image == _defaultImg);
        addChild(image);
    }
    return true;
}

void TreatmentTool::setDragPoint(Vec2 point) {
    _dragPoint = point;
    _useImg->setAnchorPoint(point);
}

void TreatmentTool::placeUseImgAt(Vec2 worldPoint) {
    // The use image is a child of the tool, so its position must be in the tool's own space.
    _useImg->setPosition(convertToNodeSpace(worldPoint));
}

void TreatmentTool::addRect(const std::string& name, const Rect& rect) {
    if (!_rects.emplace(name, rect).second) logDebug("此骨骼下已保存一个矩形区域,重复添加失败!");
}

void TreatmentTool::addNodeRect(const Node* node, const std::string& name) {
    if (node) addRect(name, rectOf(*node));
}

bool TreatmentTool::addBoneRect(const Armature* armature, const std::string& name) {
    const Sprite* display = armature ? armature->getDisplay(name) : nullptr;
    if (!display) {
        logDebug("the tool \"%s\" looks for the bone \"%s\"", getName().c_str(), name.c_str());
        logError("没有找到对应的骨骼!");
        return false;
    }
    addNodeRect(display, name);
    return true;
}

Rect TreatmentTool::getBoneRect(const std::string& name) const {
    const auto found = _rects.find(name);
    return found == _rects.end() ? Rect() : found->second;
}

void TreatmentTool::removeBoneRect(const std::string& name) {
    // Set even if the name is not found, so a tool without rectangles counts as used up from its
    // first removal.
    _targetRemoved = true;
    // Not a problem: a step that needs no target removes its tool's rectangle like any other.
    if (_rects.erase(name) == 0) logDebug("没有在%s下找到要删除的区域", name.c_str());
}

void TreatmentTool::reportLockedTouch() {
    callIfSet(lockedCallback, this);
}

Rect TreatmentTool::rectOf(const Node& node) {
    return {node.convertToWorldSpace({}), node.getContentSize()};
}

bool TreatmentTool::isInNode(const Node* node, Vec2 worldPoint) {
    return node && rectOf(*node).contains(worldPoint);
}
