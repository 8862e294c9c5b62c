/*
 * Plays the story shown before a level and follows its hand-over to the level, or to the map when
 * the level fails. The hand-over comes from a timer or from the continue button, so several tests
 * count the seconds around the four-second mark. Two tests point the asset root at an empty folder
 * for a moment, and the moment decides which files are missed.
 */
#include "Classes/scenes/StoryScene.h"

#include <gmock/gmock.h>

#include <set>

#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/scenes/MapScene.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tests/support/GameTest.h"

namespace {

class Story : public GameTest {
protected:
    static constexpr int NOSE_SURGERY = 1;

    static void tell(int levelIndex) {
        Director::get().runScene(StoryScene::createScene(levelIndex));
        step();
    }

    static bool shows(const std::string& path) {
        // A picture is recognised by the name of its sprite frame, which for these is the path of
        // the file.
        return scene()->find([&path](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && sprite->getSpriteFrame()->getName() == path;
        });
    }
};

TEST_F(Story, EachLevelHasItsPictureAndItsVoice) {
    for (int level = 1; level <= CustomLevelLayer::LEVEL_COUNT; ++level) {
        // Scenes count levels from 0 and files from 1: index 0 shows story_1.png.
        tell(level - 1);
        EXPECT_TRUE(shows(format("Levels/story/story_%d.png", level)));
        EXPECT_EQ(sounds.back(), format("Sounds/Level%d/3821V%d.mp3", level, level));
    }
}

TEST_F(Story, ShowsTheChildWhoIsThenTreatedAndAllFourGetTheirTurn) {
    std::set<int> patients;
    // Were the four equally likely, forty tries would miss one of them about 4 times in 100,000.
    for (int i = 0; i < 40 && patients.size() < 4; ++i) {
        tell(NOSE_SURGERY);
        wait(0.4);
        const int patient = CustomLevelLayer::getCurrentModelIndex();
        EXPECT_TRUE(shows(format("Levels/story/patient_2_%d.png", patient)));
        patients.insert(patient);
    }
    EXPECT_THAT(patients, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(Story, HandsOverAfterFourSecondsWhenTheButtonIsPressedTooEarly) {
    tell(NOSE_SURGERY);
    wait(1);
    tap(find("btn_continue"));
    // 1 + 2.8 seconds is just short of four, and the next wait goes just past it: the early press
    // has not hurried the story.
    wait(2.8);
    EXPECT_NE(find<StoryScene>(), nullptr);
    wait(0.3);
    EXPECT_NE(find<CustomLevelLayer>(), nullptr);
}

TEST_F(Story, HandsOverOnceHoweverCloseThePressComesToTheTimer) {
    // With sixty steps a second the timer is due at about 240, so the last five presses fall right
    // around it.
    for (int steps : {150, 236, 237, 238, 239, 240}) {
        SCOPED_TRACE(steps);
        tell(NOSE_SURGERY);
        // Looked up beforehand, because the button may have gone by the time of the press.
        const Vec2 button = find("btn_continue")->getWorldBox().center();
        step(steps);
        tap(button);
        step();
        // Does not keep the level alive: if a second hand-over replaced it, the pointer would be
        // empty after the wait.
        const Weak<CustomLevelLayer> level = find<CustomLevelLayer>();
        wait(3);
        ASSERT_TRUE(level);
        EXPECT_TRUE(level->isRunning());
    }
}

TEST_F(Story, ReturnsToTheMapWhenTheLevelCannotBeMade) {
    // The story reads the level's loading picture as it begins.
    const std::string assets = Files::getAssetRoot();
    Files::setAssetRoot(tempFolder());
    tell(NOSE_SURGERY);
    wait(0.4);
    // Restored before the hand-over, as the map needs its own files.
    Files::setAssetRoot(assets);
    EXPECT_FALSE(takeErrors().empty());

    wait(3.7);
    EXPECT_NE(find<MapScene>(), nullptr);
}

TEST_F(Story, GoesBackToTheMapWhenTheLevelsFilesCannotBeRead) {
    tell(NOSE_SURGERY);
    const std::string assets = Files::getAssetRoot();
    // The story has begun with its files intact, unlike in the test above.
    Files::setAssetRoot(tempFolder());  // The level's sheets and skeletons are gone.
    wait(0.4);
    Files::setAssetRoot(assets);
    // Drops the complaints about single files, so that the check below sees what is logged at the
    // hand-over.
    takeErrors();

    wait(3.7);
    EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr("goes back to the map")));
    wait(1.1);
    EXPECT_NE(find<MapScene>(), nullptr);
    EXPECT_EQ(find<CustomLevelLayer>(), nullptr);
}

}  // namespace
