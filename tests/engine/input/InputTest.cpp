/*
 * Sends touches, keys and tilt through the engine's input and compares what the listeners heard.
 * Listeners append short notes to one shared string, so a single comparison checks who heard, in
 * what order and where. Events sent straight to `Input` wait for a `step` to be delivered, so the
 * expectations come after one.
 */
#include "engine/input/Input.h"

#include "engine/core/Format.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class InputTest : public EngineTest {
protected:
    /// A node that writes what it hears into the story.
    Node* listenerNamed(const std::string& name, bool takes, bool swallows = true) {
        // Makes one callback for each phase: "+" began, ">" moved, "-" ended, "!" cancelled. The
        // name is captured by copy, since the callbacks run after this call has returned. A move
        // of `a` to x = 2 adds "a>2 ".
        const auto note = [this, name](const char* phase) {
            return [this, name, phase](const Touch& touch) {
                story += format("%s%s%g ", name.c_str(), phase, touch.location.x);
            };
        };
        Node* node = Node::create();
        node->addTouchListener({[takes, began = note("+")](const Touch& touch) {
                                    began(touch);
                                    return takes;
                                },
                                note(">"), note("-"), note("!"), swallows});
        return node;
    }

    std::string story;
};

// Children with an order of 0 or more are drawn after their parent, those below 0 before it, and
// equal orders as they were added. Backwards that gives 5, late, early, parent, -1. As no listener
// takes the touch, it reaches all five and leaves no "-".
TEST_F(InputTest, TouchesGoInReverseDrawingOrderToHiddenNodesToo) {
    Node* parent = add(listenerNamed("parent", false));
    parent->addChild(listenerNamed("below", false), -1);
    parent->addChild(listenerNamed("top", false), 5);
    parent->addChild(listenerNamed("early", false));
    parent->addChild(listenerNamed("late", false));
    parent->setVisible(false);
    tap({1, 0});
    EXPECT_EQ(story, "top+1 late+1 early+1 parent+1 below+1 ");
}

// The node added last hears first. `a` takes the touch and lets it through, `b` takes and swallows
// it, so `c` hears nothing.
TEST_F(InputTest, ATouchFollowsItsTakersDownToTheFirstThatSwallows) {
    add(listenerNamed("c", true));
    add(listenerNamed("b", true));
    add(listenerNamed("a", true, false));
    add(listenerNamed("paused", true))->setListenersPaused(true);
    drag({1, 0}, {2, 0});
    EXPECT_EQ(story, "a+1 b+1 a>2 b>2 a-2 b-2 ");
}

TEST_F(InputTest, AStepDeliversOneMoveHoweverManyCame) {
    std::vector<Vec2> deltas;
    scene()->addTouchListener(
        {.began = [](const Touch&) { return true; },
         .moved = [&](const Touch& touch) { deltas.push_back(touch.delta()); }});
    press({});
    // Sixteen moves of one point become a single move of 16. The second touch begins in the same
    // step, but its move waits for the next one, with a delta of 103 - 100 = 3.
    for (int x = 1; x <= 16; ++x) Input::touchMove(0, {static_cast<float>(x), 0});
    Input::touchUp(0, {16, 0});
    Input::touchDown(0, {100, 0});
    Input::touchMove(0, {103, 0});
    step();
    EXPECT_EQ(deltas, (std::vector<Vec2>{{16, 0}}));
    step();
    EXPECT_EQ(deltas, (std::vector<Vec2>{{16, 0}, {3, 0}}));
}

TEST_F(InputTest, ANewFingerCancelsTheRestingOne) {
    add(listenerNamed("", true));
    press({1, 0});
    Input::touchDown(7, {2, 0});
    Input::touchMove(7, {3, 0});
    // The resting touch was cancelled at x = 1, where it began, so its later move and release must
    // leave no note.
    moveTo({50, 0});
    release();
    Input::touchUp(7, {3, 0});
    step();
    EXPECT_EQ(story, "+1 !1 +2 >3 -3 ");
}

TEST_F(InputTest, ListenersAndTheirNodesMayGoInTheMiddleOfATouch) {
    Node* below = add(listenerNamed("removed", true));
    Node* above = add(Node::create());
    // Declared before the listener exists, because the callback captures it by reference and needs
    // it to remove the listener from within.
    Weak<TouchListener> listener;
    listener = above->addTouchListener({.began =
                                            [&](const Touch&) {
                                                listener->remove();
                                                below->removeFromParent();
                                                story += "once";
                                                return true;
                                            },
                                        .moved = [&](const Touch&) { story += "moved"; },
                                        .swallows = false});
    // The listener does not swallow, so `below` would be next to hear this touch, but it has left
    // the scene by then. Returning true brings no "moved" either, as the listener is gone.
    drag({}, {30, 0});
    tap({});
    EXPECT_EQ(story, "once");
}

TEST_F(InputTest, KeysAndTheLatestTiltArrive) {
    Input::addKeyListener(scene(),
                          {[&](Key key) { story += format("down%d ", static_cast<int>(key)); },
                           [&](Key) { story += "up "; }});
    scene()->addAccelerationListener(
        [&](const Acceleration& tilt) { story += format("%g", tilt.x); });
    Input::keyDown(Key::Back);
    Input::keyUp(Key::Back);
    Input::accelerate({.x = 0.1});
    Input::accelerate({.x = -0.5});
    // Two tilts were sent, and three steps deliver the later one once.
    step(3);
    EXPECT_EQ(story, "down6 up -0.5");
}
