/*
 * Checks the basics that the rest of the engine rests on: how long objects live, how texts become
 * values, how notifications are sent, how display frames become steps, and how background work
 * returns to the main thread. Many of the rules are about the end of a step, when unowned objects
 * go, and about later steps, when completions run. The order of `step` calls between the checks is
 * therefore part of what is tested.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Background.h"
#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using Core = EngineTest;

TEST_F(Core, AnObjectLastsUntilTheEndOfTheStepUnlessItIsOwned) {
    const Weak<Node> loose = Node::create();
    Ptr<Node> owner = Node::create();
    const Weak<Node> owned = owner.get();
    EXPECT_TRUE(loose);

    step();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(owned);

    // The step in which it was created is over, so the owner was all that held it and it goes at
    // once. A copy of the emptied weak pointer is empty too.
    owner = nullptr;
    EXPECT_FALSE(owned);
    EXPECT_FALSE(Weak<Node>(owned));
}

TEST_F(Core, AFailedInitGivesNullAndLeaksNothing) {
    struct Failing : Node {
        bool init() override { return false; }
    };
    const int before = Node::countAlive();
    EXPECT_EQ(createRef<Failing>(), nullptr);
    // The refused object may last until the end of the step, so it is counted only afterwards.
    step();
    EXPECT_EQ(Node::countAlive(), before);
}

TEST_F(Core, FollowingAGoneObjectStopsADebugBuildAndNamesItsClass) {
    struct Lamp : Node {};
    const Weak<Node> gone = createRef<Lamp>();
    step();
    EXPECT_EQ(gone.get(), nullptr);
#ifdef QUILLDALE_ASSERTIONS
    // In this style the child process runs the test program anew instead of going on from a fork,
    // which is unreliable once other threads run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(gone->getName(), "Weak<engine::Node> followed to a .*Lamp that is gone");
    EXPECT_DEATH(Weak<Node>()->getName(), "Weak<engine::Node> followed while it holds nothing");
#else
    // Without assertions the arrow gives null and does not stop the program.
    EXPECT_EQ(gone.operator->(), nullptr);
#endif
}

TEST(Value, ATextGivesItsLeadingNumber) {
    // Reading stops at the first character that is no part of a whole number, so "1e3" gives 1. A
    // number that is too large becomes the largest int.
    const std::pair<const char*, int> cases[] = {{"42", 42}, {"  -7 coins", -7},
                                                 {"1e3", 1}, {"", 0},
                                                 {"x1", 0},  {"99999999999", 2147483647}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Value(text).asInt(), number) << text;
    // Looking up a key in something that has none gives null, so lookups can be chained without
    // checks.
    EXPECT_TRUE(Value(3)["key"]["deeper"].isNull());
}

TEST(Parsing, PointsAndColoursAreReadWholeOrNotAtAll) {
    EXPECT_EQ(Vec2::parse("{0.5, -2}"), Vec2(0.5f, -2));
    // A bad point becomes the zero point, while a bad rectangle or colour below gives no value at
    // all.
    for (const char* bad : {"", "1,2", "{1,2", "{1,2,3}", "{1,2}x", "{nan,2}"}) {
        EXPECT_EQ(Vec2::parse(bad), Vec2()) << bad;
    }
    EXPECT_EQ(Rect::parse(" { 532,+1087 , 4.5e2,120 } "), Rect(532, 1087, 450, 120));
    for (const char* bad : {"{1,2,3}", "{1,2,3,4,5}", "{1,2,3,4}}", "{1,2,3,inf}", "{1,,3,4}"}) {
        EXPECT_FALSE(Rect::parse(bad)) << bad;
    }
    EXPECT_EQ(Color::parse("#10203040"), (Color{16, 32, 48, 64}));
    // Without a fourth pair the colour is opaque. Of the bad ones, "102030f" has the right length
    // but no hash, and "#10203g" has a digit that is not hexadecimal.
    EXPECT_EQ(Color::parse("#ffB45C"), (Color{255, 180, 92, 255}));
    for (const char* bad : {"", "#123", "102030f", "#10203g"})
        EXPECT_FALSE(Color::parse(bad)) << bad;
}

TEST_F(Core, ObserversMayComeAndGoDuringAPost) {
    const Ptr<Node> first = Node::create(), second = Node::create(), late = Node::create();
    std::string heard;
    // Removes itself while it runs and still writes to `heard` afterwards, so its removal must not
    // destroy it yet. The second observer is removed before its turn and must stay silent; the
    // late one is heard from the next post on.
    Notifications::addObserver(first, "ping", [&](const Value& value) {
        Notifications::removeObserver(first, "ping");
        Notifications::removeObserver(second, "ping");
        Notifications::addObserver(late, "ping", [&](const Value&) { heard += " late"; });
        heard += "first" + value.asString();
    });
    Notifications::addObserver(second, "ping", [&](const Value&) { heard += " second"; });
    // Nothing owns this node, so the step below ends it and its callback must never run.
    Notifications::addObserver(Node::create(), "ping", [&](const Value&) { heard += " dead"; });
    step();

    Notifications::post("ping", 7);
    EXPECT_EQ(heard, "first7");
    Notifications::post("ping");
    EXPECT_EQ(heard, "first7 late");
}

TEST(StepPacer, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {30, 60, 75, 144, 240}) {
        StepPacer pacer;
        int steps = 0;
        // Ten seconds on each display: at 30 hertz a frame brings two steps, at 240 only every
        // fourth brings one, and both must add up to 600.
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.stepsFor(1.0 / hertz);
        EXPECT_EQ(steps, 600) << hertz;
    }
}

TEST(StepPacer, EvensOutJitterAndCapsCatchingUp) {
    StepPacer pacer;
    for (int frame = 0; frame < 100; ++frame) {
        // Frames a millisecond too short or too long, beginning with a short one, must still bring
        // one step each.
        EXPECT_EQ(pacer.stepsFor(Clock::STEP + (frame % 2 ? 0.001 : -0.001)), 1);
    }
    // Thirty seconds would be 1800 steps. What exceeds the cap is dropped, as the next frame
    // brings just one step again.
    EXPECT_EQ(pacer.stepsFor(30), StepPacer::MOST_STEPS);
    EXPECT_EQ(pacer.stepsFor(Clock::STEP), 1);
}

TEST_F(Core, BackgroundWorkDoesNotHoldUpStepsAndCompletesInOrderOnTheMainThread) {
    Background::setDeterministic(false);
    std::atomic<bool> mayFinish = false;
    std::vector<int> completed;
    const auto mainThread = std::this_thread::get_id();
    for (int i = 0; i < 3; ++i) {
        // Blocks the loader until the flag is set, so no completion can come during the five
        // steps.
        Background::run([&] { mayFinish.wait(false); },
                        [&, i] {
                            EXPECT_EQ(std::this_thread::get_id(), mainThread);
                            completed.push_back(i);
                        });
    }
    step(5);
    EXPECT_TRUE(completed.empty());

    // What is given away to be destroyed does not wait for the loader.
    std::atomic<std::thread::id> destroyer;
    // The deleter notes the thread it runs on. The loader is still blocked here, so this must
    // happen on yet another thread, and not on the main one.
    Background::dispose(std::shared_ptr<int>(new int, [&](const int* garbage) {
        delete garbage;
        destroyer = std::this_thread::get_id();
    }));
    // Waits two seconds at most, so that a failure shows in the check below instead of hanging the
    // test.
    for (int wait = 0; wait < 200 && destroyer.load() == std::thread::id(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(destroyer.load(), std::thread::id());
    EXPECT_NE(destroyer.load(), mainThread);

    mayFinish = true;
    // Changing the flag does not wake a thread that waits on it; this does.
    mayFinish.notify_all();
    Background::setDeterministic(true);
    step();
    EXPECT_EQ(completed, (std::vector{0, 1, 2}));
}

TEST_F(Core, WhatAStepAsksForIsCompletedInALaterStep) {
    std::vector<std::string> completed;
    // The name is copied because the completion runs after this function has returned.
    const auto askFor = [&](const std::string& name) {
        Background::run([] {}, [&completed, name] { completed.push_back(name); });
    };
    // A touch is handled before the step's completions, as a scene is built from a button.
    scene()->addTouchListener({.began = [&](const Touch&) {
        askFor("touched");
        return true;
    }});
    askFor("before");
    // The press runs a step itself: "before" was asked for ahead of it and completes, while
    // "touched" is asked for within it and has to wait.
    press({});
    EXPECT_EQ(completed, (std::vector<std::string>{"before"}));
    step();
    EXPECT_EQ(completed, (std::vector<std::string>{"before", "touched"}));

    // A completion that cancels all and asks again is not followed in its step by what it asked.
    Background::run([] {},
                    [&] {
                        Background::cancelAll();
                        askFor("after cancelling");
                    });
    // Stands behind the completion that cancels all, so it is dropped before its turn. The final
    // count of three shows that it never ran.
    askFor("cancelled");
    step();
    EXPECT_EQ(completed.size(), 2u);
    step();
    EXPECT_EQ(completed.back(), "after cancelling");
    EXPECT_EQ(completed.size(), 3u);
}
