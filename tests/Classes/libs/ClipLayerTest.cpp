/*
 * Fills a ClipLayer with red and measures the painted area to see where its cut lies.
 */
#include "Classes/libs/ClipLayer.h"

#include "tests/support/GameTest.h"

namespace {

class ClipLayerTest : public GameTest {
protected:
    Rect seen() {
        capture();
        return paintedBox();
    }
};

TEST_F(ClipLayerTest, ChildrenShowOnlyInARectangleOfTheScreen) {
    auto* clip = add(ClipLayer::create({100, 50}, {200, 300}));
    clip->addChild(LayerColor::create(RED), -1);
    EXPECT_EQ(seen(), Rect(200, 300, 100, 50));
    EXPECT_TRUE(isNear(at(250, 325), Color{95, 0, 0})) << "the layer's own shade lies over it";

    clip->setOpacity(0);
    clip->setPosition(30, 30);
    // The layer's own position has no effect; the move does: 200 + 10 and 300 - 20.
    clip->setCutMove({10, -20});
    EXPECT_EQ(seen(), Rect(210, 280, 100, 50));

    // The right middle is at (400, 400), so the origin is 400 - 100 and 400 - 25; scaling then
    // doubles the size from there.
    clip->setCutOriginByAnchor({400, 400}, anchor::RIGHT);
    clip->setScale(2);
    EXPECT_EQ(seen(), Rect(300, 375, 200, 100));

    add(spriteOf(picture({"G"})));
    capture();
    EXPECT_EQ(at(5, 5), GREEN) << "what comes later is not cut";

    clip->setClipEnable(false);
    EXPECT_EQ(seen(), Rect(0, 0, 640, 960));
}

}  // namespace
