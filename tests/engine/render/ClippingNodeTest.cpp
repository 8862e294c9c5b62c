/*
 * Clips layers of plain colour with stencils and reads the result as a row of letters, one for
 * each square of 10 points. A threshold on the stencil's alpha decides which of its pixels count,
 * and inversion swaps what shows and what is hidden. The tests go from single masks to nested
 * ones, then to stencils that change while they are in use.
 */
#include "engine/render/ClippingNode.h"

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "tests/support/RenderTest.h"

using namespace engine;

namespace {

class ClippingNodeTest : public RenderTest {
protected:
    static ClippingNode* clip(Node* content, const std::string& stencil, bool inverted = false) {
        ClippingNode* node = ClippingNode::create(spriteOf(picture({stencil})));
        // With the default a stencil's clear squares could count too, so a low threshold makes the
        // mask follow the letters: "W" counts and "." does not.
        node->setAlphaThreshold(0.1f);
        node->setInverted(inverted);
        node->addChild(content);
        return node;
    }

    /// The first squares of the bottom row, in the letters of `picture`.
    std::string bottomRow(int squares) {
        capture();
        std::string row;
        for (int i = 0; i < squares; ++i) {
            // Samples the middle of each square, away from edges where colours may mix. Any other
            // colour becomes "?", which no expected row contains.
            const Color color = at(i * 10 + 5.0f, 5);
            row += color == RED ? 'R' : color == GREEN ? 'G' : color == BLACK ? '.' : '?';
        }
        return row;
    }
};

TEST_F(ClippingNodeTest, ThresholdAndInversionChooseWhatShows) {
    // Alphas of 1, 100 / 255 = 0.39 and 0, one pixel each, scaled to squares of 10 points. The
    // fourth square read lies outside the stencil.
    Image stencil(3, 1, WHITE);
    stencil.setPixel(1, 0, {255, 255, 255, 100});
    stencil.setPixel(2, 0, CLEAR);
    ClippingNode* node = add(ClippingNode::create(spriteOf(stencil)));
    node->getStencil()->setScale(10);
    node->addChild(LayerColor::create(RED));

    const struct {
        float threshold;
        bool inverted;
        const char* row;
    } cases[] = {{1, false, "RRR."},
                 {0.1f, false, "RR.."},
                 {0.5f, false, "R..."},
                 {1, true, "...R"},
                 {0.1f, true, "..RR"}};
    for (const auto& [threshold, inverted, row] : cases) {
        node->setAlphaThreshold(threshold);
        node->setInverted(inverted);
        EXPECT_EQ(bottomRow(4), row) << threshold << ' ' << inverted;
    }
}

TEST_F(ClippingNodeTest, NestedMasksCombineAndLeaveTheirNeighboursAlone) {
    // The outer mask lets squares 0 to 3 through and the inverted inner one takes out 1 and 3,
    // which leaves 0 and 2.
    ClippingNode* outer = add(clip(clip(LayerColor::create(RED), ".W.W..", true), "WWWW.."));
    EXPECT_EQ(bottomRow(6), "R.R...");

    // Of its squares 3 and 4 the outer mask cuts 4. The clip added next lies outside that mask, so
    // square 5 shows.
    outer->addChild(clip(LayerColor::create(GREEN), "...WW."));
    add(clip(LayerColor::create(GREEN), ".....W"));
    EXPECT_EQ(bottomRow(6), "R.RG.G");
}

TEST_F(ClippingNodeTest, StencilMayGainChildrenAndRunActions) {
    ClippingNode* food = add(ClippingNode::create(Node::create()));
    food->setInverted(true);
    food->addChild(LayerColor::create(RED));
    // An empty stencil masks nothing, so inverted it hides nothing.
    EXPECT_EQ(bottomRow(3), "RRR");

    Sprite* bite = spriteOf(picture({"W"}));
    food->getStencil()->addChild(bite);
    EXPECT_EQ(bottomRow(3), ".RR");

    bite->runAction(act::moveBy(0.1f, {10, 0}));
    wait(0.2);
    EXPECT_EQ(bottomRow(3), "R.R");

    // Content and stencil move together: the red begins at square 1 and the hole goes from 1 to 2.
    food->setPositionX(10);
    EXPECT_EQ(bottomRow(4), ".R.R");
}

}  // namespace
