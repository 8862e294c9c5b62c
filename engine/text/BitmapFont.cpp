/*
 * Reads a font's description line by line into tables of glyphs and kernings, then fetches the
 * page picture that the glyph rectangles refer to. Fonts in use are shared by full path, so two
 * spellings of one path give the same font. After init the tables no longer change, and layout
 * only looks things up in them.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/text/Lines.h"

namespace engine {
namespace {

/// The value of `key=value` or `key="a value"` in a line; null when there is none.
Value field(const std::string& line, const std::string& key) {
    // The blank in front keeps "x" from matching inside a longer key. In "char id=65 x=10 y=4" the
    // match for "x" is at 10, the value starts at 13 and ends at the blank at 15. A value that
    // ends the line finds npos, and substr then takes all that is left.
    size_t start = line.find(' ' + key + '=');
    if (start == line.npos) return {};
    start += key.size() + 2;
    const bool quoted = line[start] == '"';
    if (quoted) ++start;
    return line.substr(start, line.find_first_of(quoted ? "\"" : " \r", start) - start);
}

}  // namespace

BitmapFont* BitmapFont::load(const std::string& path) {
    static std::map<std::string, Weak<BitmapFont>> living;
    // The table holds fonts weakly, so a caller must keep the result in a Ptr. A failed load
    // leaves the entry empty, and the next call tries again.
    Weak<BitmapFont>& font = living[Files::fullPath(path)];
    if (!font) font = createRef<BitmapFont>(path);
    return font;
}

bool BitmapFont::init(const std::string& path) {
    const auto text = Files::readOrLog(path);
    if (!text) return false;

    std::string pageFile;
    for (const std::string& line : split(*text, '\n')) readLine(line, pageFile);
    if (pageFile.empty() || _lineHeight <= 0 || _glyphs.empty()) {
        logError("Cannot load the font %s: it needs a line height, a page and characters",
                 path.c_str());
        return false;
    }
    _page = TextureCache::get().addImage(Files::folderOf(path) + pageFile);
    return _page != nullptr;
}

void BitmapFont::readLine(const std::string& line, std::string& pageFile) {
    const auto number = [&line](const char* key) { return field(line, key).asFloat(); };
    const auto character = [&line](const char* key) {
        return static_cast<char32_t>(field(line, key).asInt());
    };

    if (line.starts_with("common ")) {
        _lineHeight = number("lineHeight");
    } else if (line.starts_with("page ")) {
        pageFile = field(line, "file").asString();
    } else if (line.starts_with("char ")) {
        _glyphs[character("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                    {number("xoffset"), number("yoffset")},
                                    number("xadvance")};
    } else if (line.starts_with("kerning ")) {
        _kernings[{character("first"), character("second")}] = number("amount");
    }
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

}  // namespace engine
