/*
 * Checks the pixels of baked drawings: size and alpha, elements used from other files, variants,
 * the dark look and sheets. Most drawings are rows of plain rectangles, so that one sample in each
 * tells which rule applied there. A sample is taken well inside its rectangle unless the edge
 * itself is being tested.
 */
#include "tests/tools/bake/BakeTest.h"

namespace bake {
namespace {

using PictureTest = BakeTest;

// "b" comes before "a" on purpose: the first member as written is the default, not the first by
// alphabet. Choosing "a" turns the default's #F00 in a drawing into #00FF00.
constexpr const char* VARIANTS =
    R"({"kid": {"b": {"skin": "#F00"}, "a": {"skin": "#00FF00"}}, "mood": {"calm": {}, "glad": {}}})";

TEST_F(PictureTest, ComesInBothDensitiesThroughItsViewBox) {
    // The view box starts at (-10, -5), so the drawing's (0, 0) falls on pixel (10, 5), and on
    // (20, 10) at double density. The red must start exactly there.
    put("My Level/a.svg", R"(<svg width="20" height="10" viewBox="-10 -5 20 10">
        <rect width="10" height="5" fill="red"/>
        <rect x="-10" y="-5" width="4" height="4" fill="blue" opacity=".5"/></svg>)");
    put("b.jpg.svg", svg(32, 16, R"(<rect width="16" height="16"/>)"));
    bakeCleanly();

    const Image single = picture("My Level/a.png"), twin = picture("My Level/a@2x.png");
    EXPECT_EQ(single.box(), (Box{0, 0, 20, 10}));
    EXPECT_EQ(twin.box(), (Box{0, 0, 40, 20}));
    EXPECT_EQ(single.at(10, 5), RED);
    EXPECT_EQ(single.at(9, 5), CLEAR);
    EXPECT_EQ(twin.at(20, 10), RED);
    EXPECT_EQ(single.at(1, 1), 0x800000FF) << "alpha must be straight";

    // FF D8 opens every JPEG. The format has no alpha, so the unpainted right half must come out
    // white.
    EXPECT_THAT(asset("b@2x.jpg"), testing::StartsWith("\xFF\xD8"));
    // Both samples keep away from the edge at x = 16, where JPEG compression may smear the
    // colours.
    EXPECT_EQ(picture("b.jpg").at(2, 8), 0xFF000000);
    EXPECT_EQ(picture("b.jpg").at(30, 8), 0xFFFFFFFF);
}

// Three files are chained, and they reuse the ids "it" and "paint" and the class "a" with
// different meanings. Each element must keep those of the file it was written in.
TEST_F(PictureTest, UsedElementsBringTheirOwnDefinitionsAndStyles) {
    const auto paint = [](const std::string& color) {
        return R"(<linearGradient id="paint"><stop stop-color=")" + color +
               R"("/></linearGradient>)";
    };
    // The element is hidden, and so is its parent, which also scales by 9. Using it must show it
    // at its own size, without anything from that parent.
    put("_kit/deep/dot.svg", svg(9, 9, paint("blue") + R"x(<g display="none" transform="scale(9)">
        <rect id="it" display="none" width="10" height="10" fill="url(#paint)"/></g>)x"));
    // `deep/dot.svg` is found from the folder of this file. The clip is 5 wide, so the blue square
    // is cut between the samples at 2 and 7.
    put("_kit/things.svg",
        R"x(<svg fill="lime"><style>.a { fill: blue } g > rect.a { fill: red }</style>
        <clipPath id="cut"><use href="#shape"/></clipPath><rect id="shape" width="5" height="10"/>
        <g id="it"><use href="deep/dot.svg#it" clip-path="url(#cut)"/>
            <rect class="a" x="10" width="10" height="10"/><rect x="20" width="10" height="10"/>
        </g></svg>)x");
    // The last rectangle has the class "a" and sits in a `g`, so both rules of the other file
    // would match it if they got out.
    put("Level/a.svg", svg(50, 10, paint("red") + R"x(<use href="_kit/things.svg#it"/>
        <rect id="it" x="30" width="10" height="10" fill="url(#paint)"/>
        <g><rect class="a" x="40" width="10" height="10" fill="lime"/></g>)x"));
    bakeCleanly();

    const Image image = picture("Level/a.png");
    EXPECT_EQ(image.at(2, 5), BLUE) << "its own gradient, though the id is taken";
    EXPECT_EQ(image.at(7, 5), CLEAR) << "clipped";
    EXPECT_EQ(image.at(15, 5), RED) << "the more specific rule";
    EXPECT_EQ(image.at(25, 5), GREEN) << "the fill that it inherits at home";
    EXPECT_EQ(image.at(35, 5), RED);
    EXPECT_EQ(image.at(45, 5), GREEN) << "another file's style must not leak";
}

TEST_F(PictureTest, VariantsSwapColoursAndPieces) {
    put("_variants.json", VARIANTS);
    // The second rectangle needs both members at once and is marked hidden, which must not matter
    // when its condition holds. The first writes its red as `#ff0000` in a style, so colours must
    // match by value and not by spelling.
    put("_kit/kid.svg", svg(30, 10, R"(<g id="kid">
        <rect width="10" height="10" style="fill:#ff0000"/>
        <rect x="10" width="10" height="10" fill="#00F" data-only="kid=a mood=glad" display="none"/>
        <rect x="20" width="10" height="10" fill="#00F" data-only="mood=calm"/></g>)"));
    put("{kid}/plain.svg", svg(30, 10, R"(<use href="_kit/kid.svg#kid"/>)"));
    put("glad_{kid}.svg",
        svg(30, 10, R"(<use href="_kit/kid.svg#kid" data-variant="mood=glad"/>)"));
    // The last use swaps red and blue in one step. Done one after the other, the first rectangle
    // would turn blue and then red again.
    put("twins.svg", svg(30, 30, R"(<use href="_kit/kid.svg#kid"/>
        <use href="_kit/kid.svg#kid" y="10" data-variant="kid=a"/>
        <use href="_kit/kid.svg#kid" y="20" data-colors="#FF0000:#0000ff #00F:#F00"/>)"));
    bakeCleanly();

    // Samples the middle of the three rectangles, which are 10 wide.
    const auto row = [&](const std::string& path, int y = 5) {
        const Image image = picture(path);
        return std::vector{image.at(5, y), image.at(15, y), image.at(25, y)};
    };
    EXPECT_EQ(row("b/plain.png"), (std::vector{RED, CLEAR, BLUE}));
    EXPECT_EQ(row("a/plain.png"), (std::vector{GREEN, CLEAR, BLUE}));
    EXPECT_EQ(row("glad_b.png"), (std::vector{RED, CLEAR, CLEAR}));
    EXPECT_EQ(row("glad_a.png"), (std::vector{GREEN, BLUE, CLEAR}));
    EXPECT_EQ(row("twins.png", 5), row("b/plain.png")) << "the first member as written holds";
    EXPECT_EQ(row("twins.png", 15), row("a/plain.png"));
    EXPECT_EQ(row("twins.png", 25), (std::vector{BLUE, CLEAR, RED}));
}

TEST_F(PictureTest, DarkLookIsMutedAndKeepsHueAndShape) {
    put("_tool.svg", svg(9, 9, R"(<path id="tool" d="M0 5H10" stroke="red" stroke-width="6"/>)"));
    put("dark.svg", svg(20, 10, R"(<use href="_tool.svg#tool" x="5" data-look="dark"/>)"));
    bakeCleanly();

    const Image image = picture("dark.png");
    // The stroke is 6 wide around y = 5 and moved by 5, so it covers x from 5 to 15 and y from 2
    // to 8.
    EXPECT_EQ(image.ink(), (Box{5, 2, 10, 6}));
    const int red = image.at(10, 5) >> 16 & 0xFF, blue = image.at(10, 5) & 0xFF;
    EXPECT_GT(red, blue);
    // Pure red would have a gap of 255 between the two channels.
    EXPECT_LT(red - blue, 80);
}

TEST_F(PictureTest, SheetFramesAreTrimmedAndNeverBleed) {
    put("_variants.json", VARIANTS);
    put("s.sheet/sub/dot.svg",
        svg(40, 30, R"(<rect x="10" y="20" width="6" height="4" fill="blue"/>)"));
    put("s.sheet/full_{kid}.svg", svg(8, 8, R"(<rect width="8" height="8" fill="#F00"/>)"));
    put("s.sheet/nothing.svg", svg(50, 60, ""));
    put("s.sheet/_private.svg", "not even XML");
    bakeCleanly();

    const SheetFrame dot = frame("s", "sub/dot.png");
    // The ink at (10, 20) is cut out with one clear pixel around it, so the frame starts at (9,
    // 19). Seen from there, the full picture begins at (-9, -19).
    EXPECT_EQ(dot.content, (Box{-9, -19, 40, 30}));
    EXPECT_EQ(dot.pixels.box(), (Box{0, 0, 8, 6}));
    EXPECT_EQ(dot.pixels.ink(), (Box{1, 1, 6, 4}));
    // A picture without ink must still keep its full size.
    EXPECT_EQ(frame("s", "nothing.png").content, (Box{0, 0, 50, 60}));
    EXPECT_TRUE(frame("s", "nothing.png").pixels.ink().isEmpty());

    EXPECT_EQ(picture("s@2x.png").box(), picture("s.png").box().times(2));
    for (const auto& [name, color] : {std::pair{"full_b.png", RED}, {"full_a.png", GREEN}}) {
        // One pixel beyond the frame on every side must have the frame's own colour, or smoothing
        // at the edge would mix in a neighbour. At double density the rect is doubled first and
        // then grown by one.
        const Box rect = frame("s", name).rect;
        for (const Image& reach : {picture("s.png").cropped(rect.grown(1)),
                                   picture("s@2x.png").cropped(rect.times(2).grown(1))})
            for (int y = 0; y < reach.height(); ++y)
                for (int x = 0; x < reach.width(); ++x) ASSERT_EQ(reach.at(x, y), color) << name;
    }
}

}  // namespace
}  // namespace bake
