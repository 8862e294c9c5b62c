/*
 * Checks how the renderer turns a scene into draw calls. The tests build nodes in the running
 * scene, then record the view to count its quads and draw calls, or capture it and read pixels
 * back. The counts show what was joined or dropped, the pixels that the picture is still right.
 */
#include "engine/render/Renderer.h"

#include "engine/render/LayerColor.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "tests/support/RenderTest.h"

using namespace engine;

namespace {

using RendererTest = RenderTest;

class ScissorNode : public Node {
public:
    explicit ScissorNode(Rect cut) : _cut(cut) {}

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override {
        // The cut goes out as it is, in world points, so the node's own position does not move it.
        // Without the pop, nodes drawn after this subtree would be cut as well.
        renderer.pushScissor(_cut);
        Node::drawTree(renderer, state);
        renderer.popScissor();
    }

private:
    Rect _cut;
};

TEST_F(RendererTest, SpritesOfOneSheetTakeOneDrawCallAndUnseenOnesNothing) {
    writeSheet("sheet", {{"red", RED}, {"green", GREEN}});
    SpriteFrameCache::get().addSheet("sheet.plist");
    for (int i = 0; i < 100; ++i) {
        Sprite* sprite = add(Sprite::createWithSpriteFrameName(i % 2 ? "red" : "green"));
        sprite->setPosition(i * 6.0f, 100);
        sprite->setOpacity(155 + i);
        add(LayerColor::create(CLEAR));
        // The picture is 10 wide and starts at x -11, so it ends at -1, just outside the view. A
        // quad from it or from the clear layer would raise the count of 100.
        add(spriteOf(picture({"B"}), {-11, 100}));
    }
    EXPECT_EQ(view().record().countDrawCalls(), 1);
    EXPECT_EQ(view().record().countQuads(), 100);
}

TEST_F(RendererTest, AQuadJoinsAnEarlierCallOnlyPastWhatItDoesNotOverlap) {
    writeSheet("cards", {{"card", RED}});
    writeSheet("icons", {{"icon", GREEN}});
    for (const char* sheet : {"cards.plist", "icons.plist"})
        SpriteFrameCache::get().addSheet(sheet);
    const auto put = [](const char* frame, float x) {
        add(Sprite::createWithSpriteFrameName(frame))->setPosition(x, 100);
    };
    for (const float x : {100, 300, 500}) {
        put("card", x);
        put("icon", x);
    }
    // The cards at 300 and 500 overlap no icon put before them, so they join the first call, and
    // the icons share the second.
    EXPECT_EQ(view().record().countDrawCalls(), 2);

    // This card covers the icon at 300. Drawn with the other cards it would end up beneath that
    // icon, so it takes a third call.
    put("card", 300);
    EXPECT_EQ(view().record().countDrawCalls(), 3);
    capture();
    EXPECT_EQ(at(100, 100), GREEN);
    EXPECT_EQ(at(300, 100), RED);
    EXPECT_EQ(at(500, 100), GREEN);
}

TEST_F(RendererTest, DrawsMoreQuadsThanOneCallCanTake) {
    for (int i = 0; i < Batch::MOST_QUADS; ++i) add(LayerColor::create(RED, {1, 1}));
    add(LayerColor::create(GREEN, {10, 10}))->setPosition(50, 50);
    capture();
    EXPECT_EQ(at(0, 0), RED);
    EXPECT_EQ(at(55, 55), GREEN);
}

TEST_F(RendererTest, OnlyAnOpaqueCoverOfTheWholeViewDropsWhatLiesBeneath) {
    writePicture("wall.jpg", Image(640, 960, BLUE));
    add(spriteOf(picture({"R"})));
    Sprite* wall = add(Sprite::create("wall.jpg"));
    const auto quadsAfter = [&](const std::function<void()>& change) {
        // The texture is not put back here, so the case that swaps it has to come last.
        wall->setPosition(320, 480);
        wall->setRotation(0);
        wall->setOpacity(255);
        change();
        return view().record().countQuads();
    };
    EXPECT_EQ(quadsAfter([] {}), 1);
    EXPECT_EQ(quadsAfter([&] { wall->setOpacity(254); }), 2);
    // The wall now spans 1 to 641 and leaves a strip one point wide at the left.
    EXPECT_EQ(quadsAfter([&] { wall->setPositionX(321); }), 2);
    EXPECT_EQ(quadsAfter([&] { wall->setRotation(10); }), 2);
    EXPECT_EQ(quadsAfter([&] { wall->setTexture(Texture::create(Image(640, 960))); }), 2);
}

TEST_F(RendererTest, TranslucentQuadBlendsAfterAnOpaqueOneOfTheSameKind) {
    add(LayerColor::create(WHITE));
    add(LayerColor::create({0, 0, 255, 51}));
    capture();
    // 51 of 255 is a fifth: red and green keep 255 * 0.8 = 204, while blue gets its 51 back.
    EXPECT_TRUE(isNear(at(1, 1), {204, 204, 255}));
}

TEST_F(RendererTest, ScissorsNestInWorldPointsAtAnyDensity) {
    useView({960, 1440}, {640, 960});
    Node* outer = add(makeRef<ScissorNode>(Rect(100, 100, 200, 200)));
    outer->setPosition(20, 20);
    // The outer cut spans 100 to 300 both ways. The first inner one leaves x 200 to 300 and y 100
    // to 150 of it; the second lies wholly outside and must paint nothing.
    for (Rect cut : {Rect(200, 50, 300, 100), Rect(400, 400, 50, 50)}) {
        Node* inner = makeRef<ScissorNode>(cut);
        inner->addChild(LayerColor::create(RED));
        outer->addChild(inner);
    }
    capture();
    EXPECT_TRUE(isNear(paintedBox().origin, {200, 100}));
    EXPECT_TRUE(isNear(paintedBox().at(anchor::TOP_RIGHT), {300, 150}));

    add(spriteOf(picture({"G"}), {600, 900}));
    capture();
    EXPECT_EQ(at(605, 905), GREEN);
}

TEST_F(RendererTest, FadeGoesFromTheOldSceneThroughBlackToTheNew) {
    add(LayerColor::create(RED));
    Director::get().replaceScene(Scene::createWith(LayerColor::create(GREEN)), 1);
    step();
    // Samples lie a quarter of a second apart in a fade of one second: black falls at 0.5, and the
    // last green comes after the end.
    for (Color expected : {RED, Color{128, 0, 0}, BLACK, Color{0, 128, 0}, GREEN, GREEN}) {
        capture();
        EXPECT_TRUE(isNear(at(320, 480), expected, 10));
        wait(0.25);
    }
}

}  // namespace
