#pragma once

#include "Classes/levels/steps/ItemBox.h"
#include "Classes/levels/steps/OneWayDrag.h"
#include "Classes/levels/steps/Stitches.h"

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
    void unlockTool(SpaTool*, bool) override { _item_box.unlockPending(); }
    void unlockPopTool(const Value& position) override { _item_box.unlock(position); }
    void skip() override;

private:
    void initWidgets() { _item_box.build(*this); }
    void initPaste();
    void initBinders();
    void initModel();
    void initToolPage();
    void initSpecialTools();

    void sew(WzTool* tool, const std::string& rect);
    void applyPaste(WzTool* tool);
    void showPaste(int design);
    void chooseBinder(int design);
    void setupGauze();
    void moveGauze(namespaceWz::WzTouchableSprite* roll, WzTool* tool);
    void onPassDone(WzTool* tool);

    steps::ItemBox _item_box;
    steps::Stitches _stitches;
    steps::OneWayDrag _gauzeDrag;
    Weak<Sprite> _incision;
    Weak<namespaceWz::WzTouchableSprite> _roll;
    int _chosen_binder = 0;
    int _passes = 0;
};
