/*
 * Declares the second scene of the operation, which loads its own files in `init` and records a
 * skip in `Level2::IsAllGameFinished`. Its nodes are held in `Weak` members, so a missing picture
 * or a removed node reads as null.
 */
#pragma once

#include "Classes/levels/level2/Level2.h"
#include "Classes/levels/steps/OneWayDrag.h"

/// The nose in close-up: it is painted with iodine, cut, and held open by two pairs of scissors.
class Level2_2 : public CustomLevelLayer {
public:
    static Level2_2* create() { return createRef<Level2_2>(); }

    bool init() override;
    void onExit() override;
    int getToolsNumber() const override { return 4; }
    int getSceneIndex() const override { return 1; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    void initToolPage();

    void paintIodine(WzTool* tool, const std::string& rect);
    void placeKnife(WzTool* tool, const std::string& rect);
    // Expects `_cut` to exist, since its height sets the length of the drag.
    void setKnifeEvent(namespaceWz::WzTouchableSprite* knife);
    Sprite* layScissors(WzTool* tool, const std::string& rect, Vec2 anchorPoint);
    void placeFirstScissors(WzTool* tool, const std::string& rect);
    void placeSecondScissors(WzTool* tool, const std::string& rect);
    void moveScissors(WzTool* tool);
    void onScissorsClosed(WzTool* tool);

    void goTo2_3();

    steps::SkeletonFiles _skeletons{Level2::FOLDER};
    // A member, because the drag goes on after `setKnifeEvent` has returned.
    steps::OneWayDrag _knifeDrag;
    Weak<Armature> _face;
    // The target of all the tools; without it `init` fails.
    Weak<Armature> _potion;
    Weak<Sprite> _cut;
    Weak<Sprite> _firstScissors;
    Weak<Sprite> _secondScissors;
};
