#include "Classes/minigames/jumping/JumpingGame.h"

#include "Classes/VisibleRect.h"
#include "Classes/minigames/jumping/Ladder.h"
#include "engine/scene/Director.h"
#include "tests/support/GameTest.h"

namespace {

/// For taps that follow each other faster than one finger can.
class Jumping : public GameTest {
protected:
    void begin(MiniGameLayer::Index index) {
        Director::get().replaceScene(MiniGameLayer::createSceneOfAny(index));
        wait(0.6);
        tap(VisibleRect::center());
        wait(5.1);
    }

    /// It lies on the next foothold.
    static Vec2 mark() { return find(JumpingGame::MARK)->getWorldBox().center(); }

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
    expectSecondTapIgnored({2 * VisibleRect::center().x - mark().x, 500});
}

TEST_F(Jumping, ALongClimbReusesTheTree) {
    begin(MiniGameLayer::SQUIRREL);
    const auto climb = [this] {
        for (int jump = 0; jump < 20; ++jump) {
            tap(mark());
            wait(0.7);
        }
        return Node::countAlive();
    };
    const int nodes = climb();
    EXPECT_EQ(climb(), nodes);
    EXPECT_EQ(find<Ladder>()->getLevelScore(), 200);
}

}  // namespace
