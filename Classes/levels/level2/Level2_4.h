/*
 * Declares the layer that sends tool events to one handler per treatment step, with helper members
 * holding what must last from one event to the next.
 */
#pragma once

#include "Classes/levels/level2/CreamTube.h"
#include "Classes/levels/steps/OneWayDrag.h"
#include "Classes/levels/steps/Stitches.h"

/// The nose is closed and dressed: four stitches, cream, gauze and three little infusion bags.
class Level2_4 : public CustomLevelLayer {
public:
    static Level2_4* create() { return createRef<Level2_4>(); }

    bool init() override;
    void onExit() override;
    int getToolsNumber() const override { return 4; }
    int getSceneIndex() const override { return 3; }

    void onToolDown(WzTool* tool, Vec2 point) override;
    void onToolUp(WzTool* tool, Vec2 point) override;
    void onToolEnterRect(WzTool* tool, const std::string& rect, Vec2) override;
    void skip() override;

private:
    void initModel();
    void initToolPage();

    void sew(WzTool* tool);
    void spreadCream(WzTool* tool, const std::string& rect);
    void setupGauze(WzTool* tool);
    void moveGauze(namespaceWz::WzTouchableSprite* roll);
    void placeInfusion(WzTool* tool, const std::string& rect);
    void onInfusionPlaced(WzTool* tool);
    void onInfusionsDone(WzTool* tool);

    void postAllGameEnd();

    steps::Stitches _stitches;
    // Takes the layer by reference, which holds because the tube is a member and dies with it.
    level2::CreamTube _cream{*this};
    steps::OneWayDrag _gauzeDrag;
    // Null if the face could not be added; the steps then go on without its animations.
    Weak<Armature> _face;
    Weak<Sprite> _cut;
    // Bags hung so far, from 0 to 3. The old value gives the height of the next bag, the new one
    // tells whether it was the last.
    int _infusionCount = 0;
};
