/*
 * Keeps one SDL_ttf font, loaded at the first `get`, and measures and paints single lines of text
 * with it. The font has one current size and outline, which measuring and painting share, so each
 * selects its own before it asks the font for anything. Painting blends the letters into an image
 * in memory.
 */
#include "engine/text/Typeface.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/Surface.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Both colours are premultiplied.
Color over(Color top, Color bottom) {
    const auto rest = static_cast<uint8_t>(255 - top.a);
    const Color kept = bottom * Color{rest, rest, rest, rest};
    const auto sum = [](int x, int y) { return static_cast<uint8_t>(x + y); };
    return {sum(top.r, kept.r), sum(top.g, kept.g), sum(top.b, kept.b), sum(top.a, kept.a)};
}

}  // namespace

Typeface* Typeface::instance() {
    static Typeface* const face = new Typeface;  // Labels may outlive every static.
    return face;
}

void Typeface::unload() {
    // The font reads its letters from `_bytes` for as long as it is open, so it has to close
    // before the assignment below frees them and resets the size and the growth.
    TTF_CloseFont(instance()->_font);
    *instance() = {};
}

Typeface* Typeface::get() {
    Typeface* const face = instance();
    if (face->_font) return face;

    auto bytes = Files::readOrLog(PATH);
    if (!bytes) return nullptr;
    face->_bytes = std::move(*bytes);
    if (TTF_WasInit() || TTF_Init() == 0) {
        SDL_RWops* source =
            SDL_RWFromConstMem(face->_bytes.data(), static_cast<int>(face->_bytes.size()));
        face->_font = TTF_OpenFontRW(source, SDL_TRUE, face->_fontSize);
    }
    if (!face->_font) {
        logError("Cannot load the font %s: %s", PATH, TTF_GetError());
        return nullptr;
    }
    // Hinting would bend the round letters, and make a line's width depend on the view.
    TTF_SetFontHinting(face->_font, TTF_HINTING_NONE);
    return face;
}

void Typeface::select(int fontSize, int growth) {
    // The two fields mirror the font's own state, so asking for the same size again skips SDL_ttf,
    // which drops its cached glyphs when the size changes.
    if (fontSize != _fontSize) TTF_SetFontSize(_font, _fontSize = fontSize);
    if (growth != _growth) TTF_SetFontOutline(_font, _growth = growth);
}

int Typeface::getLineHeight(int fontSize) {
    select(fontSize, 0);
    return TTF_FontHeight(_font);
}

int Typeface::measure(const std::string& line, int fontSize) {
    select(fontSize, 0);
    int width = 0;
    TTF_SizeUTF8(_font, line.c_str(), &width, nullptr);
    return width;
}

void Typeface::paint(Image& image, const std::string& line, int fontSize, int left, int top,
                     Color color, int growth) {
    select(fontSize, growth);
    const auto ink =
        toImage(Surface(TTF_RenderUTF8_Blended(_font, line.c_str(), {255, 255, 255, 255})));
    if (!ink) return;  // An empty line has no picture.

    // The ink is white, so only its alpha counts, as cover: a colour of alpha 128 at cover 128
    // paints with an alpha of about 64.
    const Color premultiplied = color * Color{color.a, color.a, color.a, 255};
    for (int row = 0; row < ink->getHeight(); ++row) {
        for (int column = 0; column < ink->getWidth(); ++column) {
            const uint8_t cover = ink->getPixel(column, row).a;
            if (cover == 0) continue;
            // An outlined picture is `growth` larger on each side. With growth 3 and left 10 it
            // starts at column 7, which keeps the letters where a plain `paint` puts them.
            const int x = left - growth + column, y = top - growth + row;
            const Color paint = premultiplied * Color{cover, cover, cover, cover};
            image.setPixel(x, y, over(paint, image.getPixel(x, y)));
        }
    }
}

}  // namespace engine
