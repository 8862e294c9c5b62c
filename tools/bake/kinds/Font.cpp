/*
 * Draws each character of a font description with cairo, packs the pictures into an atlas, and
 * writes a text ".fnt" file that tells where each one lies and how it is placed. The glyphs, the
 * frames and the atlas rects run in parallel, so one index means the same character in all three.
 * Letters are drawn around a pen on the baseline, and bakeFont() turns these positions into
 * distances from the top of the line.
 */
#include "tools/bake/kinds/Font.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <cmath>
#include <set>
#include <sstream>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/Schema.h"
#include "tools/bake/image/Atlas.h"
#include "tools/bake/image/Encode.h"

namespace bake {
namespace {

constexpr const char* TYPEFACE = "Quicksand";
/// The height of its capitals and figures, as a share of the size.
constexpr double CAP_HEIGHT = 0.7;
constexpr double LINE_HEIGHT = 1.2;

struct Style {
    double size;
    std::string top, bottom, outline;
    double outlineWidth;
};

struct Glyph {
    gunichar code;
    int advance;
};

/// Without it another typeface would silently take its place.
void requireTypeface() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(TYPEFACE));
    // Lists only fonts that fit the name, where a request for a match would settle for the nearest
    // one.
    FcFontSet* fonts = FcFontList(nullptr, pattern, nullptr);
    const bool isInstalled = fonts && fonts->nfont > 0;
    FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    if (!isInstalled) throw BakeError(std::string(TYPEFACE) + " is not installed");
}

// A single fill colour serves as both ends of the gradient; of a list, the first and the last
// count. Without an "outline" the width is zero whatever "outlineWidth" says, so the spacing
// doesn't grow for an outline that isn't drawn.
Style styleOf(const Json& font) {
    const Json fill = font.value("fill", Json("#FFFFFF"));
    const bool hasOutline = font.contains("outline");
    return {font["size"], fill.is_array() ? fill.front() : fill,
            fill.is_array() ? fill.back() : fill, font.value("outline", "#00000000"),
            hasOutline ? font.value("outlineWidth", 2.0) : 0};
}

// The space is always there. If "characters" is left out, the printable ASCII characters come too,
// 95 with the space; if it is given, it replaces them. The set drops duplicates and sorts by code,
// so the order in which they are listed makes no difference to the output.
std::set<gunichar> charactersOf(const Json& font) {
    std::set<gunichar> codes = {' '};
    if (!font.contains("characters"))
        for (gunichar code = '!'; code <= '~'; ++code) codes.insert(code);
    const std::string listed = font.value("characters", "");
    for (const char* at = listed.c_str(); *at; at = g_utf8_next_char(at))
        codes.insert(g_utf8_get_char(at));
    return codes;
}

/// From the top of the capitals down to the baseline.
void setGradient(cairo_t* cairo, const Style& style, const std::string& top,
                 const std::string& bottom) {
    // The baseline is at zero and up is negative: at size 40 the gradient runs from -28 to 0.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, -style.size * CAP_HEIGHT, 0, 0);
    // The added "FF" makes a colour of six digits opaque. One of eight digits keeps its own alpha,
    // since only the first four pairs are read; that is how the default outline stays clear.
    for (const auto& [offset, color] : {std::pair{0, top + "FF"}, std::pair{1, bottom + "FF"}}) {
        const auto channel = [&, &color = color](int index) {
            return std::stoi(color.substr(1 + 2 * index, 2), nullptr, 16) / 255.0;
        };
        cairo_pattern_add_color_stop_rgba(gradient, offset, channel(0), channel(1), channel(2),
                                          channel(3));
    }
    // The context takes its own reference, so ours can be given up at once.
    cairo_set_source(cairo, gradient);
    cairo_pattern_destroy(gradient);
}

/// Draws the letter with its baseline at the origin, and returns its advance.
double drawLetter(cairo_t* cairo, const Style& style, const char* letter) {
    cairo_select_font_face(cairo, TYPEFACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, letter, &extents);

    // Half an outline of room on either side keeps it off its neighbour's fill.
    cairo_move_to(cairo, style.outlineWidth / 2, 0);
    cairo_text_path(cairo, letter);
    setGradient(cairo, style, style.outline, style.outline);
    // The stroke lies centred on the letter's edge, so it needs twice the width: an outline of 3
    // is a stroke of 6, whose inner half the fill then covers. Hence the stroke comes first, and
    // keeps the path for the fill.
    cairo_set_line_width(cairo, 2 * style.outlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cairo);
    setGradient(cairo, style, style.top, style.bottom);
    cairo_fill(cairo);
    // The two halves of room add up to one outline width.
    return extents.x_advance + style.outlineWidth;
}

/// The frame's place is relative to the pen on the baseline.
Frame drawGlyph(const Style& style, Glyph& glyph) {
    // The pen stands in the middle of a square that reaches this far each way. Size 40 with an
    // outline of 3 reaches 60 + 6 + 2 = 68 points, so the image is 272 pixels wide.
    const int reach = static_cast<int>(std::ceil(1.5 * style.size + 2 * style.outlineWidth)) + 2;
    // Zeroed, because g_unichar_to_utf8 doesn't terminate what it writes.
    char letter[8] = {};
    g_unichar_to_utf8(glyph.code, letter);
    Image image(2 * reach * DENSITY, 2 * reach * DENSITY);
    image.paint([&](cairo_t* cairo) {
        cairo_scale(cairo, DENSITY, DENSITY);
        cairo_translate(cairo, reach, reach);
        glyph.advance = static_cast<int>(std::lround(drawLetter(cairo, style, letter)));
    });
    Frame frame = trimmedFrame(letter, image);
    // A space has no ink and keeps its empty place, but its advance is already set.
    if (frame.place.isEmpty()) return frame;
    // Moves the origin from the corner of the image to the pen.
    frame.place.x -= reach;
    frame.place.y -= reach;
    return frame;
}

}  // namespace

void bakeFont(Job& job) {
    const auto& [path, stem, variant] = job.source();
    const Json font = readJson(job, path, variant);
    checkObject(font,
                {{"size", is::between(4, 400)},
                 {"characters", is::text},
                 {"fill", is::oneOrMore(is::color)},
                 {"outline", is::color},
                 {"outlineWidth", is::between(0, 40)}},
                {"size"});
    requireTypeface();

    const Style style = styleOf(font);
    std::vector<Glyph> glyphs;
    std::vector<Frame> frames;
    // The reference from emplace_back is used only until drawGlyph() returns, before the vector
    // can grow again.
    for (const gunichar code : charactersOf(font))
        frames.push_back(drawGlyph(style, glyphs.emplace_back(Glyph{code})));
    const Atlas atlas = pack(frames);

    // Figures stand in the middle of the line, so that a centred label looks centred.
    const long lineHeight = std::lround(style.size * LINE_HEIGHT + 2 * style.outlineWidth);
    // At size 40 with an outline of 3 the line is 54 high and the base (54 + 28) / 2 = 41.
    // Capitals then span 13 to 41, with 13 points free above and below.
    const long base = std::lround((lineHeight + style.size * CAP_HEIGHT) / 2);
    std::ostringstream text;
    text << "info face=\"" << TYPEFACE << "\" size=" << std::lround(style.size) << " bold=1\n"
         << "common lineHeight=" << lineHeight << " base=" << base
         << " scaleW=" << atlas.image.width() / DENSITY
         << " scaleH=" << atlas.image.height() / DENSITY << " pages=1\n"
         << "page id=0 file=\"" << fileNameOf(stem) << ".png\"\n"
         << "chars count=" << glyphs.size() << '\n';
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const Box& rect = atlas.rects[index];
        const Box& place = frames[index].place;
        text << "char id=" << glyphs[index].code << " x=" << rect.x << " y=" << rect.y
             << " width=" << rect.width << " height=" << rect.height << " xoffset=" << place.x
             << " yoffset=" << base + place.y << " xadvance=" << glyphs[index].advance
             << " page=0 chnl=15\n";
    }
    job.write(stem + ".fnt", text.str());
    writeBothDensities(job, stem, ".png", atlas.image);
}

}  // namespace bake
