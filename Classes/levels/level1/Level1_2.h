#pragma once

#include <vector>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/level1/RescueTools.h"
#include "Classes/levels/steps/SkeletonFiles.h"

class Level1;

/// The second scene of the drowning rescue clears the airways: the magnifying glass finds debris in
/// the nose, and the clamp a peach pit in the mouth. Tweezers carry them to a dish.
class Level1_2 : public CustomLevelLayer {
public:
    static constexpr char BACKGROUND[] = "Levels/Level1/BGBG_level1_2.png";

    static Level1_2* create(Level1* parent);

    using CustomLevelLayer::init;
    virtual bool init(Level1* parent);
    int getToolsNumber() const override { return 4; }
    int getSceneIndex() const override { return 1; }
    void skip() override;

    void onSpaToolDown(SpaTool* tool, Vec2 point) override;
    void onSpaToolUp(SpaTool* tool, Vec2 point) override;
    void onSpaToolMove(SpaTool* tool, Vec2 previous, Vec2 current) override;
    void onSpaToolEnterRect(SpaTool* tool, const std::string& rect, Vec2 point) override;

    /// Ends the level, with a celebration unless a scene was skipped.
    void backToScene1();

private:
    void initModel();
    void initTools();
    void goTo1_3();
    void celebrate();

    void lookIntoNose();
    void scatterDebris();
    void onNoseShown();

    void takeUpTweezers(SpaTool* tool);
    void slideDish(Vec2 place);
    bool isOverDish(Vec2 point) const;
    void putIntoDish(Sprite* item, float x);
    void pickDebris(Vec2 point);
    void dropDebris();

    void placeClamp();
    void findPit();
    void openMouth();
    void pickPit();
    void dropPit();

    steps::SkeletonFiles _skeletons{rescue::FOLDER};
    Level1* _firstScene = nullptr;  ///< Its parent.
    Weak<CustomLevelLayer> _thirdScene;
    Weak<Armature> _face;
    Weak<Sprite> _tray;
    Weak<SpaTool> _magnifier;
    Weak<SpaTool> _tweezers;
    Weak<SpaTool> _clamp;
    Weak<SpaTool> _longTweezers;

    Weak<Sprite> _noseCloseUp;
    /// What is still in the nose, the topmost first.
    std::vector<Ptr<Sprite>> _debris;
    Ptr<Sprite> _heldItem;
    Weak<Sprite> _dish;
    /// How far from the dish's left edge the last item lies.
    float _dropOffset = 0;
    int _clampCount = 0;
    Weak<Sprite> _peachPit;
};
