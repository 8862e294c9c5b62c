/*
 * Declares the last scene of the arm operation, which leaves stitching and patching to its
 * Dressing member and handles only the unrolling of the binder itself.
 */
#pragma once

#include "Classes/levels/level4/Level4.h"
#include "Classes/levels/steps/Dressing.h"
#include "Classes/levels/steps/OneWayDrag.h"

/// The cut is stitched and patched, and the arm is wrapped in a binder of the child's choice.
class Level4_4 : public CustomLevelLayer {
public:
    static Level4_4* create(Level4* root) { return createRef<Level4_4>(root); }

    using CustomLevelLayer::init;
    virtual bool init(Level4* root);
    int getToolsNumber() const override { return 3; }
    int getSceneIndex() const override { return 3; }
    bool isLastScene() const override { return true; }
    // True only if no earlier scene was skipped unfinished and this one is finished too.
    bool isAllSceneFinish() const override { return Level4::IsAllGameFinished && isGameFinish(); }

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
    void moveGauze(steps::WzTouchableSprite* roll, WzTool* tool);

    Weak<Level4> _root;
    // dressingKit() runs while the scene is still being constructed, before the members below
    // exist. Its callback may use them only because it is called later.
    steps::Dressing _dressing{*this, dressingKit()};
    // Counted from 0; one is added for file names.
    int _chosen_binder = 0;
    steps::OneWayDrag _gauzeDrag;
};
