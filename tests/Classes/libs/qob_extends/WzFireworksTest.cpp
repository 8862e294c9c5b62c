/*
 * Plays the two firework shows and counts how many of their child nodes are visible at chosen
 * moments. The frames have to be loaded before a show is created, otherwise creation gives null
 * and reports errors. burstsAt() takes times measured from the start of the show and turns them
 * into waits.
 */
#include "Classes/libs/qob_extends/WzFireworks.h"

#include <gmock/gmock.h>

#include "engine/render/SpriteFrameCache.h"
#include "tests/support/GameTest.h"

using namespaceWz::WzFireworks;

namespace {

class Fireworks : public GameTest {
protected:
    /// Lets time pass until that many seconds into the show, and counts the bursts in sight.
    long burstsAt(double seconds, const Node* fireworks) {
        // Waits only for the difference: after a check at 0.17, a check at 1 waits 0.83. The times
        // in a test must therefore rise.
        wait(seconds - std::exchange(_seconds, seconds));
        return std::ranges::count_if(fireworks->getChildren(), &Node::isVisible);
    }

private:
    double _seconds = 0;
};

TEST_F(Fireworks, NeedTheirFramesLoaded) {
    EXPECT_EQ(WzFireworks::createFinish(), nullptr);
    EXPECT_EQ(WzFireworks::createLevelUp(), nullptr);
    EXPECT_THAT(sounds, testing::IsEmpty());
    EXPECT_THAT(takeErrors(), testing::Not(testing::IsEmpty()));
}

TEST_F(Fireworks, SixBurstsFollowEachOtherWithOneSound) {
    WzFireworks::loadFinish();
    step();
    const auto* fireworks = add(WzFireworks::createFinish());
    ASSERT_NE(fireworks, nullptr);
    EXPECT_THAT(sounds, testing::ElementsAre("Sounds/Public/levelup.mp3"));
    EXPECT_EQ(burstsAt(0, fireworks), 1);
    EXPECT_EQ(burstsAt(0.17, fireworks), 3);
    EXPECT_EQ(burstsAt(1, fireworks), 6);
    // The bursts also end one after another, so shortly before the end a single one is left.
    EXPECT_EQ(burstsAt(2.07, fireworks), 1);
    EXPECT_EQ(burstsAt(2.13, fireworks), 0);
}

TEST_F(Fireworks, LevelsFireworksCanBeMadeBeforeTheirPixelsAreRead) {
    WzFireworks::loadFinishFrames();
    step();
    EXPECT_NE(add(WzFireworks::createFinish()), nullptr);
}

TEST_F(Fireworks, NineSilentRaysCircleABurstThatStays) {
    WzFireworks::loadLevelUp();
    step();
    const auto* fireworks = add(WzFireworks::createLevelUp());
    ASSERT_NE(fireworks, nullptr);
    // Nine rays share a full circle, 40 degrees apart, so the ninth is turned by 8 * -40 = -320.
    EXPECT_EQ(fireworks->getChildren().at(8)->getRotation(), -320);
    // All nine rays and the burst in the middle.
    EXPECT_EQ(burstsAt(0.42, fireworks), 10);
    EXPECT_EQ(burstsAt(1.67, fireworks), 2);
    EXPECT_EQ(burstsAt(3.1, fireworks), 1);
    // The child that remains is the last one, and it rests on this frame.
    EXPECT_EQ(static_cast<Sprite*>(fireworks->getChildren().back())->getSpriteFrame(),
              SpriteFrameCache::get().getFrame("z_f_b_2_015.png"));
    EXPECT_THAT(sounds, testing::IsEmpty());
}

}  // namespace
