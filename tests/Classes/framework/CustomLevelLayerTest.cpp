/*
 * Runs a small practice scene through the behaviour that levels share: loading, the price table,
 * the order of tools, hints, fades and the dialogs. Most tests call start(), act as a player would
 * with taps and waits, and then look at the nodes on screen. The price table is static and
 * outlives a level, so tests that bring their own table clear it before and after.
 */
#include <gmock/gmock.h>

#include <map>

#include "Classes/SavedData.h"
#include "Classes/framework/AchievementLayer.h"
#include "Classes/levels/level1/Level1.h"
#include "Classes/levels/level6/Level6.h"
#include "Classes/scenes/ShopScene.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/ui/ImageView.h"
#include "tests/Classes/framework/LevelFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using CustomLevelLayerTest = LevelFixture;

TEST_F(CustomLevelLayerTest, BuildsItselfOnceWhenItsLoadsAreInAndSwallowsTouchesUntilThen) {
    int touchesBelow = 0;
    // Lies beneath the level, as it is added first. It would claim any touch that gets through, so
    // a count of 0 shows that the loading level swallowed it.
    add(Node::create())->addTouchListener({.began = [&](const Touch&) { return ++touchesBelow; }});
    level = add(CustomLevelLayer::createAsync<PracticeScene>(3));
    // With a callback of its own, this load is not counted by the level. It stays pending until
    // loadAmartureFileEnd reports it, and the level is built after that.
    level->addArmatureFileInfoAsync("Levels/Level2/syringe/syringe.ExportJson", level,
                                    [](float) {});
    wait(1);
    tap(Vec2(320, 480));
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_FALSE(level->getUIRoot()) << "the skeleton's own callback has not counted it";

    level->loadAmartureFileEnd(1);
    wait(1);
    EXPECT_EQ(level->tools.size(), 3u);
    EXPECT_EQ(level->getModel(), 3);
}

TEST_F(CustomLevelLayerTest, ALevelThatIsDroppedWhileItLoadsHearsNoMore) {
    // The level gets no parent, so nothing but the release pool keeps it alive, and draining the
    // pool destroys it.
    level = CustomLevelLayer::createAsync<PracticeScene>(1);
    level->addArmatureFileInfoAsync("Levels/Level2/syringe/syringe.ExportJson");
    Ref::drainReleasePool();
    EXPECT_FALSE(level);
    // Gives the load time to come in after the level is gone; its callback must not reach the
    // destroyed object.
    wait(1);
}

TEST_F(CustomLevelLayerTest, TheTableHasARowForEverySceneAndFiveToolsCostGems) {
    start();
    // Takes out the practice scene's row, which leaves the rows of the real scenes to be counted.
    CustomLevelLayer::LEVEL_INFO.erase("level1_9");
    std::map<std::string, int> priced;
    for (const auto& [key, row] : CustomLevelLayer::LEVEL_INFO) {
        const ValueVector& values = row.asVector();
        // Coins fill the first half of a row and gems the second. In a row of eight values, the
        // gems for tool 2 are at 4 + 2 = 6.
        for (size_t tool = 0; tool < values.size() / 2; ++tool) {
            const int price = values[values.size() / 2 + tool].asInt();
            if (price > 0) priced[format("%s tool %zu", key.c_str(), tool)] = price;
        }
    }
    EXPECT_EQ(CustomLevelLayer::LEVEL_INFO.size(), 20u);
    EXPECT_EQ(priced, (std::map<std::string, int>{{"level2_4 tool 2", 5},
                                                  {"level3_1 tool 1", 5},
                                                  {"level4_2 tool 1", 5},
                                                  {"level5_2 tool 3", 5},
                                                  {"level5_4 tool 2", 5}}));
}

TEST_F(CustomLevelLayerTest, WhatTheTableLacksReadsAsZero) {
    // The three coin prices are followed by 5, 6 and 7, so a coin lookup for tool 3 that ran on
    // into the gems would find 5.
    start(ToolKind::Tray, {5, 6, 7});
    const int scene = PracticeScene::SCENE_INDEX;
    EXPECT_EQ(CustomLevelLayer::getCoinOfToolNum(scene, 2).asInt(), 40);
    EXPECT_EQ(CustomLevelLayer::getGemOfToolNum(scene, 2).asInt(), 7);
    EXPECT_EQ(CustomLevelLayer::getCoinOfToolNum(scene, 3).asInt(), 0) << "not the first price";
    EXPECT_EQ(CustomLevelLayer::getGemOfToolNum(scene, 3).asInt(), 0);
    // The next scene has no row at all, which also gives 0.
    EXPECT_EQ(CustomLevelLayer::getGemOfToolNum(scene + 1, 0).asInt(), 0);
}

/// Reads a table of its own, so each test starts without one.
class LevelTableTest : public GameTest {
protected:
    // Scenes made by earlier tests may have filled the static table, so it is emptied before the
    // test writes its own file.
    LevelTableTest() {
        PracticeScene::forgetLevel();
        CustomLevelLayer::LEVEL_INFO.clear();
    }
    ~LevelTableTest() override { CustomLevelLayer::LEVEL_INFO.clear(); }
};

TEST_F(LevelTableTest, ShortRowsAreFilledOutAndTheTableIsReadOnce) {
    // The second row has just two of its eight values, and the third repeats a key, to show which
    // of the two counts.
    writeAsset("Levels/Level_info.csv",
               "scene,coins_1,coins_2,coins_3,coins_4,gems_1,gems_2,gems_3,gems_4\r\n"
               "level1_3,10,20,30,40,0,5,0,8\r\n"
               "level1_4,30,30\r\n"
               "level1_3,99,99,99,99,99,99,99,99\r\n");
    const Ptr<PracticeScene> first = makeRef<PracticeScene>();
    // Replaced after a scene has been made; the next scene must go on with the table already read.
    writeAsset("Levels/Level_info.csv", "scene,coins_1,gems_1\r\nlevel1_5,1,1\r\n");
    const Ptr<PracticeScene> later = makeRef<PracticeScene>();

    EXPECT_EQ(CustomLevelLayer::LEVEL_INFO.size(), 2u) << "no header, and one row a key";
    // Scenes count from 0 here and from 1 in the file: scene 2 is level1_3, whose tool 3 has the
    // fourth prices, 40 and 8.
    const struct {
        int scene, tool, coins, gems;
    } cases[] = {
        {2, 0, 10, 0}, {2, 1, 20, 5}, {2, 3, 40, 8},  // The first of the two rows.
        {3, 1, 30, 0},                                // A price is not read from the coins.
        {4, 0, 0, 0},                                 // That row came too late.
    };
    for (const auto& [scene, tool, coins, gems] : cases) {
        SCOPED_TRACE(format("scene %d, tool %d", scene, tool));
        EXPECT_EQ(CustomLevelLayer::getCoinOfToolNum(scene, tool).asInt(), coins);
        EXPECT_EQ(CustomLevelLayer::getGemOfToolNum(scene, tool).asInt(), gems);
    }
}

TEST_F(CustomLevelLayerTest, ToolsOfEitherKindLightUpInTheirOrderAndPointAtTheirTarget) {
    for (const ToolKind kind : {ToolKind::Tray, ToolKind::SelfContained}) {
        start(kind);
        EXPECT_TRUE(isLit(0));
        use(1);
        EXPECT_EQ(level->getToolsDoneCount(), 0) << "it is not its turn";

        // Held but not moved, as the arrow towards the target belongs to a tool in the hand.
        press(level->tools[0]->getWorldBox().center());
        wait(0.4);
        ASSERT_EQ(level->getIndicatorLayer()->getChildCount(), 1u);
        const Rect arrow = level->getIndicatorLayer()->getChildren()[0]->getWorldBox();
        // The arrow stands left of the target with its tip at most 10.5 away, so it points right.
        EXPECT_TRUE(isNear(arrow.at(anchor::RIGHT), PracticeScene::TARGET.at(anchor::LEFT), 10.5f));
        release();
        // Letting go takes the arrow away again, after a short fade or flight home.
        wait(0.7);
        EXPECT_EQ(level->getIndicatorLayer()->getChildCount(), 0u);

        use(0);
        EXPECT_EQ(level->getToolsDoneCount(), 1);
        EXPECT_FALSE(level->tools[0]->isEnabled());
        EXPECT_TRUE(isLit(1));
        // Sprite frames are compared because the two pictures are separate nodes.
        EXPECT_EQ(level->tools[1]->getDefaultImg()->getSpriteFrame(),
                  level->tools[1]->getUseImg()->getSpriteFrame());
        EXPECT_FALSE(isLit(2));
    }
}

TEST_F(CustomLevelLayerTest, AToolPulsesAgainWhenItIsHomeWithWorkLeft) {
    for (const ToolKind kind : {ToolKind::Tray, ToolKind::SelfContained}) {
        start(kind);
        const TreatmentTool* tool = level->tools[0];
        const Vec2 home = tool->getWorldBox().center();
        tap(home);
        wait(0.7);
        EXPECT_TRUE(isLit(0)) << "after a tap";

        press(home);
        slideTo({100, 700});
        wait(1);
        EXPECT_FALSE(isLit(0)) << "in the hand";
        release();
        wait(0.7);
        EXPECT_TRUE(isLit(0)) << "after a miss";
        for (int left = 40; left > 0; --left, step()) {
            // Allows 0.999 to 1.201, a pulse between 1 and 1.2. One that began from a scale left
            // over from the last pulse would leave this range.
            ASSERT_NEAR(tool->getScale(), 1.1, 0.101) << "it pulses from its own size";
        }

        // Makes the step outlast use(), so the check falls while it is still playing.
        level->stepSeconds = 2;
        use(0);
        EXPECT_FALSE(isLit(0)) << "while its step plays";
    }
}

TEST_F(CustomLevelLayerTest, AToolThatIsDoneStopsPulsingAndGetsOneCheckMark) {
    start(ToolKind::SelfContained);
    SpaTool* tool = level->getSpaTools()[0];
    // Stops in the middle of a pulse, so that the exact scale of 1 below shows it was put back.
    wait(0.2);
    // A tool with a target left cannot be marked as done, so the target goes first.
    tool->removeBoneRect("target");
    const size_t children = tool->getChildCount();
    // The second call succeeds as well but must not add another mark, hence exactly one more
    // child.
    for (int twice = 0; twice < 2; ++twice) EXPECT_TRUE(level->setToolDone(tool, "lit", true));
    wait(0.2);
    EXPECT_EQ(tool->getScale(), 1);
    ASSERT_EQ(tool->getChildCount(), children + 1);
    EXPECT_EQ(shown("CustomLevelLayer_ToolDone")->getWorldBox().at(anchor::BOTTOM_RIGHT),
              tool->getWorldBox().at(anchor::BOTTOM_RIGHT));
}

TEST_F(CustomLevelLayerTest, AToolWithATargetLeftIsNotDoneButCanBePassedOver) {
    start();
    EXPECT_FALSE(level->setToolDoneWithoutImage(level->getCurrentTool(), true));
    EXPECT_TRUE(isLit(0));

    // Passing over disables the tool and lights the next, but does not count it as done.
    level->skipCurrentTool();
    EXPECT_FALSE(level->tools[0]->isEnabled());
    EXPECT_TRUE(isLit(1));
    EXPECT_EQ(level->getToolsDoneCount(), 0);
}

TEST_F(CustomLevelLayerTest, ArrowsPointInwardAndGoByName) {
    start();
    // The area ends at x = 430 and its middle is at y = 450. The arrow therefore starts at 440, a
    // gap of 10, and is flipped to point left.
    level->showIndicator(Rect({330, 400}, {100, 100}), "right");
    level->showIndicator("tool1");
    // An unknown name adds no arrow, so two remain.
    level->showIndicator("no such tool");
    const Node* hints = level->getIndicatorLayer();
    ASSERT_EQ(hints->getChildCount(), 2u);

    const auto* arrow = static_cast<Sprite*>(hints->getChildByName("right"));
    EXPECT_TRUE(arrow->isFlippedX());
    EXPECT_TRUE(isNear(arrow->getWorldBox().at(anchor::LEFT), {440, 450}));
    // Removes the arrow of that name alone; the one for tool1 moves up to index 0.
    level->dismissIndicator("right");
    EXPECT_TRUE(isNear(hints->getChildren().at(0)->getPosition(),
                       level->tools[1]->getWorldBox().at(anchor::TOP)));
    EXPECT_EQ(hints->getChildCount(), 1u);
}

TEST_F(CustomLevelLayerTest, FadesStopAtTheirLimitAndEndWithTheirNode) {
    Node* stain = add(Node::create());
    EXPECT_EQ(showNode(stain, 30), 255);
    // 255 less 2.5 is 252.5, which is cut to 252.
    EXPECT_EQ(fadeNode(stain, 2.5f), 252);
    EXPECT_EQ(fadeNode(stain, 300), 0);
    // Without a bone the result is -1, which no real opacity can be.
    EXPECT_EQ(fadeBone(nullptr, 1), -1);

    int done = 0;
    stain->setOpacity(100);
    fadeNodeTo(stain, 50, 20, [&] { ++done; });
    wait(1);
    EXPECT_EQ(stain->getOpacity(), 50);
    fadeNodeTo(stain, 0, 20, [&] { ++done; });
    // The node goes before its fade is over, so the second callback never runs and the count stays
    // at 1.
    stain->removeFromParent();
    wait(1);
    EXPECT_EQ(done, 1);
}

TEST_F(CustomLevelLayerTest, ABoneFadesAndComesBackStrokeByStroke) {
    // The skeleton's data has to be in the store before an armature can be created from it.
    ASSERT_TRUE(ArmatureStore::add("Levels/Level2/syringe/syringe.ExportJson"));
    const auto& bones = add(Armature::create("syringe"))->getBones();
    // Takes the first bone that has a picture, since the opacity is read from the display.
    Bone* bone = *std::ranges::find_if(bones, [](Bone* each) { return each->getDisplay(); });
    bone->setOpacity(255);
    // Each stroke takes 100 off: 155, 55, then 0 as the limit. The callback then brings it back by
    // 100 up to 120, so the last stroke adds 20.
    fadeBoneAuto(bone, 100, [bone] { showBoneTo(bone, 120, 100); });
    // Half a stroke's time, so that each sample falls between two strokes and not on one.
    wait(0.05);
    for (const int opacity : {155, 55, 0, 100, 120, 120}) {
        wait(0.1);
        EXPECT_EQ(bone->getDisplay()->getOpacity(), opacity);
    }
}

TEST_F(CustomLevelLayerTest, AGemFliesToTheHudWhichThenShowsTheBalance) {
    start();
    const size_t children = level->getChildCount();
    // The gem is saved before it flies, yet the HUD must show the old balance until it lands.
    saved::addGems(1);
    level->playGotGemAniamtion();
    wait(0.3);
    EXPECT_EQ(textOf("text_gem"), "0");
    wait(0.2);
    EXPECT_EQ(textOf("text_gem"), "1");
    // The flying gem has been removed again.
    EXPECT_EQ(level->getChildCount(), children);
}

TEST_F(CustomLevelLayerTest, ALevelBeyondEitherEndIsTheLastOrTheFirst) {
    // The level is held within 0 to 5, while the second argument passes through as the model.
    EXPECT_TRUE(dynamic_cast<Level6*>(CustomLevelLayer::getLevelLayer(9, 2)));
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 5);
    EXPECT_TRUE(dynamic_cast<Level1*>(CustomLevelLayer::getLevelLayer(-3, 4)));
    EXPECT_EQ(CustomLevelLayer::getCurrentLevelIndex(), 0);
    EXPECT_EQ(CustomLevelLayer::getCurrentModelIndex(), 4);
}

TEST_F(CustomLevelLayerTest, TheMapButtonAsksFirst) {
    start();
    tapButton("btn_map");
    EXPECT_THAT(textOf("text"), HasSubstr("return to the map"));
    EXPECT_TRUE(shown("pic_map"));
    EXPECT_FALSE(shown("text_1"));
    tapButton("btn_no");
    EXPECT_THAT(level->waysOut, IsEmpty());

    tapButton("btn_map");
    tapButton("btn_yes");
    EXPECT_THAT(level->waysOut, ElementsAre("map"));
    // One exit event in all: asking and answering no sends none.
    EXPECT_THAT(platform.events, ElementsAre(HasSubstr("/exit/")));
}

TEST_F(CustomLevelLayerTest, TheSkipQuestionShowsThisLevelsPatient) {
    for (int patient = 1; patient <= 4; ++patient) {
        // Chosen before the level is started, as the picture follows the patient the level was
        // started with.
        PracticeScene::choosePatient(patient);
        start();
        tapButton("btn_skip");
        ASSERT_TRUE(shown<ImageView>("pic_skip"));
        EXPECT_EQ(shown<ImageView>("pic_skip")->getPictureName(),
                  format("pic_skip_%d.png", patient));
        tapButton("btn_no");
    }
}

TEST_F(CustomLevelLayerTest, TheListShowsWhatIsDoneAndClosesOnlyOnceItHasLanded) {
    start();
    use(0);
    tapButton("icon_achievement");
    EXPECT_EQ(shown<ImageView>("tool_3")->getPictureName(), "level1_9/tools_3.png");
    // The practice scene has three tools, so there is no fourth card.
    EXPECT_FALSE(shown("tool_4"));
    EXPECT_TRUE(shown("icon_done_1"));
    EXPECT_FALSE(shown("icon_done_2"));

    wait(1.8);
    // Comes while the list is still arriving and is ignored; the same tap a moment later closes
    // it.
    tapButton("btn_close");
    EXPECT_TRUE(shown<AchievementLayer>());
    wait(0.3);
    tapButton("btn_close");
    EXPECT_FALSE(shown<AchievementLayer>());
}

TEST_F(CustomLevelLayerTest, TheShopOfANestedSceneOffersTheMiniGamesWhereThatCanBeSeen) {
    start();
    auto* nested = createRef<PracticeScene>();
    level->addNewScene(nested);
    tapButton("coin_add");
    wait(2.5);
    // Closes the shop and asks first, so the answer below is what leaves for the mini-games.
    tapButton("btn_20");
    EXPECT_FALSE(shown<ShopScene>());
    tapButton("btn_yes");
    // The nested scene lies on top, so it has to be the one that records the way out.
    EXPECT_THAT(nested->waysOut, ElementsAre("mini-games"));
}

TEST_F(CustomLevelLayerTest, BackFromTheMiniGamesItShowsTheNewBalanceAndGoesOn) {
    start();
    level->stepSeconds = 2;
    use(0);
    // Covers the level while the first tool's step is still playing; the next tool must light up
    // after the return.
    Director::get().pushScene(Scene::create());
    wait(3);
    saved::addGems(12);
    Director::get().popScene();
    wait(2);
    // The gems were added while another scene was showing, and the HUD catches up on return
    // without a notification.
    EXPECT_EQ(textOf("text_gem"), "12");
    EXPECT_TRUE(isLit(1));

    saved::addCoins(5);
    // Saving alone is not relied on here: the notification, under exactly this name, makes the
    // visible HUD read the balance again.
    Notifications::post("REFREASH_UI");
    EXPECT_EQ(textOf("text_coin"), "5");
}
