/*
 * Plays key and pointer input into the simulator and checks which gestures count as pouring or
 * shaking. Input alone only sets the state. Each step() then produces one reading, which the
 * fixture compares with the one before. The flags it sets stay set, so a check at the end covers
 * all the readings since the start or the last reset.
 */
#include "host/TiltSimulator.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Watches the readings as the juicer and the medicine bottle do.
class TiltSimulatorTest : public testing::Test {
protected:
    void step(int steps) {
        for (int i = 0; i < steps; ++i) {
            const Acceleration now = tilt.step();
            // Shaking is judged by the jump between two readings, not by the tilt itself: a
            // squared change above 0.2 means a jump of about 0.45 in a single step.
            const double change = std::hypot(now.x - last.x, now.y - last.y, now.z - last.z);
            shaken = shaken || change * change > 0.2;
            poured = poured || now.x <= -0.5;
            EXPECT_LE(std::abs(now.x), 1);
            last = now;
        }
    }

    // Spreads the distance evenly, so fewer steps mean a faster pointer. The position carries over
    // to the next slide.
    void slide(Vec2 distance, int steps) {
        for (int i = 0; i < steps; ++i) {
            tilt.pointerMove(pointer += distance / steps);
            step(1);
        }
    }

    // Allows 30 steps to settle. Readings on the way count too, so a pour or shake may still be
    // noted here.
    void expectAtRest() {
        step(30);
        EXPECT_NEAR(last.x, 0, 1e-6);
        EXPECT_NEAR(last.y, -1, 1e-6);
        EXPECT_EQ(last.z, 0);
    }

    TiltSimulator tilt;
    Vec2 pointer{320, 480};
    Acceleration last;
    bool shaken = false;
    bool poured = false;
};

TEST_F(TiltSimulatorTest, ArrowsTiltGentlyAndLetGo) {
    tilt.setKey(TiltSimulator::Key::Right, true);
    step(60);
    EXPECT_GT(last.x, 0.5);
    tilt.setKey(TiltSimulator::Key::Right, false);
    expectAtRest();

    tilt.setKey(TiltSimulator::Key::Left, true);
    step(30);
    EXPECT_TRUE(poured);
    EXPECT_FALSE(shaken);
}

TEST_F(TiltSimulatorTest, OnlyAPressedPointerTilts) {
    slide({-200, 0}, 30);
    EXPECT_FALSE(poured);
    tilt.pointerDown(pointer);
    // Slow enough, at under one point a step, to pour without a jump that counts as a shake.
    slide({-110, 0}, 120);
    EXPECT_TRUE(poured);
    tilt.pointerUp();
    expectAtRest();
    EXPECT_FALSE(shaken);
}

TEST_F(TiltSimulatorTest, FlickPoursAndDoesNotShake) {
    tilt.pointerDown(pointer);
    // Covers 150 points a step. The pour may only show after the release, but it must not be lost.
    slide({-300, 0}, 2);
    tilt.pointerUp();
    expectAtRest();
    EXPECT_TRUE(poured);
    EXPECT_FALSE(shaken);
}

TEST_F(TiltSimulatorTest, DragThatFirstGoesTheWrongWayStillPours) {
    tilt.pointerDown(pointer = {20, 480});
    slide({600, 0}, 60);
    // Ends at x 270, still right of the press at 20, so a tilt measured from where the press began
    // would not pour.
    slide({-350, 0}, 60);
    EXPECT_TRUE(poured);
    EXPECT_FALSE(shaken);
}

TEST_F(TiltSimulatorTest, ShortestPressOfSpaceShakesAndDoesNotPour) {
    tilt.setKey(TiltSimulator::Key::Shake, true);
    // Let go before any step has run, yet the shake must still happen.
    tilt.setKey(TiltSimulator::Key::Shake, false);
    expectAtRest();
    EXPECT_TRUE(shaken);
    EXPECT_FALSE(poured);
}

TEST_F(TiltSimulatorTest, WigglingShakesButTremblingAndWanderingDoNot) {
    // Strokes go out, back and out again. Quick ones shake, even without a press. Strokes of 10
    // points are too short, and 200 points over 90 steps too slow.
    const struct {
        Vec2 stroke;
        int steps;
        bool pressed, shakes;
    } cases[] = {{{40, 0}, 6, true, true},
                 {{0, 40}, 6, true, true},
                 {{60, 60}, 30, false, true},
                 {{10, 10}, 3, true, false},
                 {{200, 0}, 90, true, false}};
    for (const auto& [stroke, steps, pressed, shakes] : cases) {
        tilt = {};
        // Cleared along with the simulator, or the jump from the previous case's last reading
        // could count as a shake.
        last = {};
        shaken = false;
        if (pressed) tilt.pointerDown(pointer);
        for (float direction : {1, -1, 1}) slide(stroke * direction, steps);
        EXPECT_EQ(shaken, shakes) << stroke.x << ' ' << stroke.y << ' ' << steps;
    }
}

TEST_F(TiltSimulatorTest, TappingHereAndThereIsNoWiggle) {
    for (float x : {100, 500, 100, 500, 100}) {
        // The pointer jumps 400 points between presses without a move, and that must not be taken
        // for a stroke.
        tilt.pointerDown({x, 480});
        step(5);
        tilt.pointerUp();
    }
    EXPECT_FALSE(shaken || poured);
}

}  // namespace
