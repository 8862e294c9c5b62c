#include "Classes/levels/steps/OneWayDrag.h"

#include "tests/support/GameTest.h"

using namespace steps;

namespace {

constexpr Vec2 START{300, 500};

class OneWayDragTest : public GameTest {
protected:
    OneWayDragTest() {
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

    drag(START + Vec2(0, 100), START + Vec2(200, 100));
    drag(START, START - Vec2(60, 0));
    expectHandleAt(START);

    drag(START, START + Vec2(40, -200));
    expectHandleAt(START + Vec2(40, 10));
    EXPECT_EQ(ends, 0);

    drag(handle->getPosition(), START + Vec2(300, 0));
    expectHandleAt(START + Vec2(100, 25));
    EXPECT_EQ(ends, 1);
}

TEST_F(OneWayDragTest, TheSameFingerGoesOnWithTheNextCourse) {
    const auto turnBack = [&] {
        course.start(handle, {.way = LEFTWARD, .length = 60, .onDone = [&] { ++ends; }});
    };
    course.start(handle, {.way = RIGHTWARD, .length = 100, .onDone = turnBack});

    press(START);
    slideTo(START + Vec2(150, 0));
    slideTo(START);
    release();

    expectHandleAt(START + Vec2(40, 0));
    EXPECT_EQ(ends, 1);
}

}  // namespace
