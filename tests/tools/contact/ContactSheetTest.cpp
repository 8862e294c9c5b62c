/*
 * Bakes a few tiny sources, draws contact sheets from the results and measures them by colour. The
 * fixture writes and bakes the sources anew for each of its tests; draw() then keeps one sheet,
 * which boxOf() and count() search, so a test has to draw before it measures. The last test bakes
 * nothing: it walks the asset root and has the engine load what it finds there.
 */
#include "tools/contact/ContactSheet.h"

#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/storage/Files.h"
#include "engine/text/BitmapLabel.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Layout.h"
#include "tests/support/RenderTest.h"
#include "tools/bake/core/Baker.h"
#include "tools/bake/core/Files.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/contact/Cell.h"

using namespace engine;

namespace {

/// Sources go through the baker and then the engine, so this also holds the two to one format.
class ContactSheetTest : public RenderTest {
protected:
    ContactSheetTest() {
        const std::string typeface = "fonts/Quicksand-Bold.ttf";
        writeAsset(typeface, Files::read(typeface).value());
        put("s.sheet/dot.svg", R"(<svg width="50" height="50">
            <rect x="30" y="5" width="10" height="20" fill="#F00"/></svg>)");
        put("dot.svg",
            R"(<svg width="8" height="8"><rect width="8" height="8" fill="#F00"/></svg>)");
        // The leading _ keeps the baker from taking the drawing for a source of its own;
        // doll.rig.json names it as its drawing.
        put("_doll.svg", R"(<svg><rect id="body" x="10" y="20" width="30" height="60" fill="#F00"/>
            <rect id="arm" x="40" y="25" width="20" height="10" fill="#00F"/></svg>)");
        put("doll.rig.json", R"({"drawing": "_doll.svg", "origin": [25, 80], "bones": [
            {"name": "body", "parts": ["body"], "box": [15, 0, 10, 200]},
            {"name": "arm", "parent": "body", "at": [40, 25], "parts": ["arm"]}],
            "movements": [{"name": "drop", "frames": 10,
                           "tracks": {"arm": {"rotation": [[0, 90]], "y": [[0, -7]]}}}]})");
        put("l.layout.json", R"({"sheets": ["s.plist"], "children": [
            {"type": "image", "frame": "dot.png", "x": 25, "y": 25, "hold": "left bottom"},
            {"type": "panel", "size": [10, 10], "color": "#0000FF", "visible": false}]})");
        put("p.particles.json",
            R"({"picture": "dot.png", "burst": 1, "life": 1, "startSize": 20})");
        put("f.font.json", R"({"size": 60, "characters": "I", "fill": "#FF0000"})");
        // A constructor cannot hold an ASSERT, which returns, so a baking error is recorded here
        // and the test body still runs.
        EXPECT_THAT(bake::Baker({_art, Files::getAssetRoot()}, bake::allKinds()).run().errors,
                    testing::IsEmpty());
    }

    void put(const std::string& path, const std::string& text) {
        bake::writeFile(_art + '/' + path, text);
    }

    void draw(const contact::Options& options) {
        _sheet = contact::drawContactSheet(options).value();
    }

    /// In pixels from the top left corner.
    Rect boxOf(Color color) const {
        // Stays empty until the first match, so that the box does not stretch to the corner at 0,
        // 0. If no pixel has exactly this colour, the result is an empty Rect; blended edge pixels
        // do not count.
        std::optional<Rect> box;
        for (int row = 0; row < _sheet.getHeight(); ++row) {
            for (int column = 0; column < _sheet.getWidth(); ++column) {
                const Rect pixel(static_cast<float>(column), static_cast<float>(row), 1, 1);
                if (_sheet.getPixel(column, row) == color)
                    box = box.value_or(pixel).unionWith(pixel);
            }
        }
        return box.value_or(Rect());
    }

    long count(Color color) const { return std::ranges::count(_sheet.pixels(), color); }

    const std::string _art = Files::getWritablePath() + "art";
    Image _sheet;
};

TEST_F(ContactSheetTest, AFrameLiesInItsSizeAsItWasDrawn) {
    for (const float zoom : {1.f, 2.f}) {
        draw({.asset = "s.plist", .zoom = zoom, .backdrop = GREEN});
        // The red mark lies inside the frame, so the green around it still reaches all four edges.
        // At zoom 2 the box is 100 by 100, with the mark 60 and 10 from its corner and 20 by 40 in
        // size.
        EXPECT_EQ(boxOf(GREEN).size, Size(50, 50) * zoom);
        EXPECT_EQ(boxOf(RED), Rect(boxOf(GREEN).origin + Vec2(30, 5) * zoom, Size(10, 20) * zoom));
    }
}

TEST_F(ContactSheetTest, APartTurnsAroundItsJoint) {
    draw({.asset = "doll.ExportJson", .movement = "drop", .moments = 1});
    // The arm, 20 by 10, hangs to the right of its joint at 40, 25. A quarter turn clockwise puts
    // it at x 30 to 40 and y 25 to 45, and the track's y of -7 moves it 7 down. From the body's
    // corner at 10, 20 that is 20, 12.
    EXPECT_EQ(boxOf(BLUE), Rect(boxOf(RED).origin + Vec2(20, 12), {10, 20}));
    EXPECT_EQ(boxOf(RED).size, Size(30, 60));

    draw({.asset = "doll.ExportJson", .moments = 3});
    // One arm covers 20 * 10 = 200 pixels, and no pose may hide part of it.
    EXPECT_EQ(count(BLUE), 4 * 200) << "at rest and in three poses";

    // Calls the tool directly, since draw() takes the value for granted. Exactly one error must
    // come, and it must name the movement.
    EXPECT_FALSE(contact::drawContactSheet({.asset = "doll.ExportJson", .movement = "fly"}));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("fly")));
}

TEST_F(ContactSheetTest, ALayoutFillsTheWindowThatIsAskedFor) {
    contact::Options options{.asset = "l.ExportJson", .windows = {{1440, 1920}}, .backdrop = GREEN};
    draw(options);
    EXPECT_EQ(boxOf(GREEN).size, Size(720, 960));
    // The 50 by 50 frame is centred on 25, 25 from the bottom left, so its top edge is at 960 - 50
    // = 910. The mark inside it starts at 30, 5, hence 30, 915.
    EXPECT_EQ(boxOf(RED).origin - boxOf(GREEN).origin, Vec2(30, 915));
    EXPECT_EQ(count(BLUE), 0);

    options.all = true;
    draw(options);
    // The hidden panel of 10 by 10 is drawn only when everything is asked for.
    EXPECT_EQ(count(BLUE), 100);
}

TEST_F(ContactSheetTest, ShowsParticlesAndFonts) {
    draw({.asset = "p.plist", .moments = 2});
    // Each particle is 20 by 20. The cross replaces some of its red pixels, so only the sum of
    // both colours is known.
    EXPECT_EQ(count(RED) + count(contact::Cell::SPECIAL), 2 * 20 * 20) << "a cross lies on each";
    draw({.asset = "f.fnt"});
    EXPECT_NEAR(boxOf(RED).size.height, 42, 2);
}

using BakedAssetsTest = RenderTest;

TEST_F(BakedAssetsTest, TheEngineLoadsEveryOne) {
    int loaded = 0;
    for (const auto& path : bake::listSources(Files::getAssetRoot())) {
        const auto holds = [&](const char* text) {
            return Files::read(path)->find(text) != std::string::npos;
        };
        // The extension alone does not tell the kind: a layout and an armature share one, as do a
        // sprite sheet and a particle system, so the text inside decides.
        bool loads = true;
        if (path.ends_with(".ExportJson"))
            loads = holds("\"bones\"") ? ArmatureStore::add(path) : loadLayout(path) != nullptr;
        else if (path.ends_with(".plist"))
            loads = holds("<key>frames") ? SpriteSheet::load(path) != nullptr
                                         : ParticleSystem::create(path) != nullptr;
        else if (path.ends_with(".fnt")) loads = BitmapLabel::create(path, "0") != nullptr;
        else if (path.ends_with(".tmx")) loads = TileMap::create(path) != nullptr;
        else continue;
        EXPECT_TRUE(loads) << path;
        ++loaded;
        step();
    }
    // Without this, a folder with nothing to load would pass.
    EXPECT_GT(loaded, 0);
}

}  // namespace
