/*
 * Ends the practice level by finishing it, by skipping it, or by both at nearly the same time, and
 * checks the reward, the saved coins and the sounds. Each test starts with a fresh level of three
 * tools that pay 10, 20 and 40 coins. The reward is read as earned over total, and confirming it
 * pays the coins and hands over to what follows. Later tests stack a second scene, to see that
 * nothing of the ended one is still active.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/framework/FinishLayer.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/ui/LoadingBar.h"
#include "tests/Classes/framework/LevelFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LevelEndingTest : public LevelFixture {
protected:
    void SetUp() override { start(); }

    // The longer time is set just before the third tool, so the first two are done and the last
    // step is still running on return.
    void beginLastStep(float seconds) {
        use(0);
        use(1);
        level->stepSeconds = seconds;
        use(2);
    }
    // Starts both kinds: a sound the engine itself loops, and one the helper starts again every
    // half second.
    static void startLoops() {
        playSound("Sounds/Level1/xray.mp3", true);
        AudioHelper::getInstance()->playLoopSound("Sounds/Level2/swab.mp3", 0.5f,
                                                  AudioHelper::ENDLESS);
    }
    // The engine's list covers the first kind of loop. The second shows up as new starts, so the
    // wait spans several of its intervals.
    void expectSilence() {
        EXPECT_THAT(Audio::get().getLoopingEffects(), IsEmpty());
        sounds.clear();
        wait(2);
        EXPECT_THAT(sounds, IsEmpty());
    }
};

TEST_F(LevelEndingTest, ANormalFinishCountsEveryToolAndPaysOnce) {
    // A balance to begin with shows that the reward is added to it: 100 + 70 = 170.
    saved::addCoins(100);
    useAll();
    EXPECT_EQ(countSounds("alldone"), 1);
    wait(1);
    tapButton("btn_ok");
    EXPECT_EQ(level->handOvers, 0) << "it is still counting";

    EXPECT_EQ(waitForReward(), "70/70");
    EXPECT_EQ(countSounds("coinend"), 3);
    EXPECT_FLOAT_EQ(shown<LoadingBar>()->getPercent(), 100);
    EXPECT_FALSE(shown("btn_close"));
    EXPECT_FALSE(shown("rewards_4"));

    // The place is remembered because the button may be gone by the second tap, which must not pay
    // again.
    const Vec2 button = shown("btn_ok")->getWorldBox().center();
    tap(button);
    tap(button);
    // Neither a late finish nor a late skip may open another reward once the level has been handed
    // over.
    level->setGameFinish(false, 0);
    level->setGameFinish(true, 0);
    EXPECT_EQ(waitForReward(), "no reward");
    EXPECT_EQ(level->handOvers, 1);
    EXPECT_TRUE(level->isGameFinish());
    EXPECT_EQ(saved::coins(), 100 + FULL_REWARD);
    EXPECT_EQ(textOf("text_coin"), "170");
}

TEST_F(LevelEndingTest, ASkipPaysWhatWasDoneAndCanBeTakenBack) {
    use(0);
    skipFromHud();
    EXPECT_THAT(platform.events, ElementsAre(HasSubstr("/skip/")));
    EXPECT_EQ(waitForReward(), "10/70");
    // Closing the reward of a skip pays nothing and lets the level go on, so the second tool can
    // still be used.
    tapButton("btn_close");
    EXPECT_EQ(saved::coins(), 0);

    use(1);
    skipFromHud();
    EXPECT_EQ(waitForReward(), "30/70");
    // Rows count from 1. With 10 + 20 earned, the third card stays dimmed and the bar stands at 30
    // / 70, about 42.86 percent.
    for (const auto& [row, earned] : {std::pair{1, true}, {2, true}, {3, false}}) {
        const Node* card = shown(format("rewards_%d", row))->getParent();
        EXPECT_EQ(card->getOpacity() == 255, earned) << "the card of tool " << row;
    }
    EXPECT_NEAR(shown<LoadingBar>()->getPercent(), 3000.f / 70, 0.01);
    tapButton("btn_ok");
    EXPECT_EQ(saved::coins(), 30);
    EXPECT_FALSE(level->isGameFinish());
    EXPECT_EQ(countSounds("alldone"), 0);
}

TEST_F(LevelEndingTest, TheRewardsChimeWaitsUntilThePraiseHasBeenHeardWhole) {
    // Counts steps of a sixtieth of a second until the chime. The limit of 300 makes a missing
    // chime read as 5 seconds instead of looping forever.
    const auto secondsUntilChime = [this] {
        sounds.clear();
        int steps = 0;
        for (; countSounds("complete") == 0 && steps < 300; ++steps) step();
        return steps / 60.0;
    };
    const float praise = FinishLayer::PRAISE_SECONDS;
    // The last delay is longer than the praise and the others are meant to be covered by it, so
    // the chime comes after whichever is longer.
    for (const float delay : {0.f, 0.5f, praise + 0.5f}) {
        SCOPED_TRACE(delay);
        start();
        level->setGameFinish(false, delay);
        EXPECT_NEAR(secondsUntilChime(), std::max(delay, praise), 0.05);
    }
    start();
    level->setGameFinish(true, 0.5f);
    EXPECT_NEAR(secondsUntilChime(), 0.5, 0.05) << "a skip is not praised";
}

TEST_F(LevelEndingTest, TheCountCopesWithNoToolsAndWithToolsThatPayNothing) {
    // No tools must give 0/0 without a division going wrong. With eight, the five without a price
    // add nothing to the 70.
    for (const auto& [tools, count] : {std::pair{0, "0/0"}, {8, "70/70"}}) {
        start();
        level->toolsNumber = tools;
        // More than there are tools in either case, so the count has to stop at the last tool.
        level->setToolsDoneCount(9);
        level->setGameFinish(false, 0);
        EXPECT_EQ(waitForReward(), count);
    }
}

TEST_F(LevelEndingTest, TheSkipButtonDoesNothingWhileTheFinishIsPending) {
    level->setGameFinish(false, 1);
    tapButton("btn_skip");
    EXPECT_FALSE(shown("btn_yes"));
}

TEST_F(LevelEndingTest, AButtonThatIsHeldWhenTheRewardOpensIsLetGo) {
    level->setGameFinish(false, 0.5f);
    // The finger goes down before the reward opens and up after it. The release must not count as
    // a click, or the map question would appear.
    press(shown("btn_map")->getWorldBox().center());
    wait(1);
    release();
    EXPECT_FALSE(shown("btn_yes"));
}

TEST_F(LevelEndingTest, WhenTheLastStepEndsUnderTheSkipQuestionEitherAnswerLeadsToTheFullReward) {
    for (const char* answer : {"btn_yes", "btn_no"}) {
        start();
        beginLastStep(2);
        tapButton("btn_skip");
        // Long enough for the step to end, yet the finish holds back while the question is open.
        wait(5);
        EXPECT_FALSE(shown<FinishLayer>());
        tapButton(answer);
        EXPECT_EQ(waitForReward(), "70/70");
        EXPECT_TRUE(level->isGameFinish());
        // Even the answer yes sends no skip event, as the level was already complete.
        EXPECT_THAT(platform.events, IsEmpty());
    }
}

TEST_F(LevelEndingTest, ALastStepThatEndsJustAfterASkipMakesItANormalFinish) {
    beginLastStep(1.2f);
    skipFromHud();
    // Makes sure the step is still running when the skip is confirmed. It ends before the reward
    // opens, so all 70 are counted.
    ASSERT_EQ(level->getToolsDoneCount(), 2);
    EXPECT_EQ(waitForReward(), "70/70");
    EXPECT_TRUE(level->isGameFinish());
}

TEST_F(LevelEndingTest, ASceneThatEndedUnderTheRewardOfASkipFinishesWhenThatIsClosed) {
    // Long enough to end after the reward has opened, which therefore still shows 30 of 70.
    beginLastStep(2.5f);
    skipFromHud();
    EXPECT_EQ(waitForReward(), "30/70");
    ASSERT_EQ(level->getToolsDoneCount(), 3);
    tapButton("btn_close");
    EXPECT_EQ(waitForReward(), "70/70");
    tapButton("btn_ok");
    // The closed reward paid nothing, so the balance is 70 and not 100.
    EXPECT_EQ(saved::coins(), FULL_REWARD);
}

TEST_F(LevelEndingTest, NothingThatWasPendingInTheLevelRunsAfterTheHandOver) {
    ASSERT_TRUE(ArmatureStore::add("Levels/Level2/syringe/syringe.ExportJson"));
    auto* patient = Armature::create("syringe");
    // Placed in the content layer, so it outlives the first scene and can carry callbacks from the
    // second.
    level->addToContentLayer(patient);
    skipFromHud();
    waitForReward();
    tapButton("btn_ok");

    // The second scene waits in every way there is, also on what belongs to the first.
    level = stackScene();
    // Leaves the tool's step unfinished at the hand-over; it must not be counted later.
    level->stepSeconds = 5;
    use(0);
    // Held weakly, so that the test does not keep the tool alive and can see it destroyed.
    const Weak<TreatmentTool> tool = level->tools[0].get();
    skipFromHud();
    waitForReward();
    std::vector<std::string> calls;
    const auto note = [&calls](const char* what) {
        // Takes any arguments, so one helper fits every kind of callback. The false it returns
        // means a touch is not claimed.
        return [&calls, what](auto&&...) {
            calls.emplace_back(what);
            return false;
        };
    };
    level->scheduleOnce("step", 0.5f, note("timer"));
    level->addAccelerationListener(note("tilt"));
    patient->runAfter(0.5f, note("action"));
    patient->addTouchListener({.began = note("touch")});
    patient->getAnimation().play("action", Loop::Once);
    patient->getAnimation().setCompleteHandler(note("movement"));
    patient->getAnimation().setFrameHandler(note("frame"));
    tapButton("btn_ok");

    // Added after the hand-over and so expected to run, which shows that the level itself still
    // works.
    level->runAfter(1, note("celebration"));
    tap(Vec2(320, 480));
    Input::accelerate({});
    // Longer than every delay above, the five-second step included.
    wait(10);
    EXPECT_THAT(calls, ElementsAre("celebration"));
    EXPECT_FALSE(tool);
    EXPECT_EQ(level->getToolsDoneCount(), 0);
    EXPECT_FALSE(patient->getAnimation().isPlaying()) << "it has played to its end";
}

TEST_F(LevelEndingTest, AFinishedScenesButtonsStayDeadAlsoAfterTheMiniGames) {
    skipFromHud();
    waitForReward();
    tapButton("btn_ok");
    // Covering and uncovering the scene makes it leave and enter again, which must not bring its
    // buttons back to life.
    Director::get().pushScene(Scene::create());
    step();
    Director::get().popScene();
    step();
    tapButton("btn_map");
    EXPECT_FALSE(shown("btn_yes"));

    const PracticeScene* next = stackScene();
    // The old HUD is hidden, so the tap below reaches the buttons of the new scene.
    EXPECT_FALSE(level->getUIRoot()->isVisible());
    tapButton("gem_add");
    EXPECT_THAT(next->waysOut, ElementsAre("mini-games"));
}

TEST_F(LevelEndingTest, NoLoopingSoundOutlivesItsScene) {
    startLoops();
    skipFromHud();
    waitForReward();
    // The loop goes on under the open reward and ends with the hand-over. The helper's repeated
    // sound is not in this list.
    ASSERT_THAT(Audio::get().getLoopingEffects(), testing::SizeIs(1));
    tapButton("btn_ok");
    expectSilence();

    start();
    startLoops();
    // The other way for a scene to end: it is replaced from outside, with no reward or hand-over.
    Director::get().replaceScene(Scene::create(), 1);
    step();
    expectSilence();
}
