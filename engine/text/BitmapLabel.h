#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"

namespace engine {

class BitmapFont;

/// Text in a ".fnt" font. Characters that the font lacks are left out.
class BitmapLabel : public Label {
public:
    /// Null, and an error line, when the font can't be loaded.
    static BitmapLabel* create(const std::string& fontPath, const std::string& text,
                               TextAlign alignment = TextAlign::Center);

    BitmapLabel(std::string text, TextAlign alignment);

    /// False, and an error line, when the font can't be loaded; the label then stays as it is.
    bool setFont(const std::string& fontPath);
    const std::string& getFontPath() const { return _fontPath; }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Quad {
        Rect source;
        Rect target;
    };

    std::string _fontPath;
    Ptr<BitmapFont> _font;
    std::vector<Quad> _quads;
};

}  // namespace engine
