/*
 * Starts levels whose assets have been changed so that a skeleton part, a table row or a picture
 * is missing, and plays them on to the map. `changeAsset` has to come before the level is made, so
 * that the level loads the changed file. The helpers then wait for each scene, tap through its
 * skip buttons and, where a tool matters, carry it to its target by hand. At the end the expected
 * errors are taken away.
 */
#include <sstream>

#include "Classes/levels/level2/Level2.h"
#include "Classes/levels/level2/Level2_4.h"
#include "Classes/levels/level3/Level3.h"
#include "Classes/levels/level3/Level3_2.h"
#include "Classes/levels/level4/Level4.h"
#include "Classes/levels/level4/Level4_3.h"
#include "Classes/levels/level4/Level4_4.h"
#include "Classes/levels/level5/Level5.h"
#include "Classes/levels/level5/Level5_4.h"
#include "Classes/levels/steps/Handling.h"
#include "Classes/scenes/MapScene.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameTest.h"

namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the loop would never end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// A level whose assets lack something, started as the story starts it and played through its skip
/// buttons to the map.
class MissingPartsTest : public GameTest {
protected:
    template <class Scene>
    Scene* waitForScene() {
        for (int seconds = 0; seconds < 10; ++seconds) {
            // A scene can exist before its UI is loaded, so the root is asked for too. After ten
            // seconds a failure is recorded and null returned, which callers must check before
            // using the scene.
            if (auto* scene = find<Scene>(); scene && scene->getUIRoot()) return scene;
            wait(1);
        }
        ADD_FAILURE() << "the scene never came";
        return nullptr;
    }

    void tapWhenUsable(const std::string& name) {
        for (int tenths = 0; tenths < 50; ++tenths) {
            Widget* topmost = nullptr;
            scene()->find([&](Node& node) {
                auto* widget = dynamic_cast<Widget*>(&node);
                // The search never stops early, so the last match stays: of several buttons with
                // that name, the one visited last.
                if (widget && widget->isShown() && widget->getName() == name) topmost = widget;
                return false;
            });
            if (topmost && topmost->isUsable()) return tap(topmost);
            wait(0.1);
        }
        ADD_FAILURE() << "no button " << name;
    }

    void skipScene() {
        // Skips, confirms, and closes the popup that follows; each button is waited for, as it may
        // appear or become usable late.
        for (const char* button : {"btn_skip", "btn_yes", "btn_ok"}) tapWhenUsable(button);
    }

    /// Carries the tool by its working end onto its target, and lets go.
    void use(const CustomLevelLayer& level, const std::string& name) {
        WzTool* tool = level.getToolByName(name);
        ASSERT_TRUE(tool);
        const Vec2 finger = steps::worldCenterOf(tool) + Vec2(0, 60);
        press(steps::worldCenterOf(tool));
        slideTo(finger);
        // While the tool is held, its working end keeps its distance from the finger, so the
        // finger stops that far from the target. With the finger at (100, 200), the working end at
        // (100, 260) and the target at (300, 500), it goes to (300, 440). The distance is measured
        // after the first slide, when the tool is in the hand.
        slideTo(tool->getBoneRect(tool->getBoneName()).center() +
                (finger - tool->getResponsePos()));
        release();
    }

    /// The skeleton of that file then lacks the armature or bone of that name.
    void renameInSkeleton(const std::string& file, const std::string& name) {
        changeAsset(file, [name](std::string text) {
            // The closing quote is part of the search, so a longer name that begins the same way
            // is left alone.
            return replaceAll(std::move(text), R"("name":")" + name + '"', R"("name":"elsewhere")");
        });
    }

    void expectMapAfterTheLastSkip() {
        skipScene();
        wait(3);
        EXPECT_TRUE(waitForScene<MapScene>());
        takeErrors();  // The skeletons' and tables' own complaints about what is missing.
    }
};

/// The first scene stops building without its patient, but its HUD still answers.
TEST_F(MissingPartsTest, TheNoseSurgeryIsSkippedToTheMapWithoutItsPatient) {
    renameInSkeleton("Levels/Level2/level2_Body_1/level2_Body_1.ExportJson", "level2_Body_1");
    // The level index counts from zero, so 1 gives `Level2`.
    add(CustomLevelLayer::getLevelLayer(1, 1));
    ASSERT_TRUE(waitForScene<Level2>());
    // Three skips lead to the fourth scene; the skip in `expectMapAfterTheLastSkip` leaves that
    // one.
    for (int scene = 1; scene <= 3; ++scene) skipScene();
    EXPECT_TRUE(waitForScene<Level2_4>());
    expectMapAfterTheLastSkip();
}

TEST_F(MissingPartsTest, TheInjectionGoesOnWithoutThePatchOnTheArm) {
    renameInSkeleton("Levels/Level3/level3_Body_1/level3_Body_1.ExportJson", "alcohol");
    add(CustomLevelLayer::getLevelLayer(2, 1));
    Level3* root = waitForScene<Level3>();
    ASSERT_TRUE(root && root->getBody());
    // The body itself is there and lacks just this display.
    EXPECT_FALSE(root->getBody()->getDisplay(Level3::PATCH));

    skipScene();
    EXPECT_TRUE(waitForScene<Level3_2>());
    expectMapAfterTheLastSkip();
}

TEST_F(MissingPartsTest, TheArmSurgeryGoesOnWithoutItsClothAndLamp) {
    changeAsset("Levels/Level4/level3_1_tools.csv", [](std::string text) {
        std::istringstream rows(text);
        std::string kept;
        for (std::string row; std::getline(rows, row);) {
            // The comma belongs to the prefix, so just the rows whose first field is exactly that
            // word are dropped.
            if (!row.starts_with("cloth,") && !row.starts_with("light,")) kept += row + '\n';
        }
        return kept;
    });
    add(CustomLevelLayer::getLevelLayer(3, 1));
    Level4* root = waitForScene<Level4>();
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->getCloth());

    for (int scene = 1; scene <= 3; ++scene) skipScene();
    EXPECT_TRUE(waitForScene<Level4_4>());
    expectMapAfterTheLastSkip();
}

TEST_F(MissingPartsTest, TheBoneIsSetWithoutThePliers) {
    renameInSkeleton("Levels/Level4/pliers/pliers.ExportJson", "pliers");
    add(CustomLevelLayer::getLevelLayer(3, 1));
    ASSERT_TRUE(waitForScene<Level4>());
    for (int scene = 1; scene <= 2; ++scene) skipScene();
    const Level4_3* level = waitForScene<Level4_3>();
    ASSERT_TRUE(level);

    use(*level, "pliers");
    EXPECT_EQ(level->getToolByName("pliers")->getBoneRectCount(), 0);
    // The step counts as done although the pliers have no skeleton, and the turn passes to the
    // next tool.
    EXPECT_EQ(level->getToolsDoneCount(), 1);
    EXPECT_EQ(level->getCurrentTool(), level->getToolByName("device"));
    skipScene();
    EXPECT_TRUE(waitForScene<Level4_4>());
    expectMapAfterTheLastSkip();
}

/// The incision lies on the close-up, and goes with it: the tools that aim at it still work.
TEST_F(MissingPartsTest, TheChestIsSewnAndPastedWithoutItsCloseUp) {
    // The file stays but no longer holds a picture, so it is the decoding that fails.
    changeAsset("Levels/Level5/level5_4_body1.png", [](std::string) { return "no picture"; });
    add(CustomLevelLayer::getLevelLayer(4, 1));
    ASSERT_TRUE(waitForScene<Level5>());
    for (int scene = 1; scene <= 3; ++scene) skipScene();
    const Level5_4* level = waitForScene<Level5_4>();
    ASSERT_TRUE(level);

    // Four stitches make up one tool's work, so the count of finished tools is 1 after the loop,
    // not 4.
    for (int stitch = 1; stitch <= 4; ++stitch) {
        use(*level, "stitches");
        wait(0.6);
    }
    EXPECT_EQ(level->getToolsDoneCount(), 1);
    use(*level, "paste");
    wait(0.6);
    EXPECT_EQ(level->getToolsDoneCount(), 2);
    expectMapAfterTheLastSkip();
}

}  // namespace
