#pragma once

#include <optional>
#include <string>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/steps/ItemBox.h"
#include "Classes/libs/qob_extends/WzArmature.h"

class Level3;

/// The injection itself: the medicine is shaken, drawn up and given, and the child chooses a
/// plaster. The patient is that of `Level3`, which shows beneath.
class Level3_2 : public CustomLevelLayer {
public:
    static Level3_2* create(Level3* root) { return createRef<Level3_2>(root); }

    using CustomLevelLayer::init;
    virtual bool init(Level3* root);
    int getToolsNumber() const override { return 3; }
    int getSceneIndex() const override { return 1; }
    bool isLastScene() const override { return true; }
    bool isAllSceneFinish() const override;

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolUp(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void unlockTool(SpaTool*, bool) override { _item_box.unlockPending(); }
    void unlockPopTool(const Value&) override { _item_box.unlockPending(); }
    void skip() override;

private:
    enum class NeedleState { Arriving, AtBottle, Drawing, AtArm, Injecting };

    void initWidgets() { _item_box.build(*this); }
    void initPaste();
    void initToolPage();
    void initSpecialTools();

    void takeBottle(WzTool* tool);
    void showBottleToShake(WzTool* tool);
    void aimNeedleAtBottle();
    void askForShake();
    void onAcceleration(const Acceleration& reading);
    void onBottleShaked();
    void showCarry(const WzTool* needle);

    void showNeedle(WzTool* tool);
    bool tapNeedle(WzTool* tool, const Touch& touch);
    void waitAtBottle();
    void drawMedicine(WzTool* tool);
    void waitAtArm(WzTool* tool);
    void pushPlunger();
    void endInjection(WzTool* tool);

    void showPaste(int position);
    Sprite* getPatch() const;

    Weak<Armature> _body;
    steps::ItemBox _item_box;
    Weak<Sprite> _bottle;
    Weak<namespaceWz::WzArmature> _needle;
    NeedleState _needleState = NeedleState::Arriving;

    Weak<AccelerationListener> _accelerationListener;
    bool _shakingArmed = false;
    /// Not kept from an earlier play of the level: its last reading was taken in mid-shake, and any
    /// reading at rest would pass for the next shake.
    std::optional<Acceleration> _previousReading;
    double _lastShakeTime = 0;
};
