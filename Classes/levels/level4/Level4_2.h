/*
 * Declares the second scene of the arm operation, which works on the hand, wound and incision of
 * the Level4 layer it is given. Tool events start the private steps, and the fields carry what one
 * step leaves for a later one.
 */
#pragma once

#include "Classes/levels/level4/Level4.h"
#include "Classes/levels/steps/OneWayDrag.h"

/// The arm is painted with iodine and cut, and two pairs of scissors hold the cut open.
class Level4_2 : public CustomLevelLayer {
public:
    static Level4_2* create(Level4* root) { return createRef<Level4_2>(root); }

    using CustomLevelLayer::init;
    // The root must not be null, since the scene calls it without a test.
    virtual bool init(Level4* root);
    int getToolsNumber() const override { return 4; }
    int getSceneIndex() const override { return 1; }

    /// The stain that the cotton paints on the graze.
    Sprite* getIodine() const { return _iodine; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void onToolMoveInRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    void initToolPage();

    void paintIodine(WzTool* tool, const std::string& rect);
    void placeKnife(WzTool* tool, const std::string& rect);
    void setKnifeEvent(steps::WzTouchableSprite* knife, WzTool* tool);
    Sprite* placeScissors(WzTool* tool, const std::string& rect, const std::string& frame,
                          Vec2 anchorPoint);
    void placeFirstScissors(WzTool* tool, const std::string& rect);
    void placeSecondScissors(WzTool* tool, const std::string& rect);
    void moveScissors(WzTool* tool);

    void goTo1_3();

    // Held weakly, so this scene does not keep the root alive.
    Weak<Level4> _root;
    Weak<Sprite> _iodine;
    // Null until the first pair is placed.
    Weak<Sprite> _upperScissors;
    Weak<Sprite> _lowerScissors;
    steps::OneWayDrag _knifeDrag;
    // Stays 0 unless initModel finds both the hand and the incision.
    float _cutLength = 0;
};
