/*
 * Tests what the mini-games share, mostly by way of the flying game: the choice by index, the
 * countdown, the clock, pausing, and the payment of gems at the end. takeOff() brings that game to
 * the start of play with 45 s on the clock. From there tick() moves the clock without moving the
 * world, and putOnHero() causes a collision in the next steps. Results are read from the labels,
 * the saved gems and the finish layer.
 */
#include "Classes/minigames/MiniGameLayer.h"

#include <algorithm>

#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "Classes/minigames/SuperMan.h"
#include "Classes/scenes/SplashScreen.h"
#include "engine/core/Notifications.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/ArmatureStore.h"
#include "tests/support/GameTest.h"

namespace {

constexpr char FLYING_SKELETON[] = "MiniGames/SuperMan/SuperMan.ExportJson";

class MiniGames : public GameTest {
protected:
    /// Up to the moment when its tips take a tap.
    void openFlyingGame(int index = MiniGameLayer::FLYING) {
        // The game is built from this skeleton and cannot be created while the store lacks it, as
        // the last test shows.
        ArmatureStore::add(FLYING_SKELETON);
        Director::get().replaceScene(MiniGameLayer::createScene(index));
        wait(0.6);
    }

    void takeOff() {
        openFlyingGame();
        tap(VisibleRect::center());
        wait(5.1);
    }

    /// Lets the clock tick that often in no time.
    static void tick(int times) {
        // Calling the clock's handler directly leaves physics and animations where they are, so
        // the hero does not fall meanwhile.
        for (int i = 0; i < times; ++i) find<SuperMan>()->timeUpdate(1);
    }

    // Answers the first body whose category is exactly this one, or null. Callers use the result
    // unchecked, so the game must be running.
    static PhysicsBody* bodyOf(SuperMan::Category category) {
        for (const auto& body : scene()->collectListeners<PhysicsBody>()) {
            if (body->getCategoryMask() == category) return body;
        }
        return nullptr;
    }

    // Puts a fixed box where the hero is, so that the next physics step reports a contact between
    // them. The name tells the bells apart.
    static void putOnHero(SuperMan::Category category, const std::string& name = "") {
        auto* thing = add(Node::create());
        thing->setName(name);
        thing->setPosition(bodyOf(SuperMan::HERO)->getNode()->getPosition());
        auto* body = PhysicsBody::attachBox(thing, Size{50, 50});
        body->setDynamic(false);
        body->setCategoryMask(category);
        body->setContactMask(SuperMan::HERO);
    }

    static std::string shown(const std::string& text) { return find<Text>(text)->getText(); }

    void openChooser(int gemsEarned) {
        Director::get().replaceScene(Scene::createWith(MiniGamesScene::createWithGem(gemsEarned)));
        step();
        // Waits for the splash to go, with a limit so that one that stays cannot hang the run.
        for (int i = 0; i < 10000 && find<SplashScreen>(); ++i) step();
    }
};

TEST(MiniGameClock, ShowsMinutesAndSeconds) {
    EXPECT_EQ(TimeFormat(0), "00:00");
    EXPECT_EQ(TimeFormat(75), "01:15");
}

TEST_F(MiniGames, IndicesAreClampedToTheChoosersGames) {
    openFlyingGame(-1);
    EXPECT_TRUE(find<SuperMan>());
    openChooser(0);
    // Asked for a game beyond the chooser's, the index stops at the last one it offers, just as -1
    // becomes the first above.
    MiniGameLayer::getGameLayer(MiniGameLayer::CARDS);
    EXPECT_EQ(MiniGameLayer::getCurrentGameIndex(), MiniGameLayer::MOLE);
}

TEST_F(MiniGames, TheCountdownGoesOnWithoutItsPicture) {
    openFlyingGame();
    // Taken away after the scene is built but before the tap that starts the countdown, so the gap
    // shows up midway.
    SpriteFrameCache::get().removeFrame("2.png");
    tap(VisibleRect::center());
    wait(5.1);
    EXPECT_FALSE(find<MiniTipsLayer>());
    EXPECT_FALSE(find<SuperMan>()->isGamePaused());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(MiniGames, APlaneAndTheGroundInOneStepPayOnce) {
    takeOff();
    tick(10);
    // The hero is set on the ground and hit by a plane before the next step, so two endings come
    // due together. The gems must be paid once.
    bodyOf(SuperMan::HERO)->getNode()->setPositionY(VisibleRect::bottom().y);
    putOnHero(SuperMan::PLANE);
    wait(3);
    EXPECT_EQ(saved::gems(), 3);

    // The base holds to this for any game that ends twice.
    find<SuperMan>()->gameOver();
    EXPECT_FALSE(find<SuperMan>()->resumeGame());
    EXPECT_EQ(saved::gems(), 3);
    EXPECT_TRUE(find<MiniFinishLayer>());
    EXPECT_EQ(std::ranges::count(sounds, "MiniGames/Sounds/gameover.mp3"), 1);
}

TEST_F(MiniGames, AnUndisturbedFlightEarnsThirteenGemsAndKeepsAHigherBestScore) {
    setEncIntDefault(saved::bestScoreKey(MiniGameLayer::FLYING), 203);
    takeOff();
    // After 44 ticks one second is left. The 45th brings the clock to zero and the 46th ends the
    // game, since reaching zero does not end it yet. The score of 202 stays below the stored 203,
    // which must survive.
    tick(44);
    EXPECT_FALSE(find<MiniFinishLayer>());
    tick(2);
    EXPECT_EQ(find<SuperMan>()->getLevelScore(), 202);
    EXPECT_EQ(saved::gems(), 13);
    EXPECT_EQ(shown("text_highscore"), "203");
}

TEST_F(MiniGames, BellsGiveTimeAndABirdTakesNoMoreThanIsLeft) {
    takeOff();
    // The clock starts at 45 and the bells add 2, 3 and 5 in turn, so each expected time builds on
    // the one before.
    const std::pair<const char*, const char*> bells[] = {
        {"bell_1.png", "00:47"}, {"bell_2.png", "00:50"}, {"bell_3.png", "00:55"}};
    for (const auto& [bell, clock] : bells) {
        putOnHero(SuperMan::BELL, bell);
        step(2);
        EXPECT_EQ(shown("text_timer"), clock);
    }
    // Leaves 2 of the 55 seconds. The bird must stop the clock at zero instead of taking it below,
    // and the game goes on until the next tick.
    tick(53);
    putOnHero(SuperMan::BIRD);
    step(2);
    EXPECT_EQ(shown("text_timer"), "00:00");
    EXPECT_FALSE(find<MiniFinishLayer>());
    tick(1);
    EXPECT_TRUE(find<MiniFinishLayer>());
}

TEST_F(MiniGames, ASplashHoldsTheClockAndTheBackgroundIsReported) {
    takeOff();
    // Keeps the hero from falling to the ground, which would end the flight during the waits.
    bodyOf(SuperMan::HERO)->setDynamic(false);
    Notifications::post("SPLASH_SHOW", true);
    // The text "false" is not the boolean and must not start the clock again; the later post with
    // a real false does.
    Notifications::post("SPLASH_SHOW", "false");
    wait(2);
    EXPECT_EQ(shown("text_timer"), "00:45");
    Notifications::post("SPLASH_SHOW", false);
    wait(1);
    EXPECT_EQ(shown("text_timer"), "00:44");

    Notifications::post("APPLICATION_ENTER_BACKGROUND");
    EXPECT_EQ(platform.events.back(), "frog jump/exit/MG(frog jump)_v1.0/0");
}

TEST_F(MiniGames, ASwipeThatBeganBeforeAPauseSortsNothingDuringIt) {
    Director::get().replaceScene(MiniGameLayer::createScene(MiniGameLayer::SORTING));
    wait(0.6);
    tap(VisibleRect::center());
    wait(5.1);
    // One of the two lower boxes is the right one.
    for (const Vec2 way : {Vec2(-60, -60), Vec2(60, -60)}) {
        // Undoes the pause from the round before. Each round presses while the game runs and
        // finishes the swipe after the pause, so whichever box is right, a swipe that counted
        // would show in the score.
        find<MiniGameLayer>()->resumeGame();
        press(VisibleRect::center());
        step();
        find<MiniGameLayer>()->pauseGame();
        moveTo(VisibleRect::center() + way);
        release();
        step();
    }
    EXPECT_EQ(find<MiniGameLayer>()->getLevelScore(), 0);
}

TEST_F(MiniGames, TheChooserStaysWhenAGameCannotBeCreated) {
    openChooser(0);
    EXPECT_TRUE(platform.bannerShown);
    // Without its skeleton the first game fails to be created, and the chooser must still be there
    // afterwards.
    ArmatureStore::remove(FLYING_SKELETON);
    tap(find("choose_1"));
    wait(1.5);
    EXPECT_TRUE(find<MiniGamesScene>());
    EXPECT_EQ(takeErrors().back(), "mini-game 0 can't be created");
}

}  // namespace
