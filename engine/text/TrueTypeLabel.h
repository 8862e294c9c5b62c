#pragma once

#include <string>

#include "engine/text/Label.h"

namespace engine {

class Texture;

struct TextStyle {
    float fontSize = 24;
    Color color = Color::WHITE;
    Color outlineColor = Color::BLACK;
    float outlineWidth = 0;
    /// With a width, the text wraps at it; with a height too, it shrinks until it fits, and stands
    /// in the middle of that height. What is given here is the label's content size.
    Size box;
};

/// Text in the game's typeface, as sharp as the view can show it.
class TrueTypeLabel : public Label {
public:
    /// Null, and an error line, when the typeface is missing from the assets.
    static TrueTypeLabel* create(const std::string& text, const TextStyle& style = {},
                                 TextAlign alignment = TextAlign::Center);

    TrueTypeLabel(std::string text, const TextStyle& style, TextAlign alignment);

    void setStyle(const TextStyle& style);
    const TextStyle& getStyle() const { return _style; }
    void setFontSize(float fontSize);
    /// The font size after shrinking.
    float getFittedFontSize() const { return _fittedFontSize; }
    int countLines() const { return _lineCount; }

protected:
    void layOut() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TextStyle _style;
    Ptr<Texture> _texture;
    Vec2 _pictureOrigin;
    float _fittedFontSize = 0;
    int _lineCount = 0;
};

}  // namespace engine
