/*
 * Shows text as a single picture, painted from the typeface at the density of the view. A layout
 * first finds the largest font size, in whole pixels, at which the text fits its box, then sets
 * the content size and the picture's place, and hands the texture a function that paints the same
 * block. Sizes within a Block are pixels, those of the style and the node are points, and density
 * converts between them.
 */
#include "engine/text/TrueTypeLabel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Lines.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr float SMALLEST_FONT_SIZE = 6;
/// Clear pixels around the picture, so that its edges fade out when it is scaled or turned.
constexpr int MARGIN = 2;

/// Lines of text at one size, in pixels.
struct Block {
    std::vector<std::string> lines;
    int fontSize = 0;
    int outline = 0;
    int lineHeight = 0;
    int longestLine = 0;

    int width() const { return longestLine + 2 * outline; }
    int height() const { return lineHeight * static_cast<int>(lines.size()) + 2 * outline; }
};

/// On a coarse view text is made twice as fine as needed. Halving it is exact, and it stays sharp
/// when a popup grows or the window is enlarged.
float textDensity() {
    const float pixelsPerPoint = Director::get().getPixelsPerPoint();
    // One pixel per point gives a density of 2, while 1.5 stays 1.5.
    return pixelsPerPoint < 1.5f ? 2 * pixelsPerPoint : pixelsPerPoint;
}

/// A damaged layout may ask for letters of any size.
int toPixels(float points, float density) {
    constexpr float LARGEST = 200;
    // The limit applies to points, before scaling: a size of 500 at density 2 gives 400 pixels,
    // and a negative one gives 0.
    return static_cast<int>(std::lround(std::clamp(points, 0.0f, LARGEST) * density));
}

Block arrange(Typeface& face, const std::string& text, int fontSize, int outline, float width) {
    const auto fits = [&](const std::string& line) {
        // The outline counts on both sides, as in Block::width, so that wrapping and the test in
        // fit agree.
        return face.measure(line, fontSize) + 2 * outline <= width;
    };
    Block block{width > 0 ? wrap(text, fits) : split(text, '\n'), fontSize, outline,
                face.getLineHeight(fontSize)};
    for (const std::string& line : block.lines) {
        block.longestLine = std::max(block.longestLine, face.measure(line, fontSize));
    }
    return block;
}

Block fit(Typeface& face, const std::string& text, const TextStyle& style, float density) {
    const Size box = style.box * density;
    const int outline = toPixels(style.outlineWidth, density);
    const int smallest = std::max(1, toPixels(SMALLEST_FONT_SIZE, density));
    // Each size is arranged afresh, since smaller letters may wrap into fewer lines. A 20 point
    // font at density 2 starts at 40 pixels and goes down to 12 at most; there the block is taken
    // even if it is too large. A box side of zero sets no limit.
    for (int fontSize = std::max(smallest, toPixels(style.fontSize, density));; --fontSize) {
        Block block = arrange(face, text, fontSize, outline, box.width);
        const bool fits = (box.width <= 0 || block.width() <= box.width) &&
                          (box.height <= 0 || block.height() <= box.height);
        if (fits || fontSize == smallest) return block;
    }
}

Image::Header pictureOf(const Block& block) {
    // An odd side gets one more pixel, 31 becoming 32, so that a picture at double density halves
    // to whole pixels. The extra one lies at the right or the bottom, because painting starts from
    // the top left.
    const auto even = [](int pixels) { return pixels + pixels % 2; };
    return {even(block.width() + 2 * MARGIN), even(block.height() + 2 * MARGIN)};
}

Image paint(Typeface& face, const Block& block, const TextStyle& style, float leftShare) {
    Image image(pictureOf(block).width, pictureOf(block).height);
    const auto paintLines = [&](Color color, int growth) {
        int top = MARGIN + block.outline;
        for (const std::string& line : block.lines) {
            const int spare = block.longestLine - face.measure(line, block.fontSize);
            const int left = MARGIN + block.outline + static_cast<int>(spare * leftShare);
            face.paint(image, line, block.fontSize, left, top, color, growth);
            top += block.lineHeight;
        }
    };
    // All outlines come before all letters, or the outline of one line could cover the letters of
    // the line above.
    if (block.outline > 0) paintLines(style.outlineColor, block.outline);
    paintLines(style.color, 0);
    return image;
}

}  // namespace

TrueTypeLabel* TrueTypeLabel::create(const std::string& text, const TextStyle& style,
                                     TextAlign alignment) {
    return Typeface::get() ? makeRef<TrueTypeLabel>(text, style, alignment) : nullptr;
}

TrueTypeLabel::TrueTypeLabel(std::string text, const TextStyle& style, TextAlign alignment)
    : Label(std::move(text), alignment), _style(style) {
    // Lays out at once, so that a new label has its size before it is first drawn.
    TrueTypeLabel::layOut();
}

void TrueTypeLabel::setStyle(const TextStyle& style) {
    _style = style;
    layOut();
}

void TrueTypeLabel::setFontSize(float fontSize) {
    _style.fontSize = fontSize;
    layOut();
}

void TrueTypeLabel::layOut() {
    Typeface* face = Typeface::get();
    if (!face) return;

    const float density = textDensity();
    const Block block = fit(*face, getString(), _style, density);
    _fittedFontSize = block.fontSize / density;
    _lineCount = static_cast<int>(block.lines.size());
    _texture = nullptr;
    if (block.longestLine > 0) {
        // The function holds copies of the block and style, so it doesn't depend on the label when
        // it runs. The face is held by pointer and must outlive the texture. The size given here
        // and the image from paint both come from pictureOf and must stay equal.
        _texture = makeRef<Texture>("", pictureOf(block), density,
                                    [face, block, style = _style, share = leftShare()] {
                                        return paint(*face, block, style, share);
                                    });
    }

    const Size used(block.width() / density, block.height() / density);
    const Size size(_style.box.width > 0 ? _style.box.width : used.width,
                    _style.box.height > 0 ? _style.box.height : used.height);
    setContentSize(size);
    // The block is centred in height, and the margin hangs over its edges. At density 2, a centred
    // block of 120 by 60 pixels in a box of 100 by 50 points uses 60 by 30 points; its picture is
    // 124 by 64 pixels and starts at 20 - 1 = 19 and 40 - 31 = 9.
    _pictureOrigin = {
        (size.width - used.width) * leftShare() - MARGIN / density,
        (size.height + used.height) / 2 - (pictureOf(block).height - MARGIN) / density};
}

void TrueTypeLabel::draw(Renderer& renderer, const DrawState& state) {
    if (!_texture) return;
    const Rect whole({}, _texture->getSize());
    // The picture's offset joins the transform before snapping, so the snapping takes account of
    // where the picture itself lies.
    const DrawState placed{state.toWorld * Affine::from(_pictureOrigin), state.color};
    renderer.drawQuad(*_texture, whole, whole, renderer.snappedToPixels(placed));
}

}  // namespace engine
