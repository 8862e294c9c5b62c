/*
 * Drags a handle with simulated fingers and checks where OneWayDrag lets it go: forward along one
 * direction, with a slope, up to a set length. One course may start the next from its onDone,
 * under the same finger. The last test uses cut(), which ties such a drag to a knife, a line that
 * grows with it and the tool that counts as done at the end.
 */
#include "Classes/levels/steps/OneWayDrag.h"

#include "engine/render/SpriteFrameCache.h"
#include "tests/support/GameTest.h"

using namespace steps;

namespace {

constexpr Vec2 START{300, 500};

class OneWayDragTest : public GameTest {
protected:
    OneWayDragTest() {
        // A sprite created without a picture has no extent of its own, so it is given one that
        // touches can hit.
        handle->setContentSize({80, 80});
        handle->setPosition(START);
    }

    void expectHandleAt(Vec2 position) {
        EXPECT_NEAR(handle->getPositionX(), position.x, 0.01);
        EXPECT_NEAR(handle->getPositionY(), position.y, 0.01);
    }

    WzTouchableSprite* handle = add(WzTouchableSprite::create());
    OneWayDrag course;
    int ends = 0;
};

TEST_F(OneWayDragTest, FollowsItsSlopeOnlyForwardAndEndsOnceAtItsLength) {
    course.start(handle,
                 {.way = RIGHTWARD, .slope = 0.25f, .length = 100, .onDone = [&] { ++ends; }});

    // The first drag begins beside the handle and the second goes backwards, so neither moves it.
    drag(START + Vec2(0, 100), START + Vec2(200, 100));
    drag(START, START - Vec2(60, 0));
    expectHandleAt(START);

    // Only the forward part of the finger's path counts: 40 to the right gives 40 × 0.25 = 10
    // upwards, whatever the finger does vertically.
    drag(START, START + Vec2(40, -200));
    expectHandleAt(START + Vec2(40, 10));
    EXPECT_EQ(ends, 0);

    // The finger goes far beyond the end, but the handle stops at 100 along and 100 × 0.25 = 25
    // up.
    drag(handle->getPosition(), START + Vec2(300, 0));
    expectHandleAt(START + Vec2(100, 25));
    EXPECT_EQ(ends, 1);
}

TEST_F(OneWayDragTest, TheSameFingerGoesOnWithTheNextCourse) {
    // This runs from inside the first course's onDone and restarts the same object, so a course
    // must be finished with its own state before it calls back.
    const auto turnBack = [&] {
        course.start(handle, {.way = LEFTWARD, .length = 60, .onDone = [&] { ++ends; }});
    };
    course.start(handle, {.way = RIGHTWARD, .length = 100, .onDone = turnBack});

    press(START);
    slideTo(START + Vec2(150, 0));
    slideTo(START);
    release();

    // The first course stops at 100, and the second takes 60 back: 40 remains. Only the second
    // raises the count.
    expectHandleAt(START + Vec2(40, 0));
    EXPECT_EQ(ends, 1);
}

/// A scene with nothing but the knife's tool, whose target is used up.
class CutScene : public CustomLevelLayer {
public:
    int getSceneIndex() const override { return 0; }
};

/// The incision hangs from where the knife starts, as in the scenes that cut: down the nose, and
/// to the right along an arm or a chest, climbing a little.
TEST_F(OneWayDragTest, OneStrokeToWhereTheLineLooksWholeFinishesTheCut) {
    struct Incision {
        Vec2 way;
        float slope;
        float length;
    };
    SpriteFrameCache::get().addSheet("Levels/universal_images.plist");
    for (const Incision incision : {Incision{DOWNWARD, 0, 160}, Incision{RIGHTWARD, 0.15f, 120}}) {
        auto* level = createRef<CutScene>();
        scene()->addChild(level);
        WzTool* tool = WzTool::create("hand0.png", "hand0.png", "hand0.png");
        level->initToolDelegate(tool, 0);
        // The finished cut takes the knife out of the scene; this reference keeps it alive for the
        // check of its parent.
        const Ptr<WzTouchableSprite> knife =
            add(WzTouchableSprite::createWithSpriteFrameName("hand0.png"));
        knife->setPosition(START);
        Node* line = add(Node::create());
        OneWayDrag knifeDrag;
        ends = 0;
        cut(*level, tool, knifeDrag,
            {.knife = knife,
             .incision = line,
             .way = incision.way,
             .slope = incision.slope,
             .length = incision.length,
             .onDone = [&] { ++ends; }});

        // The line keeps to the knife until it is done, and is not drawn whole before.
        drag(START, START + incision.way * incision.length * 0.8f);
        EXPECT_NEAR(line->getScale(), 0.8f, 0.01f);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(level->getToolsDoneCount(), 0);

        // The drag starts at the knife, which the slope has moved off the finger's straight path.
        // It brings the cut to 0.9 of its length, 144 of 160 or 108 of 120, which already
        // completes it and makes the line whole.
        drag(knife->getPosition(), knife->getPosition() + incision.way * incision.length * 0.1f);
        EXPECT_EQ(line->getScale(), 1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(level->getToolsDoneCount(), 1);
        EXPECT_FALSE(knife->getParent());
        level->removeFromParent();
    }
}

}  // namespace
