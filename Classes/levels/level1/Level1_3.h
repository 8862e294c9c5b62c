/*
 * Declares the scene that takes over from `Level1_2`, which is handed to `create` and `init` and
 * kept as a plain pointer. Tool gestures arrive through the three overridden tool events, bare
 * touches through `onBodyTouched`. The nodes it works on are held in `Weak` members, so test them
 * before use.
 */
#pragma once

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/level1/RescueTools.h"
#include "Classes/levels/steps/SkeletonFiles.h"
#include "Classes/libs/qob_extends/WzArmature.h"

class Level1_2;

/// The last scene of the drowning rescue: three rubs with a towel, the defibrillator and oxygen.
class Level1_3 : public CustomLevelLayer {
public:
    static Level1_3* create(Level1_2* parent);

    using CustomLevelLayer::init;
    virtual bool init(Level1_2* parent);
    void onExit() override;
    // The defibrillator and the oxygen; the towel has no tool member.
    int getToolsNumber() const override { return 2; }
    // Counted from zero, so the third scene is 2.
    int getSceneIndex() const override { return 2; }
    void skip() override;
    void unlockTool(SpaTool* tool, bool next) override;

    void onSpaToolDown(SpaTool* tool, Vec2 point) override;
    void onSpaToolUp(SpaTool* tool, Vec2 point) override;
    void onSpaToolEnterRect(SpaTool* tool, const std::string& rect, Vec2 point) override;

private:
    void initModel();
    void initTools();

    void awaitDrying();
    void showHand();
    bool onBodyTouched(const Touch& touch);
    void dryOff();
    void onRubEnded();
    void handOutTools();

    void defibrillate();
    void onHeartStarted();
    void giveOxygen();
    void takeMaskOff();

    steps::SkeletonFiles _skeletons{rescue::FOLDER};
    Level1_2* _secondScene = nullptr;  ///< Its parent.
    Weak<namespaceWz::WzArmature> _body;
    Weak<Sprite> _tray;
    Weak<Sprite> _hand;
    Weak<SpaTool> _defibrillator;
    Weak<SpaTool> _oxygen;
    int _dryingCount = 0;
};
