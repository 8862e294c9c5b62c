/*
 * Plays the frog and squirrel games by tapping the mark on the next foothold, and checks that a
 * tap during a jump does nothing, that a long climb does not pile up nodes, and that no game is
 * made from a sheet that lacks a needed frame. The playing tests first call begin(), which gets
 * past the tips and the countdown. The frame tests stop at creating the scene and run once for
 * each listed frame.
 */
#include "Classes/minigames/jumping/JumpingGame.h"

#include <gmock/gmock.h>

#include "Classes/VisibleRect.h"
#include "Classes/minigames/jumping/Ladder.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

namespace {

/// For taps that follow each other faster than one finger can.
class Jumping : public GameTest {
protected:
    // The waits matter: 0.6 s until the tips take a tap, then 5.1 s for the countdown that this
    // tap starts.
    void begin(MiniGameLayer::Index index) {
        Director::get().replaceScene(MiniGameLayer::createSceneOfAny(index));
        wait(0.6);
        tap(VisibleRect::center());
        wait(5.1);
    }

    /// It lies on the next foothold.
    static Vec2 mark() { return find(JumpingGame::MARK)->getWorldBox().center(); }

    // The first tap starts a jump and two steps leave the jumper in the air. The second would end
    // the game if it counted. A score of 5, the worth of one jump, shows that the first tap did
    // land.
    void expectSecondTapIgnored(Vec2 fatalPoint) {
        press(mark());
        release();
        step(2);
        tap(fatalPoint);
        wait(0.3);
        EXPECT_EQ(find<JumpingGame>()->getLevelScore(), 5);
        EXPECT_FALSE(find<JumpingGame>()->isGamePaused());
    }
};

TEST_F(Jumping, TheFrogIgnoresATapOnTheWaterWhileItIsInTheAir) {
    begin(MiniGameLayer::FROG);
    expectSecondTapIgnored({5, 200});
}

TEST_F(Jumping, TheSquirrelIgnoresATapOnTheOtherSideWhileItIsInTheAir) {
    begin(MiniGameLayer::SQUIRREL);
    // Mirrors the mark across the middle of the screen: a middle at 320 and a mark at 200 would
    // give 440. It is worked out before the jump, while the mark still shows the foothold about to
    // be taken.
    expectSecondTapIgnored({2 * VisibleRect::center().x - mark().x, 500});
}

TEST_F(Jumping, ALongClimbReusesTheTree) {
    begin(MiniGameLayer::SQUIRREL);
    // The mark is looked up anew for each tap because it moves on with every jump, and 0.7 s lets
    // the jump finish first.
    const auto climb = [this] {
        for (int jump = 0; jump < 20; ++jump) {
            tap(mark());
            wait(0.7);
        }
        return Node::countAlive();
    };
    const int nodes = climb();
    // The first twenty jumps may still create nodes; the next twenty must not add to them. The
    // score proves that no tap missed: 40 jumps at 5 make 200.
    EXPECT_EQ(climb(), nodes);
    EXPECT_EQ(find<Ladder>()->getLevelScore(), 200);
}

struct NeededFrame {
    // Becomes the end of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    MiniGameLayer::Index game;
    const char* sheet;
    const char* frame;
};

/// A foothold or a jumper that the sheet lacks.
class WithoutAFrame : public GameTest, public testing::WithParamInterface<NeededFrame> {};

constexpr char FROG_SHEET[] = "MiniGames/FrogJump/frog_images.plist";
constexpr char SQUIRREL_SHEET[] = "MiniGames/Ladder/images.plist";

INSTANTIATE_TEST_SUITE_P(
    , WithoutAFrame,
    testing::Values(
        NeededFrame{"Leaf", MiniGameLayer::FROG, FROG_SHEET, "heye.png"},
        NeededFrame{"SittingFrog", MiniGameLayer::FROG, FROG_SHEET, "u_frog_1.png"},
        NeededFrame{"LeapingFrog", MiniGameLayer::FROG, FROG_SHEET, "u_frog_2.png"},
        NeededFrame{"Trunk", MiniGameLayer::SQUIRREL, SQUIRREL_SHEET, "Tree.png"},
        NeededFrame{"Branch", MiniGameLayer::SQUIRREL, SQUIRREL_SHEET, "branch_jump.png"},
        NeededFrame{"Squirrel", MiniGameLayer::SQUIRREL, SQUIRREL_SHEET, "squirrel.png"}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_P(WithoutAFrame, NoGameIsMadeAndTheFrameIsNamed) {
    const NeededFrame& needed = GetParam();
    // The tags are part of the search so that a frame whose name merely contains this one is not
    // hit.
    const std::string key = format("<key>%s</key>", needed.frame);
    changeAsset(needed.sheet, [&key](std::string text) {
        const size_t at = text.find(key);
        return at == std::string::npos ? text : text.replace(at, key.size(), "<key>gone</key>");
    });
    SpriteFrameCache::get().removeFrame(needed.frame);  // What an earlier game added would do

    EXPECT_FALSE(MiniGameLayer::createSceneOfAny(needed.game));
    // Exactly one error is allowed, and it has to name the missing frame.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(needed.frame)));
}

}  // namespace
