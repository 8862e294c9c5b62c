#pragma once

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/level1/RescueTools.h"
#include "Classes/levels/steps/SkeletonFiles.h"
#include "Classes/libs/qob_extends/WzArmature.h"

/// The drowning rescue begins with a check-up on the bank of the pond: blood pressure, an injection
/// and the stethoscope. The later scenes are nested in this one, and the level ends on its patient.
class Level1 : public CustomLevelLayer {
public:
    static Level1* create(int model) { return createAsync<Level1>(model); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void loadResourcesAsync() override;
    int getToolsNumber() const override { return 3; }
    int getSceneIndex() const override { return 0; }
    void skip() override;

    void onSpaToolDown(SpaTool* tool, Vec2 point) override;
    void onSpaToolUp(SpaTool* tool, Vec2 point) override;
    void onSpaToolMove(SpaTool* tool, Vec2 previous, Vec2 current) override;
    void onSpaToolEnterRect(SpaTool* tool, const std::string& rect, Vec2 point) override;

    Armature* getBody() const { return _body; }
    /// The bank and the patient are not drawn while a later scene covers them.
    void showScenery(bool shown);

private:
    using WzArmature = namespaceWz::WzArmature;

    void initModel();
    void initTable();
    void initTools();
    void refreshAnimation();
    void goTo1_2();

    // The cuff (Level1Cuff.cpp)
    void initCuff();
    void showFirstMove();
    void showWayToBand();
    Vec2 upperArm() const;
    void changeBigAnimation();
    void changeSmallAnimation(SpaTool* tool, bool keep);
    void zoom(float scale, Vec2 backgroundOffset, Vec2 bodyOffset);
    Node* zoomTimer() const;
    void showCloseUp();
    void placeCuff();
    void addSphy2Arm();
    bool pump(const Touch& touch);
    void inflateCuff();
    void onPumpEnded();
    void takeCuffOff();

    // The injection
    void holdNeedle(bool held);
    void insertNeedle();
    void armNeedle();
    bool inject(const Touch& touch);
    void withdrawNeedle();

    // The stethoscope
    void placeStethoscope();
    void addSte2Heart(SpaTool* tool);

    steps::SkeletonFiles _skeletons{rescue::FOLDER};
    Weak<Armature> _body;
    Weak<Sprite> _tray;

    Weak<SpaTool> _cuff;
    Weak<Sprite> _cuffArrow;
    Rect _cuffArea;
    Weak<CustomLevelLayer> _closeUp;
    Weak<Armature> _gauge;  ///< With the cuff on the arm.
    Weak<WzArmature> _bulb;
    int _pumpCount = 0;

    Weak<SpaTool> _needleTube;
    Weak<WzArmature> _needle;
    bool _needleHeld = false;
    int _needleTapCount = 0;

    Weak<SpaTool> _stethoscope;
    Weak<Sprite> _heartBox;
    Rect _heartArea;
};
