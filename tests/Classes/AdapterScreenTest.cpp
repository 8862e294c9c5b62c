/*
 * Checks how a design area of 640×960 is laid on frames of other shapes, and how nodes are placed
 * by it. The first two tests fit a frame and then compare margins and positions with numbers
 * worked out from the visible size; the last places one node beside another.
 */
#include "Classes/AdapterScreen.h"

#include "Classes/VisibleRect.h"
#include "tests/support/GameTest.h"

namespace {

using ScreenFitting = GameTest;
using enum BorderType;

TEST_F(ScreenFitting, TheDesignAreaIsCentredOnEveryFrame) {
    const struct {
        Size frame;
        Vec2 window, margin;
    } cases[] = {
        {{640, 960}, {640, 960}, {0, 0}},
        {PHONE, {640, 1137.78f}, {0, 88.89f}},
        {TABLET, {720, 960}, {40, 0}},
    };
    for (const auto& [frame, window, margin] : cases) {
        fitScreen(frame);
        EXPECT_TRUE(isNear(VisibleRect::leftBottom(), {0, 0}));
        EXPECT_TRUE(isNear(VisibleRect::rightTop(), window));
        EXPECT_TRUE(isNear(AdapterScreen::getInstance()->getMargin(), margin));
        EXPECT_TRUE(isNear(_G_GetPosition(320, 480), VisibleRect::center()));
    }
}

TEST_F(ScreenFitting, EachFlagMeasuresFromItsOwnBorder) {
    fitScreen(TABLET);
    // From the design's border 10 becomes 40 + 10 = 50, and from the right 720 - 10 = 710. No
    // flag, a flag of the other axis, or both sides at once measure from the left; DESIGN wins
    // over RIGHT.
    const std::pair<BorderType, float> xs[] = {{DESIGN, 50},        {LEFT, 10}, {RIGHT, 710},
                                               {NONE, 10},          {TOP, 10},  {LEFT | RIGHT, 10},
                                               {DESIGN | RIGHT, 50}};
    for (const auto& [flag, x] : xs) EXPECT_NEAR(_G_GetPosition(10, 0, flag, NONE).x, x, 0.01);

    fitScreen(PHONE);
    const std::pair<BorderType, float> ys[] = {
        {DESIGN, 108.89f}, {BOTTOM, 20}, {TOP, 1117.78f}, {RIGHT, 20}, {TOP | BOTTOM, 20}};
    for (const auto& [flag, y] : ys) EXPECT_NEAR(_G_GetPosition(0, 20, NONE, flag).y, y, 0.01);
}

TEST_F(ScreenFitting, ANodeIsPlacedBesideAnotherWhateverTheirAnchors) {
    auto* reference = Node::create();
    reference->setContentSize({200, 100});
    // With this anchor the reference spans 250 to 450 across and 300 to 400 upwards.
    AdapterScreen::getInstance()->setExactPosition(reference, 300, 400, {0.25f, 1}, DESIGN, DESIGN);
    auto* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.75f, 0.25f});

    using enum kRelativeLocationType;
    // The node reaches 30 left, 10 right, 5 down and 15 up from its anchor. With a gap of 5,
    // LEFT_OF gives 250 - 5 - 10 = 235, RIGHT_OF 450 + 5 + 30 = 485, ABOVE 400 + 5 + 5 = 410 and
    // BELOW 300 - 5 - 15 = 280. The other coordinate is the reference's own, and a side that is
    // none of these gives the origin.
    const std::pair<kRelativeLocationType, Vec2> cases[] = {{LEFT_OF, {235, 400}},
                                                            {ABOVE, {300, 410}},
                                                            {RIGHT_OF, {485, 400}},
                                                            {BELOW, {300, 280}},
                                                            {{}, {0, 0}}};
    for (const auto& [side, place] : cases) {
        EXPECT_EQ(AdapterScreen::getInstance()->setPositionByNode(node, reference, 5, side), place);
        EXPECT_EQ(node->getPosition(), place);
    }
    // Half the size plus the offset, (100, 50 - 30), in the node's own space; its anchor and
    // position play no part.
    EXPECT_EQ(_G_GetCenterOfNode(reference, 0, -30), Vec2(100, 20));
}

}  // namespace
