#include "Classes/levels/level4/Level4.h"
#include "Classes/levels/level4/Level4_3.h"
#include "Classes/levels/steps/Handling.h"
#include "engine/skeleton/Armature.h"
#include "tests/support/GameTest.h"

namespace {

/// The bone setting: the arm surgery's third scene, stacked on its first.
class PliersTest : public GameTest {
protected:
    PliersTest() {
        // As the story starts it, so that the level table's rows are the arm surgery's.
        root = add(static_cast<Level4*>(CustomLevelLayer::getLevelLayer(3, 1)));
        for (int seconds = 0; seconds < 10 && !root->getUIRoot(); ++seconds) wait(1);
        // Between the two, it hears what the pliers let through.
        add(Node::create())->addTouchListener({.began = [this](const Touch&) {
            ++touchesBelow;
            return true;
        }});
        scene3 = add(Level4_3::create(root));
        pliers = static_cast<Armature*>(scene()->find([](Node& node) {
            const auto* skeleton = dynamic_cast<Armature*>(&node);
            return skeleton && skeleton->getSkeletonName() == "pliers";
        }));
    }

    /// Carries the tool by its working end onto its target, and lets go.
    void usePliersTool() {
        WzTool* tool = scene3->getToolByName("pliers");
        press(steps::worldCenterOf(tool));
        slideTo(steps::worldCenterOf(tool) + Vec2(0, 60));
        const Vec2 grip = tool->getResponsePos();
        const Vec2 finger = steps::worldCenterOf(tool) + Vec2(0, 60);
        slideTo(tool->getBoneRect(tool->getBoneName()).center() + (finger - grip));
        release();
        ASSERT_EQ(tool->getBoneRectCount(), 0) << "the tool has reached the plate's place";
    }

    Vec2 onPliers() const { return steps::worldCenterOf(pliers->getDisplay("pliers_33")); }

    Weak<Level4> root;
    int touchesBelow = 0;
    Weak<Level4_3> scene3;
    Weak<Armature> pliers;
};

TEST_F(PliersTest, TakeEveryTapOnThemselvesOnceInUseAndGoOnOnlyWhenWaiting) {
    ASSERT_TRUE(scene3 && pliers);
    tap(onPliers());
    EXPECT_EQ(touchesBelow, 1) << "before their tool is used they take no taps";
    EXPECT_TRUE(pliers->getAnimation().isPaused());

    usePliersTool();
    tap(onPliers());
    EXPECT_FALSE(pliers->getAnimation().isPaused()) << "a tap sets them going";
    const int frame = pliers->getAnimation().getCurrentFrame();
    tap(onPliers());
    EXPECT_EQ(touchesBelow, 1) << "a tap while they work is theirs too";
    EXPECT_FALSE(pliers->getAnimation().isPaused());
    EXPECT_GT(pliers->getAnimation().getCurrentFrame(), frame);

    tap(onPliers() + Vec2(0, 300));
    EXPECT_EQ(touchesBelow, 2) << "what misses them passes";
}

}  // namespace
