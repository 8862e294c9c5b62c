#pragma once

#include <functional>
#include <map>
#include <string>

#include "Classes/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Armature;
}

/// What tray tools (`WzTool`) and self-contained tools (`SpaTool`) have in common: three images,
/// named target rectangles, a price and a lock.
class TreatmentTool : public Node {
public:
    /// In the world, by name. Where they overlap, the name that sorts first wins.
    using Rects = std::map<std::string, Rect>;

    /// What lies in the tray; the tool is as large as this was at first.
    Sprite* getDefaultImg() const { return _defaultImg; }
    /// What marks the tool's place while it is held.
    Sprite* getSelectImg() const { return _selectImg; }
    /// What follows the finger.
    Sprite* getUseImg() const { return _useImg; }

    // Points of the use image, as fractions of its size from its lower left corner.

    /// The point under the finger. It becomes the use image's anchor.
    void setDragPoint(Vec2 point);
    Vec2 getDragPoint() const { return _dragPoint; }
    /// The working end: the point that is reported and tested against the rectangles.
    void setResponsePoint(Vec2 point) { _responsePoint = point; }
    Vec2 getResponsePoint() const { return _responsePoint; }

    // Target rectangles are measured when they are added, and do not follow their node.

    /// A name that is taken keeps its rectangle.
    void addRect(const std::string& name, const Rect& rect);
    void addNodeRect(const Node* node, const std::string& name);
    /// False, and an error line, when there is no such bone or it has no display.
    virtual bool addBoneRect(const Armature* armature, const std::string& name);
    /// Empty when there is none of that name.
    Rect getBoneRect(const std::string& name) const;
    void removeBoneRect(const std::string& name);
    /// A tool's work is done when this is 0.
    int getBoneRectCount() const { return static_cast<int>(_rects.size()); }
    /// Whether the scene has removed the last one. Some tools never have any.
    bool hasUsedUpTargets() const { return _targetRemoved && _rects.empty(); }
    const Rects& getRects() const { return _rects; }
    /// The name under which the tool's own rectangle is kept.
    virtual std::string getBoneName() const = 0;

    void setEnable(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    /// Whether it lies in its place, ready to be picked up.
    virtual bool isAtRest() const { return _enabled && _defaultImg->isShown(); }

    /// A locked tool has yet to be bought.
    virtual void lockTool() { _locked = true; }
    virtual void unlockTool() { _locked = false; }
    bool isToolLocked() const { return _locked; }
    /// Hears of a touch on the locked tool.
    std::function<void(TreatmentTool*)> lockedCallback;
    void reportLockedTouch();

    /// Tools of one type are unlocked together.
    void setToolTypeIdx(int index) { _toolTypeIdx = index; }
    int getToolTypeIdx() const { return _toolTypeIdx; }
    void setGemNum(int price) { _gemNum = price; }
    int getGemNum() const { return _gemNum; }

    /// How tools measure a node: from its lower left corner in the world, neither scaled nor
    /// turned.
    static Rect rectOf(const Node& node);
    static bool isInNode(const Node* node, Vec2 worldPoint);

protected:
    enum class Source { Frames, Files };

    /// Loads the images and centres them, with only the default one shown. False when that one has
    /// no name; the others may have none.
    bool initImages(Source source, const std::string& defaultImg, const std::string& selectImg,
                    const std::string& useImg);
    void placeUseImgAt(Vec2 worldPoint);
    void clearRects() { _rects.clear(); }

private:
    Ptr<Sprite> _defaultImg;
    Ptr<Sprite> _selectImg;
    Ptr<Sprite> _useImg;
    Vec2 _dragPoint = anchor::CENTER;
    Vec2 _responsePoint = anchor::CENTER;
    Rects _rects;
    int _toolTypeIdx = 0;
    int _gemNum = 0;
    bool _targetRemoved = false;
    bool _enabled = true;
    bool _locked = false;
};
