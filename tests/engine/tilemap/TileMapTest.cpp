/*
 * Writes small Tiled maps to disk, loads them and checks the drawn colours, the object data and
 * the errors. The fixture puts one external tile set in place, and load() wraps the content a test
 * gives in a map that uses it, so a test states only its layers, objects or extra tile sets. Rows
 * in the files run from the top down while the scene's y runs up, which most of the expected
 * positions turn on.
 */
#include "engine/tilemap/TileMap.h"

#include "tests/engine/SwatchTest.h"

using namespace engine;

namespace {

class TileMapTest : public SwatchTest {
protected:
    // The image path is relative to the tile set's own folder, so "../../" leads from maps/sets
    // back to the root. The picture is 120 by 40, which makes three tiles: red, green and blue.
    TileMapTest() {
        writeAsset(
            "maps/sets/plain.tsx",
            R"(<tileset tilewidth="40" tileheight="40"><image source="../../stripes.png"/></tileset>)");
    }

    /// A map of two by two tiles, 40 points each.
    TileMap* load(const std::string& content) {
        // With a firstgid of 1 the shared set takes the numbers 1 to 3, and 0 means no tile.
        // Further sets in the content must start at 4 or above.
        writeAsset(
            "maps/map.tmx",
            R"(<map orientation="orthogonal" width="2" height="2" tilewidth="40" tileheight="40">
                      <tileset firstgid="1" source="sets/plain.tsx"/>)" +
                content + "</map>");
        return TileMap::create("maps/map.tmx");
    }

    static std::string layer(const std::string& encoding, const std::string& compression,
                             const std::string& data) {
        return format(
            R"(<layer name="ground"><data encoding="%s" compression="%s">%s</data></layer>)",
            encoding.c_str(), compression.c_str(), data.c_str());
    }
};

TEST_F(TileMapTest, EveryEncodingDrawsTheFirstRowAtTheTop) {
    // All four contents must draw the same picture: 1 and 2 in the top row, a gap and 3 below.
    // Line breaks and spaces around the data must do no harm.
    for (const std::string& content :
         {layer("csv", "", "\n1,2,\n0,3\n"), layer("base64", "", "\n AQAAAAIAAAAAAAAAAwAAAA==\n"),
          layer("base64", "zlib", "eJxjZGBgYGKAAGYgBgAARAAH"),
          layer("base64", "gzip", "H4sIAAAAAAACA2NkYGBgYoAAZiAGALXrXbwQAAAA")}) {
        SCOPED_TRACE(content);
        // Takes the map of the round before away, so that its tiles can't pass for the new ones.
        scene()->removeAllChildren();
        const TileMap* map = add(load(content));
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getContentSize(), Size(80, 80));
        EXPECT_EQ(seenAt({20, 60}), RED);
        EXPECT_EQ(seenAt({60, 60}), GREEN);
        EXPECT_EQ(seenAt({20, 20}), BLACK);
        EXPECT_EQ(seenAt({60, 20}), BLUE);
    }
}

TEST_F(TileMapTest, FlipBitsMirrorAndTurnATile) {
    // One tile within a margin of 2, whose top right quarter is red.
    Image corner(44, 44, BLUE);
    // Fills x 22 to 41 and y 2 to 21, counted from the top: i = 0 gives (22, 2) and i = 399 gives
    // (41, 21).
    for (int i = 0; i < 400; ++i) corner.setPixel(22 + i % 20, 2 + i / 20, RED);
    writePicture("maps/corner.png", corner);
    const std::string tileSet = R"(<tileset firstgid="4" tilewidth="40" tileheight="40" margin="2">
                                   <image source="corner.png"/></tileset>)";
    // The TMX format keeps these flags in the top bits of the tile number, so they must be masked
    // off before the tile is looked up.
    constexpr uint32_t X = 1u << 31, Y = 1u << 30, DIAGONAL = 1u << 29;
    // The tile covers 0 to 40 both ways, and the probes lie within two points of its centre, so
    // ignoring the margin of 2 would show as well. The last case fixes the order: the diagonal
    // swap takes the red from top right to bottom left, then the mirror to bottom right. Mirrored
    // first, it would end at top left.
    for (const auto& [flips, redAt] :
         std::vector<std::pair<uint32_t, Vec2>>{{0, {21, 21}},
                                                {X, {18, 21}},
                                                {Y, {21, 18}},
                                                {DIAGONAL, {18, 18}},
                                                {DIAGONAL | X, {21, 18}}}) {
        scene()->removeAllChildren();
        add(load(tileSet + layer("csv", "", format("0,0,%u,0", 4 | flips))));
        EXPECT_EQ(seenAt(redAt), RED) << flips;
    }
}

TEST_F(TileMapTest, ObjectsKeepTheirOrderAndPropertiesWithYUp) {
    const TileMap* map = load(R"(<objectgroup name="levels">
        <object id="9" name="level_2" x="10" y="5" width="30" height="20">
            <properties><property name="way_point" type="int" value="12"/></properties></object>
        <object id="3" name="-4" x="1.5" y="70"/>
        <object id="4" gid="1" x="0" y="50" width="40" height="40"/></objectgroup>)");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getObjectGroup("hospital"), nullptr);
    const auto& objects = map->getObjectGroup("levels")->objects;
    std::vector<Vec2> places;
    places.reserve(objects.size());
    for (const ValueMap& object : objects) {
        places.emplace_back(object.at("x").asFloat(), object.at("y").asFloat());
    }
    // The order is that of the file, not of the ids. With a map height of 80, the box gives 80 - 5
    // - 20 = 55 and the point 80 - 70 = 10. An object with a gid has its y at its bottom edge,
    // hence 80 - 50 = 30.
    ASSERT_THAT(places, testing::ElementsAre(Vec2(10, 55), Vec2(1.5f, 10), Vec2(0, 30)));
    EXPECT_EQ(objects[0].at("way_point").asInt(), 12);
    EXPECT_EQ(objects[1].at("name").asInt(), -4);
}

TEST_F(TileMapTest, AMalformedMapGivesNullAndOneErrorLine) {
    // Each reason must stand in the same error line as the map's path. "1,2,3" is one number short
    // of four cells, and 4 is the first number past the shared set's three tiles.
    for (const auto& [content, reason] : std::vector<std::pair<std::string, std::string>>{
             {"<layer>", "malformed XML"},
             {R"(<tileset source="absent.tsx"/>)", "absent.tsx"},
             {R"(<tileset tilewidth="0"><image source="x.png"/></tileset>)", "out of range"},
             {R"(<layer name="empty"/>)", "empty"},
             {layer("csv", "", "1,2,3"), "ground"},
             {layer("csv", "", "1,2,x,3"), "ground"},
             {layer("csv", "", "1,2,3,4"), "tile 4"},
             {layer("base64", "zlib", "AQAAAAIAAAAAAAAAAwAAAA=="), "ground"},
             {layer("base64", "zstd", "eJxjZGBgYGKAAGYgBgAARAAH"), "ground"}}) {
        SCOPED_TRACE(content);
        EXPECT_EQ(load(content), nullptr);
        expectOneError({"maps/map.tmx", reason});
    }
}

}  // namespace
