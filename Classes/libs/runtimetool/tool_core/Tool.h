#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/libs/runtimetool/tool_core/ToolBean.h"
#include "Classes/libs/runtimetool/tool_core/TreatmentTool.h"

class OperateLogic;

/// A tool that `ToolManager` drives. Its effects decide how it looks in each phase of a gesture,
/// and its logic what it does.
class Tool : public TreatmentTool {
public:
    enum class ActionType { Began, Moved, Ended };
    /// Where the three images rest, in the tool's space.
    struct Origins {
        Vec2 defaultOrigin, selectOrigin, useOrigin;
    };

    /// The tag of the child that "DefaultShadow_20" adds.
    static constexpr int SHADOW_TAG = 12124;
    /// The tag of an action that moves the use image only until the finger takes over.
    static constexpr int GLIDE_TAG = 12125;

    /// The names are sprite frames. False when the first is empty.
    bool initTool(const std::string& defaultImg, const std::string& selectImg,
                  const std::string& useImg);

    /// Places in the tool manager's lists of names.
    int defaultEffectIndex = 0;
    int beforeEffectIndex = 0;
    int usingEffectIndex = 0;
    int afterEffectIndex = 0;
    int clickEffectIndex = 0;
    int logicIndex = 0;

    /// The point of the use image where the logic shows its particles.
    void setActionPoint(Vec2 point) { _actionPoint = point; }
    /// These two are in the world, and follow the use image's turn and scale.
    Vec2 getActionPos() const;
    Vec2 getResponsePos() const;

    void setLogicData(ToolBean* bean);
    ToolBean* getToolBean() const { return _toolBean; }
    std::string getBoneName() const override;
    /// Takes a new logic of that index, if there is one.
    void refreshLogic(int index);
    OperateLogic* getLogic() const { return _logic; }

    /// Whether the logic hears of a touch at once, and not only when it becomes a hold or a drag.
    void setClickLogicDown(bool atOnce) { _clickLogicDown = atOnce; }
    bool getClickLogicDown() const { return _clickLogicDown; }
    ActionType getToolActionType() const { return _actionType; }
    /// Shown in the running scene, enabled, and not busy with an effect.
    bool takesTouches() const;
    bool isAtRest() const override;

    // For the tool manager

    bool toolTouchBegin(const Touch& touch);
    void toolTouchMove(const Touch& touch);
    void toolTouchEnd(const Touch& touch);
    bool isTouchTool(const Touch& touch) const;
    void setTouch(const Touch& touch) { _touch = touch; }
    void executeLogicDown();
    void executeLogicMove(const Touch& touch);
    void executeLogicUp();
    void executeLogicClick();

    // For effects

    /// While this is set the tool takes no touch and no effect runs on it.
    void setActionLock(bool locked) { _actionLock = locked; }
    bool isActionLock() const { return _actionLock; }
    void saveOriginPos();
    const Origins& getOrigins() const { return _origins; }
    /// Brings the use image to the finger. Nothing happens before the first touch.
    void moveUseToTouchPos(bool animated);
    void glideUseToTouchPos(float seconds);
    /// Runs an action that brings one of the images to rest. If it is cut short, the image goes to
    /// its end at once, so that the tool is never left locked or in pieces. It must be made of
    /// actions that go *to* a state, and an image runs one at a time.
    void runToRest(Sprite* image, const Action& action);
    /// Stops the tool and its images.
    void stopToolAction();

private:
    struct WayToRest {
        Sprite* image;
        Action action;
    };

    Vec2 toWorld(Vec2 fractionOfUseImg) const;
    bool isOnWayToRest() const;
    void comeToRest();

    std::optional<Touch> _touch;
    Ptr<OperateLogic> _logic;
    Ptr<ToolBean> _toolBean;
    std::vector<WayToRest> _waysToRest;
    Origins _origins;
    Vec2 _actionPoint;
    ActionType _actionType = ActionType::Ended;
    bool _actionLock = false;
    bool _clickLogicDown = false;
};
