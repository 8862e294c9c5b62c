/*
 * Checks when scene changes take hold, who owns the scenes meanwhile, and how the view and page
 * opening behave. Changes are requested on the director and carried out by a later step, so the
 * tests step or wait before they look. Weak pointers show that a scene was let go, since they do
 * not keep it alive.
 */
#include "engine/scene/Director.h"

#include "engine/scene/Application.h"
#include "engine/scene/View.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using DirectorTest = EngineTest;

TEST_F(DirectorTest, APushedSceneSuspendsTheOneBelowUntilItIsPopped) {
    Scene* below = scene();
    int ticks = 0;
    below->schedule("tick", 0, [&](float) { ++ticks; });
    const Weak<Scene> above = Scene::create();

    Director::get().pushScene(above);
    step(10);
    EXPECT_EQ(scene(), above);
    // The scene below still ticks in the step that carries out the push, then rests for nine.
    // After the pop it misses one step and ticks in nine, which makes ten.
    EXPECT_EQ(ticks, 1);

    Director::get().popScene();
    step(10);
    EXPECT_EQ(scene(), below);
    EXPECT_EQ(ticks, 10);
    EXPECT_FALSE(above);

    // Popping the last scene ends the director at once, with no step needed.
    Director::get().popScene();
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(DirectorTest, AFadeKeepsTheOldSceneStillAndLetsNoInputThrough) {
    const Weak<Scene> old = scene();
    std::string story;
    old->addTouchListener({.began = [](const Touch&) { return true; },
                           .cancelled = [&](const Touch&) { story += "cancelled"; }});
    old->runAfter(0.2f, [&] { story += " late"; });
    Scene* next = Scene::create();
    const Ptr<Scene> keep = next;
    // The appended text is never empty, so this notes the touch and accepts it in one expression.
    next->addTouchListener({.began = [&](const Touch&) { return !(story += " began").empty(); },
                            .ended = [&](const Touch&) { story += " ended"; }});
    press({});

    Director::get().replaceScene(next, 1);
    wait(0.5);
    tap({});
    // This finger goes down during the fade and up after it. The new scene never saw it begin and
    // so must not hear it end.
    press({});
    EXPECT_TRUE(old);
    wait(0.5);
    release();
    EXPECT_FALSE(old);
    EXPECT_EQ(story, "cancelled");

    tap({});
    EXPECT_EQ(story, "cancelled began ended");
}

TEST_F(DirectorTest, OfSeveralChangesInOneStepTheLastHolds) {
    const Weak<Scene> passedOver = Scene::create();
    Scene* last = Scene::create();
    Director::get().pushScene(Scene::create());
    Director::get().replaceScene(passedOver, 1);
    Director::get().replaceScene(last);
    // A null scene is no change and leaves the request before it standing.
    Director::get().replaceScene(nullptr);
    step();
    EXPECT_EQ(scene(), last);
    EXPECT_EQ(Director::get().countScenes(), 1u);
    EXPECT_FALSE(passedOver);
    EXPECT_FALSE(Director::get().isInTransition());
}

TEST(View, CropsADesignSizeOfAnotherShape) {
    View view("test", {1080, 1920});
    view.setDesignResolution({640, 960});
    // The larger of 1080 / 640 = 1.6875 and 1920 / 960 = 2 is the scale. At 2 the width shows 540
    // of 640 points, which cuts 50 from each side.
    EXPECT_EQ(view.getVisibleRect(), Rect(50, 0, 540, 960));
    view.setDesignResolution({640, 1920 / 1.6875f});
    EXPECT_EQ(view.getVisibleRect().origin, Vec2());
}

TEST_F(DirectorTest, OnlyWebAddressesAndExistingPagesAreOpened) {
    std::vector<std::string> opened;
    Application::setPageOpener([&](const std::string& url) { return opened.push_back(url), true; });
    writeAsset("for parents.html", "");

    EXPECT_TRUE(Application::openPage("https://example.org/a"));
    EXPECT_TRUE(Application::openPage("for parents.html"));
    EXPECT_FALSE(Application::openPage("missing.html"));
    // The opener refers to a local list, so it is taken out before the assertion, which may leave
    // the test early.
    Application::setPageOpener({});

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].starts_with("file:///") && opened[1].ends_with("/for%20parents.html"));
    EXPECT_EQ(takeErrors().size(), 1u);
}
