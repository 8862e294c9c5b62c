#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A font in the text form of the BMFont format, with one page.
class BitmapFont : public Ref {
public:
    struct Glyph {
        Rect rect;    ///< In the page, from its top left corner.
        Vec2 offset;  ///< From the pen, and down from the top of the line.
        float advance = 0;
    };

    /// Shared with all who still hold it. Null, and an error line, when it can't be loaded.
    static BitmapFont* load(const std::string& path);

    bool init(const std::string& path);

    Texture& getPage() const { return *_page; }
    float getLineHeight() const { return _lineHeight; }
    const Glyph* findGlyph(char32_t character) const;
    float getKerning(char32_t first, char32_t second) const;

private:
    void readLine(const std::string& line, std::string& pageFile);

    Ptr<Texture> _page;
    float _lineHeight = 0;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

}  // namespace engine
