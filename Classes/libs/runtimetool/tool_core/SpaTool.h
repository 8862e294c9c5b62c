#pragma once

#include <string>

#include "Classes/libs/runtimetool/tool_core/ToolCallbacks.h"
#include "Classes/libs/runtimetool/tool_core/TreatmentTool.h"

/// A tool that listens for touches itself and needs neither tray nor manager. It has no effects:
/// its use image is under the finger while it is held, and the scene does the rest.
class SpaTool : public TreatmentTool, public ToolCallbacks<SpaTool> {
public:
    /// From picture files, or from sprite frames. Null when the first name is empty.
    static SpaTool* create(const std::string& defaultImg, const std::string& selectImg,
                           const std::string& useImg);
    static SpaTool* createWithSpriteFrameName(const std::string& defaultImg,
                                              const std::string& selectImg,
                                              const std::string& useImg);
    SpaTool();
    bool initTool(const std::string& defaultImg, const std::string& selectImg,
                  const std::string& useImg);
    bool initToolWithSpriteFrameName(const std::string& defaultImg, const std::string& selectImg,
                                     const std::string& useImg);

    bool toolTouchBegin(const Touch& touch);
    void toolTouchMove(const Touch& touch);
    void toolTouchEnd(const Touch& touch);
    /// The image by which it is picked up: the first visible of default, use and select, or null.
    Node* getTouchNode() const;
    /// From the response point to the finger. The use image's turn and scale do not count.
    Vec2 getOffset() const;
    void moveToBoneRectCheck(Vec2 point);

    void onPressStateChangedToPressed() { showPressed(true); }
    void onPressStateChangedToNormal() { showPressed(false); }
    /// Ignores the rest of the present gesture.
    void endEvent() { _ended = true; }
    /// The same, and the tool is back in its place.
    void restoreTool();
    /// Whether moves are followed, and whether a release puts the tool back.
    void setDoMoved(bool doMoved) { _doMoved = doMoved; }
    void setDoEnded(bool doEnded) { _doEnded = doEnded; }
    /// Hears of a release that the tool ignores while it can be taken up again: it stays in the
    /// hand's look, where the finger let it go.
    std::function<void(SpaTool*)> letGoCallback;

    /// Also makes that the tool's bone name.
    bool addBoneRect(const Armature* armature, const std::string& name) override;
    void setBoneName(std::string name) { _boneName = std::move(name); }
    std::string getBoneName() const override { return _boneName; }

    /// Locking disables it and unlocking enables it. The lock counts only while it is disabled.
    void lockTool() override;
    void unlockTool() override;

    /// Texts for the scene; the tool does not read them.
    void setType(std::string type) { _type = std::move(type); }
    const std::string& getType() const { return _type; }
    void setData(std::string data) { _data = std::move(data); }
    const std::string& getData() const { return _data; }

private:
    void showPressed(bool pressed);

    RectTracker _tracker;
    std::string _boneName;
    std::string _type = "brush";
    std::string _data;
    bool _ended = false;
    bool _doMoved = true;
    bool _doEnded = true;
};
