/*
 * Drives a draggable make-up tool and a button shaped by its picture through real touches, and
 * checks where they move, when they react, and that neither is made without its picture.
 */
#include "Classes/framework/MakeUpTool.h"
#include "Classes/framework/ShapeButton.h"
#include "tests/support/RenderTest.h"

namespace {

using SpriteWidgetsTest = RenderTest;

TEST_F(SpriteWidgetsTest, AMakeUpToolFollowsTheFingerAndSpringsHome) {
    writePicture("puff.png", picture({"R"}, 100));
    MakeUpTool* tool = add(MakeUpTool::create("puff.png"));
    tool->setPosition(100, 200);
    tool->setAnchorPoint(anchor::BOTTOM);
    Vec2 reported;
    tool->touchMovedCallback = [&](MakeUpTool*, Vec2, Vec2 current) { reported = current; };

    // The finger takes the tool 10 right of and above its position and keeps that distance, so
    // (310, 410) puts it at (300, 400). The callback gets a point 50 above the finger.
    press({110, 210});
    slideTo({310, 410});
    EXPECT_TRUE(isNear(tool->getPosition(), {300, 400}));
    EXPECT_EQ(tool->getScale(), 1);
    EXPECT_EQ(reported, Vec2(310, 460));
    release();
    wait(0.3);
    EXPECT_EQ(tool->getPosition(), Vec2(100, 200));
    EXPECT_EQ(tool->getScale(), 0.8f);

    // Saving the position during the drag makes (200, 200) the new home. The second drag changes
    // nothing, as the scene is hidden.
    tool->touchMovedCallback = [](MakeUpTool* held, Vec2, Vec2) { held->savePosition(); };
    drag({100, 210}, {200, 210});
    scene()->setVisible(false);
    drag({200, 210}, {400, 210});
    wait(0.3);
    EXPECT_TRUE(isNear(tool->getPosition(), {200, 200}));
}

TEST_F(SpriteWidgetsTest, AShapeButtonIsPressedOnlyWhereItIsOpaque) {
    Image image(100, 100);
    for (int i = 0; i < 100 * 50; ++i) {  // The upper half: a hit on the right, a miss on the left.
        image.setPixel(i % 100, i / 100, {255, 0, 0, static_cast<uint8_t>(i % 100 < 50 ? 50 : 51)});
    }
    writePicture("shape.png", image);
    ShapeButton* button = add(ShapeButton::create("shape.png"));
    button->setPosition(300, 300);
    int clicks = 0;
    button->clickCallback = [&](ShapeButton*) { ++clicks; };

    // The button spans 250 to 350 both ways, and its solid quarter is the upper right. Where the
    // finger goes down decides the press; lifting it over a clear part still clicks, but outside
    // the button it does not.
    const struct {
        Vec2 from, to;
        bool pressed, clicked;
    } cases[] = {{{325, 325}, {275, 275}, true, true},   {{350, 350}, {350, 350}, true, true},
                 {{325, 325}, {400, 325}, true, false},  {{275, 325}, {325, 325}, false, false},
                 {{325, 275}, {325, 275}, false, false}, {{360, 325}, {325, 325}, false, false}};
    for (const auto& [from, to, pressed, clicked] : cases) {
        SCOPED_TRACE(testing::PrintToString(from));
        press(from);
        EXPECT_EQ(button->getColor() != Color::WHITE, pressed);
        moveTo(to);
        release();
        // Resets the count for the next case; `true` compares as exactly one click.
        EXPECT_EQ(std::exchange(clicks, 0), clicked);
        EXPECT_EQ(button->getColor(), Color::WHITE);
    }
}

TEST_F(SpriteWidgetsTest, NeitherIsMadeWithoutItsPicture) {
    EXPECT_EQ(MakeUpTool::create("missing.png"), nullptr);
    EXPECT_EQ(ShapeButton::create("missing.png"), nullptr);
    EXPECT_EQ(takeErrors().size(), 2u);
}

}  // namespace
