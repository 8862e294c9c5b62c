/*
 * Lays out bitmap and TrueType labels, draws them and compares the pixels with positions worked
 * out by hand. A test sets up the label, calls capture() or countPixels() to draw the scene, and
 * then reads the painted box or single colours from that picture, so a change to the label needs a
 * new capture before it can be seen.
 */
#include <gmock/gmock.h>

#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "tests/support/RenderTest.h"

using namespace engine;

namespace {

class LabelTest : public RenderTest {
protected:
    // Writes a font of two glyphs, a red "1" (49) and a green "×" (215), ten pixels square each.
    // The CRLF line ends and the space in the quoted file name are there for the parser to cope
    // with.
    void writeFont() {
        writePicture("fonts/two words.png", picture({"RG"}));
        writeAsset("fonts/digits.fnt",
                   "info face=\"Digits\" size=20\r\n"
                   "common lineHeight=20 base=16 scaleW=20 scaleH=10 pages=1\r\n"
                   "page id=0 file=\"two words.png\"\r\n"
                   "char id=49 x=0 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=12\r\n"
                   "char id=215 x=10 y=0 width=10 height=10 xoffset=0 yoffset=10 xadvance=14\r\n"
                   "kerning first=49 second=215 amount=-2\r\n");
    }

    // Anchors the label at its lower left corner, so that expected pixels are simply the position
    // plus the glyph's offset.
    template <class T>
    static T* addAt(T* label, Vec2 lowerLeft) {
        label->setAnchorPoint(anchor::BOTTOM_LEFT);
        label->setPosition(lowerLeft);
        return add(label);
    }

    // Captures the scene anew on each call. Callers that read paintedBox() afterwards rely on
    // that.
    int countPixels(const std::function<bool(Color)>& matches) {
        return static_cast<int>(std::ranges::count_if(capture().pixels(), matches));
    }
};

TEST_F(LabelTest, BitmapGlyphsFollowOffsetsAndKerningAndUnknownOnesAreLeftOut) {
    writeFont();
    const Label* label = addAt(BitmapLabel::create("fonts/digits.fnt", "1?×"), {100.3f, 100});
    // The "?" has no glyph and takes no room, and the kerning joins its neighbours across it: 12 -
    // 2 + 14 = 24.
    EXPECT_EQ(label->getContentSize(), Size(24, 20));
    capture();
    // The position 100.3 lands on pixel 100. The "1" covers x 101 to 111 and y 108 to 118, the "×"
    // x 110 to 120 and y 100 to 110, which together make 19 by 18.
    EXPECT_EQ(paintedBox(), Rect(101, 100, 19, 18));
    EXPECT_EQ(at(101, 117), RED);
    EXPECT_EQ(at(110, 100), GREEN);
}

TEST_F(LabelTest, BitmapLinesAreAligned) {
    writeFont();
    Label* label = addAt(BitmapLabel::create("fonts/digits.fnt", ""), {});
    label->setString("111\n×");
    EXPECT_EQ(label->getContentSize(), Size(36, 40));
    // The lines are 3 * 12 = 36 and 14 wide, so the "×" starts at 0, at (36 - 14) / 2 = 11 or at
    // 22.
    for (const auto& [alignment, left] :
         {std::pair(TextAlign::Left, 0.0f), {TextAlign::Center, 11}, {TextAlign::Right, 22}}) {
        label->setAlignment(alignment);
        capture();
        EXPECT_EQ(at(left, 5), GREEN);
        EXPECT_EQ(at(left + 9, 5), GREEN);
    }
}

TEST_F(LabelTest, BadBitmapFontGivesNullAndOneErrorLine) {
    // Has a key without a value, a quote left open and a glyph without a number, each at the end
    // of its line or of the file.
    writeAsset("junk.fnt", "common lineHeight=\npage file=\"\nchar id=");
    for (const char* path : {"none.fnt", "junk.fnt"}) {
        EXPECT_EQ(BitmapLabel::create(path, "1"), nullptr);
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
    }
}

TEST_F(LabelTest, TrueTypeTextIsAlignedInItsBoxAndEmptyTextShowsNothing) {
    auto* label =
        addAt(TrueTypeLabel::create("HH", {.fontSize = 40, .box = {300, 100}}), {100, 100});
    for (const auto& [alignment, share] :
         {std::pair(TextAlign::Left, 0.0f), {TextAlign::Center, 0.5f}, {TextAlign::Right, 1}}) {
        label->setAlignment(alignment);
        capture();
        // The same share is taken of the painted box and of the 300 points of room: the left edge
        // lies near 100, the middle near 250, the right edge near 400. The 5 points of slack allow
        // for the blank space beside the letters.
        EXPECT_TRUE(isNear(paintedBox().at({share, 0.5f}), {100 + 300 * share, 150}, 5));
        EXPECT_NEAR(paintedBox().size.height, 28, 2);
    }
    label->setString("");
    capture();
    EXPECT_TRUE(paintedBox().isEmpty());
}

TEST_F(LabelTest, TrueTypeTextWrapsAndThenShrinksToFit) {
    auto* label = addAt(
        TrueTypeLabel::create("Drag the cuff onto the arm", {.fontSize = 40, .box = {280, 0}}),
        {100, 100});
    // A box height of 0 sets no limit, so the text wraps at 280 and keeps its full size.
    EXPECT_EQ(label->countLines(), 2);
    EXPECT_EQ(label->getFittedFontSize(), 40);

    // The first text has too many words for the height of 70. The second is a single word with no
    // place to wrap, so only a smaller font makes it fit the width.
    for (const char* text : {"Drag the cuff onto the arm and wait", "Sphygmomanometers"}) {
        label->setString(text);
        label->setStyle({.fontSize = 40, .outlineColor = RED, .outlineWidth = 3, .box = {280, 70}});
        capture();
        EXPECT_LT(label->getFittedFontSize(), 40);
        EXPECT_GT(label->getFittedFontSize(), 20);
        // The union equals the label's box only if nothing is painted outside it, the outline
        // included.
        EXPECT_EQ(paintedBox().unionWith(label->getWorldBox()), label->getWorldBox());
    }
}

TEST_F(LabelTest, OutlineSurroundsTheLettersEvenly) {
    auto* label = add(TrueTypeLabel::create("H", {.fontSize = 80, .color = GREEN}));
    label->setPosition(200, 200);
    const int green = countPixels([](Color pixel) { return pixel == GREEN; });
    const Rect plain = paintedBox();

    label->setStyle({.fontSize = 80, .color = GREEN, .outlineColor = RED, .outlineWidth = 4});
    // An equal count shows that the outline lies around the letter and covers none of its solid
    // pixels.
    EXPECT_EQ(countPixels([](Color pixel) { return pixel == GREEN; }), green);
    EXPECT_TRUE(isNear(paintedBox().origin, plain.origin - Vec2(4, 4), 1.5f));
    EXPECT_TRUE(isNear(paintedBox().center(), plain.center(), 1));
    EXPECT_EQ(at(plain.minX() - 2, plain.midY()), RED);
}

TEST_F(LabelTest, TrueTypeTextIsSharpOnADenseView) {
    useView({1920, 1440}, {640, 480});
    // At three pixels to the point, 200.1 falls between pixels, so the edges stay crisp only if
    // the text is both drawn at the dense size and set on whole pixels.
    add(TrueTypeLabel::create("H", {.fontSize = 40}))->setPosition(200.1f, 200.1f);
    const int solid = countPixels([](Color pixel) { return pixel.r == 255; });
    const int blurred = countPixels([](Color pixel) { return pixel.r > 0 && pixel.r < 255; });
    EXPECT_NEAR(paintedBox().size.height, 28, 1);
    EXPECT_LT(blurred, solid / 4);
}

}  // namespace
