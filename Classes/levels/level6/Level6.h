#pragma once

#include <string>
#include <vector>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/levels/level6/Smoothie.h"
#include "Classes/levels/steps/ItemBox.h"
#include "Classes/levels/steps/SkeletonFiles.h"
#include "Classes/libs/qob_extends/WzArmature.h"

/// Juice making, first scene: ice is tipped into the juicer, a fruit follows it, and two presses of
/// the juicer's button blend the drink and pour it.
class Level6 : public CustomLevelLayer {
public:
    /// Of the last fruit that was chosen, in this play or an earlier one.
    static inline int _fruit_color = smoothie::RED;
    /// The same fruit's number, from 1, or 0 before any was chosen.
    static inline int _fruit_number = 0;
    /// What the red or yellow pictures of the drink are tinted with, so that each fruit's pieces
    /// and juice have its own colour: a kiwi's are green, a grape's purple.
    static Color getJuiceTint();

    static Level6* create(int model) { return createAsync<Level6>(model); }

    void loadResourcesAsync() override;
    bool init() override;
    void onEnter() override;
    int getSceneIndex() const override { return 0; }
    void uiButtonCallback(Widget* sender, TouchEventType type) override;
    void unlockTool(SpaTool*, bool) override { _item_box.unlockPending(); }

private:
    using WzArmature = namespaceWz::WzArmature;
    using Step = void (Level6::*)(Armature*, MovementEvent, const std::string&);

    void initModel();
    void initThings();
    void initWidget();
    void play(Armature* skeleton, int movement, Step next);

    void offerBowl();
    bool onBowlClicked(const Touch& touch);
    void showTiltHint();
    void onAcceleration(const Acceleration& acceleration);
    void pourIces(Armature*, MovementEvent event, const std::string& movement);
    void offerFruits();

    /// The fruit's colour on the juicer's pieces and juice, or on the falling chunks.
    static void tintJuice(Armature* skeleton);
    void dropFruit(int position);
    void enableFruits(bool enabled);
    void showFruitPieces();
    void setButtonEnbale(Armature* skeleton, MovementEvent event, const std::string&);

    bool onButtonlClicked(const Touch& touch);
    void blend();
    void openJuicer();
    void pourJuice(Armature*, MovementEvent event, const std::string& movement);
    void liftJug();
    void go2_6_2();

    steps::SkeletonFiles _skeletons{"Levels/Level6"};
    std::string _body_name;
    Weak<Armature> _body;
    Weak<WzArmature> _juicer;
    Weak<WzArmature> _bowl;
    Weak<AccelerationListener> _tilt_listener;
    steps::ItemBox _item_box;
    std::vector<Ptr<Sprite>> _fruit_pieces;
    Weak<Node> _juicer_arrow;
    int _juicer_presses = 0;
};
