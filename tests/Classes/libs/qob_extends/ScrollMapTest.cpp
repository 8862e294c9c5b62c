/*
 * Moves a tall tile map by finger, tour, glide and following a node, and compares its offset with
 * the range that the window allows. With 3200 points of map in a window of 960, the offset runs
 * from 960 - 3200 = -2240 at the top to 0 at the bottom. Moves run over several frames, during
 * which isMapScrolling() is true and fingers are ignored.
 */
#include "Classes/libs/qob_extends/ScrollMap.h"

#include "tests/support/GameTest.h"

using namespaceWz::ScrollMap;

namespace {

/// A map of 640×3200 points with a car on it.
class ScrollingMap : public GameTest {
protected:
    ScrollingMap() {
        writeAsset("map.tmx", R"(<map orientation="orthogonal" width="20" height="100"
                                      tilewidth="32" tileheight="32"/>)");
        showMap();
    }
    void showMap() {
        map = add(ScrollMap::create("map.tmx"));
        car = Node::create();
        // As a child of the tile map, the car has its position in map points and moves along with
        // the map.
        map->getTMXTiledMap()->addChild(car);
    }
    Vec2 offset() const { return map->getTMXTiledMap()->getPosition(); }

    ScrollMap* map = nullptr;
    Node* car = nullptr;
};

TEST_F(ScrollingMap, DraggingMovesItUpAndDownAsFarAsItsEnds) {
    drag({100, 800}, {500, 300});
    EXPECT_TRUE(isNear(offset(), {320, -500}));
    EXPECT_FALSE(map->isMapScrolling());
    // Three drags of 800 are more than the whole range, so each direction ends at its limit.
    for (int i = 0; i < 3; ++i) drag({100, 900}, {100, 100});
    EXPECT_EQ(offset(), Vec2(320, -2240));
    for (int i = 0; i < 3; ++i) drag({100, 100}, {100, 900});
    EXPECT_EQ(offset(), Vec2(320, 0));
}

TEST_F(ScrollingMap, AKindOfMapMayScrollSidewaysOrBothWays) {
    struct WideMap : ScrollMap {
        explicit WideMap(bool both) { _direction = both ? Direction::Both : Direction::Horizontal; }
    };
    writeAsset("wide.tmx", R"(<map orientation="orthogonal" width="50" height="100"
                                   tilewidth="32" tileheight="32"/>)");
    for (const bool both : {false, true}) {
        map = add(makeRef<WideMap>(both));
        ASSERT_TRUE(map->init("wide.tmx"));
        // The map is 50 × 32 = 1600 wide, so x stops at 640 - 1600 = -960. The vertical part
        // counts only when both ways are allowed.
        map->scroll({-5000, -100});
        EXPECT_EQ(offset(), Vec2(-960, both ? -100 : 0));
        map->setViewPointCenter({500.5f, 9000});
        // Centring gives 320 - 500.5, with the fraction dropped. Vertically 9000 is beyond the map
        // and is held at -2240, while the sideways map gets half the window's height, 480.
        EXPECT_EQ(offset(), Vec2(-180, both ? -2240 : 480));
    }
}

TEST_F(ScrollingMap, TheTourFromTopToBottomLocksItAndMayBeFollowedByAGlide) {
    car->setPosition(50, 1000.9f);
    int arrivals = 0;
    // The tour's callback starts the glide, so the map must be free for a new move by the time it
    // is called. The centerTarget() below comes during the tour and is refused, callback included.
    map->scrollTop2Bottom(5, [&] { map->centerTarget(car, 10, [&] { ++arrivals; }); });
    map->centerTarget(car, 40, [] { ADD_FAILURE() << "a second move ran"; });
    press({100, 900});
    moveTo({100, 100});
    release();
    step(57);
    EXPECT_TRUE(isNear(offset(), {320, -2240 + 500}, 5));

    wait(3.9);
    EXPECT_TRUE(map->isMapScrolling());
    wait(0.2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(map->isMapScrolling());
    // The car's height loses its fraction: 480 - 1000 = -520.
    EXPECT_EQ(offset(), Vec2(320, -520));
}

TEST_F(ScrollingMap, AGlideArrivesFromAnywhereOnAWindowOfFractionalHeight) {
    fitScreen({1080, 2340});
    // The map is made again because the window now has another size: 640 wide and about 1386.67
    // high, half of which is 693.33.
    showMap();
    for (float y = 0; y <= 3200; y += 7) {
        car->setPositionY(y);
        // The second glide starts at its goal, and steps away from it first.
        for (int glide = 0; glide < 2; ++glide) {
            map->centerTarget(car, 40, {});
            step(2);
            ASSERT_FALSE(map->isMapScrolling()) << "stuck on the way to " << y;
        }
        // Offsets may be rounded to whole points, hence the tolerance of 1. Near both ends of the
        // map the goal is held at the limits.
        EXPECT_NEAR(offset().y, std::clamp(693.33f - y, 1386.67f - 3200, 0.0f), 1);
    }
}

TEST_F(ScrollingMap, ItFollowsANodeUntilToldToStopAndOutlivesIt) {
    map->scrollWithTarget(car);
    car->runAction(act::moveTo(1, {600, 2000}));
    wait(1.1);
    // The car's 2000 gives 480 - 2000 = -1520; its sideways way to 600 is not followed.
    EXPECT_EQ(offset(), Vec2(320, -1520));
    car->removeFromParent();
    wait(0.1);
    // Losing the node does not end the following; the map stays locked until
    // finishScrollWithTarget() is called.
    EXPECT_TRUE(map->isMapScrolling());

    map->finishScrollWithTarget();
    drag({100, 100}, {100, 200});
    EXPECT_TRUE(isNear(offset(), {320, -1420}));
}

TEST_F(ScrollingMap, APictureGivesTheMapItsWidthButNotItsRange) {
    writePicture("ground.png", Image(720, 100, GREEN));
    map = add(ScrollMap::createWithBg("map.tmx", "ground.png"));
    // The picture is 720 wide on a map of 640, so it is centred with (640 - 720) / 2 = -40. The
    // lowest offset still comes from the map's 3200, not the picture's 100.
    EXPECT_EQ(map->getTMXTiledMap()->getChildren().at(0)->getWorldBox(), Rect(-40, 0, 720, 100));
    EXPECT_EQ(map->minContainerOffset(), Vec2(0, -2240));

    // The map works without its picture but not without its tile file; each failure logs one
    // error.
    EXPECT_NE(ScrollMap::createWithBg("map.tmx", "missing.png"), nullptr);
    EXPECT_EQ(ScrollMap::createWithBg("missing.tmx", "ground.png"), nullptr);
    EXPECT_EQ(takeErrors().size(), 2u);
}

}  // namespace
