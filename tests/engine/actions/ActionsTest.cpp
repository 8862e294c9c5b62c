/*
 * Checks that actions, easing curves and timers give the right values at the right time, by
 * running the engine in steps of a sixtieth of a second and reading the nodes afterwards. Time
 * passes only through `wait` and `step`, so the counts and positions can be stated exactly. The
 * later tests cover work that overlaps, is paused, waits for a scene or changes itself from its
 * own callback.
 */
#include "engine/actions/Actions.h"

#include "tests/support/EngineTest.h"

using namespace engine;

using Actions = EngineTest;

TEST_F(Actions, EachIsRightHalfWayAndAtItsEnd) {
    using Read = float (*)(const Node&);
    const Read x = [](const Node& node) { return node.getPositionX(); };
    const Read y = [](const Node& node) { return node.getPositionY(); };
    const Read angle = [](const Node& node) { return node.getRotation(); };
    const Read scale = [](const Node& node) { return node.getScaleY(); };
    const Read opacity = [](const Node& node) { return static_cast<float>(node.getOpacity()); };
    const Read red = [](const Node& node) { return static_cast<float>(node.getColor().r); };
    struct Case {
        const char* name;
        Action action;
        Read read;
        float halfWay, atEnd;
    };
    // The values follow from the start set below: x 10, angle 20, scale 2, opacity 100. So moveBy
    // gives 10 + 50 = 60 half way, and QuadOut, which is at 0.75 by then, gives 85. Two jumps
    // touch the ground half way, which leaves y at 10. From 20 to 340 the short way is 40 back,
    // counted from 380 over 360.
    const Case cases[] = {
        {"moveBy", act::moveBy(1, {100, 0}), x, 60, 110},
        {"moveTo", act::moveTo(1, {100, 0}), x, 55, 100},
        {"jumpBy", act::jumpBy(1, {0, 20}, 30, 1), y, 40, 20},
        {"jumpTo, twice", act::jumpTo(1, {0, 20}, -30, 2), y, 10, 20},
        {"rotateBy", act::rotateBy(1, 400), angle, 220, 420},
        {"rotateTo, the short way", act::rotateTo(1, 340), angle, 360, 340},
        {"scaleBy", act::scaleBy(1, 3), scale, 4, 6},
        {"scaleTo", act::scaleTo(1, 5, 3), scale, 2.5f, 3},
        {"fadeOut", act::fadeOut(1), opacity, 50, 0},
        {"tintTo", act::tintTo(1, {55, 0, 0}), red, 155, 55},
        {"eased", act::moveBy(1, {100, 0}).eased(Ease::QuadOut), x, 85, 110},
        {"there and back", act::thereAndBack(act::scaleBy(0.5f, 1.5f)), scale, 3, 2},
        {"repeat", act::repeat(act::moveBy(0.01f, {1, 0}), 100), x, 60, 110},
        {"together", act::together(act::moveTo(0.25f, {0, 8}), act::delay(1)), y, 8, 8},
    };
    for (const Case& each : cases) {
        Node* node = add(Node::create());
        node->setPosition(10, 0);
        node->setRotation(20);
        node->setScale(2);
        node->setOpacity(100);
        node->runAction(each.action);
        wait(0.5);
        EXPECT_NEAR(each.read(*node), each.halfWay, 0.01) << each.name;
        wait(0.5);
        EXPECT_NEAR(each.read(*node), each.atEnd, 0.01) << each.name;
        // An action that has ended must also be gone from its node.
        EXPECT_EQ(node->countRunningActions(), 0) << each.name;
    }
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJumpAndHasItsMirror) {
    for (const char* family : {"sine", "quad", "cubic", "expo", "back", "elastic", "bounce"}) {
        for (const char* form : {"In", "Out", "InOut"}) {
            const Ease ease = easeNamed(std::string(family) + form).value();
            float before = 0;
            for (int i = 0; i <= 1000; ++i) {
                const float t = static_cast<float>(i) / 1000;
                const float now = applyEase(ease, t);
                // The first round compares with 0, which pins the start. Later ones allow 0.03 for
                // a thousandth of the time, enough for the steep curves but not for a jump.
                ASSERT_NEAR(now, before, 0.03) << family << form << " at " << t;
                // At t = 1 this compares with 1 minus the mirror's start, which pins the end to
                // one.
                ASSERT_NEAR(now, 1 - applyEase(mirrored(ease), 1 - t), 0.002) << family << form;
                before = now;
            }
        }
    }
    // This family overshoots its target on purpose, so values above one are right. A family
    // without a form is no name.
    EXPECT_GT(applyEase(*easeNamed("backOut"), 0.7f), 1);
    EXPECT_FALSE(easeNamed("back"));
}

TEST_F(Actions, MovesByAddUpAndEndlessOnesDoNotDrift) {
    Node* node = add(Node::create());
    node->runAction(act::moveBy(1, {100, 0}));
    // Both actions move the same node, so each may only add its own change. A round takes half a
    // second; after 1200 of them nothing may be left over.
    node->runAction(act::forever(act::thereAndBack(act::moveBy(0.25f, {7, -10}))));
    wait(600);
    EXPECT_TRUE(isNear(node->getPosition(), {100, 0}));
}

TEST_F(Actions, ActionsAndTimersWaitForTheRunningScene) {
    const Ptr<Node> node = Node::create();
    int calls = 0;
    node->runAfter(0.5f, [&] { ++calls; });
    node->scheduleOnce("once", 0.5f, [&](float) { ++calls; });
    node->resume();
    // The node is in no scene yet, so these two seconds must not count, even though it was
    // resumed.
    wait(2);
    add(node.get());
    // Half a second is 30 steps: nothing may happen after 29, and both calls come with the next.
    step(29);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(Actions, AShortTimerKeepsItsRateAndItsPauseLeavesActionsRunning) {
    Node* node = add(Node::create());
    int ticks = 0;
    // The interval is shorter than a step, so some steps have to tick twice to reach 1000 in 600
    // steps.
    node->schedule("fast", 0.01f, [&](float) { ++ticks; });
    wait(10);
    EXPECT_EQ(ticks, 1000);

    node->setTimersPaused(true);
    node->runAction(act::moveBy(1, {5, 0}));
    wait(1);
    EXPECT_EQ(ticks, 1000);
    EXPECT_EQ(node->getPositionX(), 5);
}

TEST_F(Actions, CallbacksMayStopReplaceAndStartWork) {
    Node* node = add(Node::create());
    const std::string captured(100, 'x');  // On the heap, so that a freed callback would show.
    std::string story;
    node->schedule("timer", 0.001f, [&, captured](float) {
        // The callback removes itself and gives its name to a new timer, then still reads what it
        // captured. It must therefore stay alive until it returns.
        node->unschedule("timer");
        node->scheduleOnce("timer", 0, [&](float) { story += 'c'; });
        story += captured[0];
    });
    node->runAction(act::forever(act::call([&, captured] {
                        node->stopActionByTag(5);
                        node->runAfter(0, [&] { story += 'b'; });
                        story += captured[0];
                    })),
                    5);
    step();
    // Work started with no delay from a callback waits for the next step, where actions come
    // before timers.
    EXPECT_EQ(story, "xx");
    step(10);
    EXPECT_EQ(story, "xxbc");
}
