/*
 * Checks what a sprite shows and where, mostly by capturing the view and comparing pixels with
 * small pictures made of letters. Each letter is a block of 10 by 10 points in the colour it
 * stands for, and the first string is the top row. Expected boxes have their origin at the bottom
 * left, so rows read from a picture count downwards while points count upwards.
 */
#include "engine/render/Sprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/NinePatch.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/RenderTest.h"

using namespace engine;

namespace {

using SpriteTest = RenderTest;

TEST_F(SpriteTest, ShowsItsFileUprightAroundItsPosition) {
    writePicture("flag.png", picture({"RG", "BW"}));
    add(Sprite::create("flag.png"))->setPosition(100, 200);
    capture();
    EXPECT_EQ(paintedBox(), Rect(90, 190, 20, 20));
    EXPECT_EQ(at(95, 205), RED);
    EXPECT_EQ(at(105, 205), GREEN);
    EXPECT_EQ(at(95, 195), BLUE);
}

TEST_F(SpriteTest, TurnsClockwiseAndTakesTintAndOpacity) {
    Sprite* sprite = add(spriteOf(picture({"RW"}), {100, 100}));
    sprite->setRotation(90);
    sprite->setColor({255, 255, 0});
    sprite->setOpacity(128);
    capture();
    // The sprite turns around its bottom left corner at (100, 100), so its 20 by 10 points come to
    // lie at x 100 to 110 and y 80 to 100, red above white. The tint leaves red as it is and makes
    // white yellow; opacity 128 over black halves both.
    EXPECT_TRUE(isNear(at(105, 95), {128, 0, 0}));
    EXPECT_TRUE(isNear(at(105, 85), {128, 128, 0}));
}

TEST_F(SpriteTest, TrimmedFrameKeepsItsSizeAndFlipsWithinIt) {
    writePicture("sheet.png", picture({"...", ".RG"}));
    writeAsset("sheet.plist", R"(<plist><dict><key>picture</key><string>sheet.png</string>
        <key>frames</key><dict><key>a.png</key><dict>
          <key>rect</key><string>{10,10,20,10}</string><key>size</key><string>{100,50}</string>
          <key>offset</key><string>{5,8}</string></dict></dict></dict></plist>)");
    SpriteFrameCache::get().addSheet("sheet.plist");
    Sprite* sprite = add(Sprite::createWithSpriteFrameName("a.png"));
    sprite->setPosition(50, 25);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 50));

    capture();
    // The offset counts from the top left of the untrimmed 100 by 50 frame: x is 5, and y is 50 -
    // 8 - 10 = 32.
    EXPECT_EQ(paintedBox(), Rect(5, 32, 20, 10));
    EXPECT_EQ(at(10, 37), RED);

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    capture();
    // Flipping mirrors the trimmed part within the full frame: x becomes 100 - 5 - 20 = 75 and y
    // becomes 50 - 32 - 10 = 8.
    EXPECT_EQ(paintedBox(), Rect(75, 8, 20, 10));
    EXPECT_EQ(at(90, 13), RED);
}

TEST_F(SpriteTest, MissingPictureLeavesItAsItIs) {
    Sprite* sprite = spriteOf(picture({"R"}));
    const SpriteFrame* frame = sprite->getSpriteFrame();
    EXPECT_FALSE(sprite->setTexture("none.png"));
    EXPECT_FALSE(sprite->setSpriteFrame("none.png"));
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none.png"), nullptr);
    EXPECT_EQ(takeErrors().size(), 3u);
}

TEST_F(SpriteTest, EnlargedEdgesHaveNoHaloAndAliasSamplingKeepsThemHard) {
    Image image(2, 1, RED);
    image.setPixel(1, 0, {0, 255, 0, 0});  // Unseen green, which must not bleed.
    Sprite* sprite = add(spriteOf(image));
    sprite->setScale(100);
    capture();
    // The two pixels meet at x 100, where smooth sampling takes half of each. Mixing the colours
    // before applying their alpha would give about 64 of both red and green instead.
    EXPECT_TRUE(isNear(at(100, 50), {127, 0, 0}, 4));

    sprite->getTexture()->setSmooth(false);
    capture();
    EXPECT_EQ(at(99, 50), RED);
    EXPECT_EQ(at(100, 50), BLACK);
}

TEST_F(SpriteTest, AnimationLoopsAndStaysOnItsLastFrame) {
    writeSheet("sheet", {{"1", RED}, {"2", GREEN}, {"3", BLUE}});
    SpriteFrameCache::get().addSheet("sheet.plist");
    Sprite* sprite = add(Sprite::create());
    sprite->runAction(act::animate(Animation::createWithFrameNames({"1", "2", "3"}, 0.1f, 2)));

    std::string shown;
    // Half a frame ahead, so that each sample falls in the middle of a frame of six steps. Two
    // loops take 36 steps; the samples at 39 and 45 find the last frame still shown.
    step(3);
    for (int i = 0; i < 8; ++i, step(6)) shown += sprite->getSpriteFrame()->getName();
    EXPECT_EQ(shown, "12312333");

    // Two names are missing, yet the whole animation is refused with a single error.
    EXPECT_EQ(Animation::createWithFrameNames({"1", "4", "5"}, 0.1f), nullptr);
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(SpriteTest, NinePatchStretchesItsMiddleAndShrinksBordersThatDoNotFit) {
    writePicture("board.png", picture({"RGGB", "GWWG", "BGGR", "BGGR"}));
    // The middle starts 10 from the left and top and is 20 by 10, which leaves borders of 10 at
    // the left, right and top but 20 at the bottom.
    NinePatch* board = add(NinePatch::create("board.png", {10, 10, 20, 10}));
    board->setAnchorPoint(anchor::BOTTOM_LEFT);
    board->setContentSize({200, 100});
    capture();
    EXPECT_EQ(paintedBox(), Rect(0, 0, 200, 100));
    EXPECT_EQ(at(9, 90), RED);
    EXPECT_EQ(at(190, 19), RED);
    EXPECT_EQ(at(30, 95), GREEN);
    EXPECT_EQ(at(100, 55), WHITE);

    board->setContentSize({10, 100});
    capture();
    EXPECT_EQ(paintedBox(), Rect(0, 0, 10, 100));
    // Left and right borders need 20 points and have 10, so each shrinks to 5.
    EXPECT_EQ(at(2, 95), RED);
    EXPECT_EQ(at(7, 95), BLUE);
}

}  // namespace
