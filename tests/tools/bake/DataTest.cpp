/*
 * Checks the kinds that turn text into data: tables, layouts, particles and fonts. Each test
 * writes its sources, bakes them without errors and compares the text or JSON that comes out; the
 * font test also looks at the pixels.
 */
#include <cstdio>

#include "tests/tools/bake/BakeTest.h"
#include "tools/bake/core/Text.h"

namespace bake {
namespace {

using DataTest = BakeTest;
using testing::HasSubstr;

TEST_F(DataTest, EveryLineOfATableEndsInCrLf) {
    // The three lines end in LF, in CRLF and in nothing, so a CR must be neither doubled nor left
    // out.
    put("t.csv", "a,b\n1,2\r\n3,4");
    bakeCleanly();
    EXPECT_EQ(asset("t.csv"), "a,b\r\n1,2\r\n3,4\r\n");
}

TEST_F(DataTest, LayoutsTakeInChildrenAndSheetsOfIncludes) {
    put("_variants.json", R"({"kid": {"1": {}, "2": {}}})");
    put("ui.sheet/face{kid}.svg", svg(4, 4, ""));
    // The include takes the variant of the layout that includes it, so `face{kid}.png` becomes
    // `face2.png` in `l2`. Its children stand where the include stood, before the image, and its
    // sheet moves up to the layout.
    put("UI/_hud.layout.json", R"({"sheets": ["ui.plist"], "children": [
        {"type": "button", "frame": "face{kid}.png"}, {"type": "text"}]})");
    put("UI/l{kid}.layout.json", R"({"children": [  // a comment
        {"type": "panel", "children": [{"include": "_hud.layout.json"}, {"type": "image"}]}]})");
    bakeCleanly();

    const Json layout = jsonAsset("UI/l2.ExportJson");
    EXPECT_EQ(layout["sheets"], Json::array({"ui.plist"}));
    EXPECT_EQ(layout["children"][0]["children"].dump(),
              R"([{"type":"button","frame":"face2.png"},{"type":"text"},{"type":"image"}])");
}

TEST_F(DataTest, ParticlesBecomeAPropertyList) {
    put("a&b.svg", svg(4, 4, ""));
    put("p.particles.json",
        R"({"picture": "a&b.png", "rate": 5, "life": [0.5, 2], "follow": true})");
    bakeCleanly();

    std::string list;
    // Joining the words drops all white space, so the check doesn't depend on indentation. Whole
    // numbers become integers and others reals, even within one array.
    for (const auto& word : split(asset("p.plist"))) list += word;
    EXPECT_THAT(list, HasSubstr("<dict><key>picture</key><string>a&amp;b.png</string>"
                                "<key>rate</key><integer>5</integer><key>life</key><array>"
                                "<real>0.5</real><integer>2</integer></array>"
                                "<key>follow</key><true/></dict>"));
}

TEST_F(DataTest, FontGlyphsAreOutlinedAndCentredInTheirLine) {
    put("fonts/f.font.json", R"({"size": 80, "characters": "I×", "fill": "#FF0000",
                                 "outline": "#0000FF", "outlineWidth": 6})");
    bakeCleanly();

    const std::string font = asset("fonts/f.fnt");
    EXPECT_THAT(font, HasSubstr("file=\"f.png\"\nchars count=3\n"));
    // 215 is the code point of ×, which is two bytes in UTF-8; reading byte by byte would miss it.
    EXPECT_THAT(font, HasSubstr("char id=215 "));
    Box rect;
    int lineHeight = 0, left = 0, top = 0, advance = 0;
    // `at` throws if the text isn't found, so a missing entry can't pass as zeros.
    std::sscanf(&font.at(font.find("lineHeight")), "lineHeight=%d", &lineHeight);
    std::sscanf(&font.at(font.find("char id=73")),
                "char id=73 x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d",
                &rect.x, &rect.y, &rect.width, &rect.height, &left, &top, &advance);

    const Image letter = picture("fonts/f.png").cropped(rect);
    EXPECT_EQ(letter.at(rect.width / 2, rect.height / 2), RED);
    EXPECT_EQ(letter.at(4, rect.height / 2), BLUE);
    // A tolerance of 1 leaves room for rounding to whole pixels.
    EXPECT_NEAR(top + rect.height / 2.0, lineHeight / 2.0, 1);
    EXPECT_NEAR(left + rect.width / 2.0, advance / 2.0, 1);
}

}  // namespace
}  // namespace bake
