#pragma once

#include "Classes/levels/steps/Dressing.h"
#include "Classes/levels/steps/OneWayDrag.h"

/// The chest is closed and dressed: four stitches, a paste, and two turns of a binder from the item
/// box. Its frames are in the sheets of the scenes before it.
class Level5_4 : public CustomLevelLayer {
public:
    static Level5_4* create() { return createRef<Level5_4>(); }

    bool init() override;
    int getToolsNumber() const override { return 3; }
    int getSceneIndex() const override { return 3; }
    bool isLastScene() const override { return true; }
    bool isAllSceneFinish() const override;

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void unlockTool(SpaTool*, bool) override { _dressing.getItemBox().unlockPending(); }
    void unlockPopTool(const Value& position) override { _dressing.getItemBox().unlock(position); }
    void skip() override;

private:
    steps::Dressing::Kit dressingKit();
    void initModel();
    void initToolPage();

    void setupGauze();
    void moveGauze(namespaceWz::WzTouchableSprite* roll, WzTool* tool);
    void onPassDone(WzTool* tool);

    steps::Dressing _dressing{*this, dressingKit()};
    steps::OneWayDrag _gauzeDrag;
    Weak<Sprite> _incision;
    Weak<namespaceWz::WzTouchableSprite> _roll;
    int _chosen_binder = 0;
    int _passes = 0;
};
