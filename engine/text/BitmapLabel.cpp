/*
 * Lays text out as one quad per glyph and draws the quads from the font's page. Measuring and
 * placing both go through walkLine, so a line's width agrees with where its glyphs stand. The
 * quads are rebuilt when the text, alignment or font changes, and drawing only replays them.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/Lines.h"

namespace engine {
namespace {

/// Calls `place(glyph, pen)` for each character that the font has, and answers the line's width.
template <class Place>
float walkLine(const BitmapFont& font, const std::string& line, Place place) {
    float pen = 0;
    char32_t previous = 0;
    for (char32_t character : decodeUtf8(line)) {
        const BitmapFont::Glyph* glyph = font.findGlyph(character);
        if (!glyph) continue;
        // Kerning moves the pen before the glyph is placed. With advances of 10 and a kerning of
        // -1, two glyphs stand at 0 and 9, and the width is 19. A character that the font lacks
        // never becomes the previous one, so its neighbours are kerned as a pair.
        pen += font.getKerning(std::exchange(previous, character), character);
        place(*glyph, pen);
        pen += glyph->advance;
    }
    return pen;
}

float widthOf(const BitmapFont& font, const std::string& line) {
    return walkLine(font, line, [](const BitmapFont::Glyph&, float) {});
}

}  // namespace

BitmapLabel* BitmapLabel::create(const std::string& fontPath, const std::string& text,
                                 TextAlign alignment) {
    // The constructor has no font to lay out with; setFont does the first layout.
    auto* label = makeRef<BitmapLabel>(text, alignment);
    return label->setFont(fontPath) ? label : nullptr;
}

BitmapLabel::BitmapLabel(std::string text, TextAlign alignment)
    : Label(std::move(text), alignment) {}

bool BitmapLabel::setFont(const std::string& fontPath) {
    BitmapFont* font = BitmapFont::load(fontPath);
    if (!font) return false;
    _font = font;
    _fontPath = fontPath;
    layOut();
    return true;
}

void BitmapLabel::layOut() {
    if (!_font) return;
    const std::vector<std::string> lines = split(getString(), '\n');
    Size size(0, _font->getLineHeight() * lines.size());
    for (const std::string& line : lines) size.width = std::max(size.width, widthOf(*_font, line));
    setContentSize(size);

    _quads.clear();
    float top = size.height;
    for (const std::string& line : lines) {
        // Rounding keeps a centred line off half units: 7 to spare gives 4 on the left.
        const float left = std::round((size.width - widthOf(*_font, line)) * leftShare());
        walkLine(*_font, line, [&](const BitmapFont::Glyph& glyph, float pen) {
            // Node heights count upwards, glyph offsets downwards. In a line with its top at 20, a
            // glyph 12 high with an offset of 3 gets its lower edge at 5.
            const Vec2 corner(left + pen + glyph.offset.x,
                              top - glyph.offset.y - glyph.rect.size.height);
            _quads.push_back({glyph.rect, {corner, glyph.rect.size}});
        });
        top -= _font->getLineHeight();
    }
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    const DrawState sharp = renderer.snappedToPixels(state);
    for (const Quad& quad : _quads) {
        renderer.drawQuad(_font->getPage(), quad.source, quad.target, sharp);
    }
}

}  // namespace engine
