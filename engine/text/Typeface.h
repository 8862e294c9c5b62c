#pragma once

#include <string>

#include "engine/render/Image.h"

struct _TTF_Font;

namespace engine {

/// The game's TrueType face. All lengths are in pixels.
class Typeface {
public:
    static constexpr const char* PATH = "fonts/Quicksand-Bold.ttf";

    /// Null, and an error line, when the file can't be loaded. Once loaded, it stays.
    static Typeface* get();
    /// The next `get` reads the file again.
    static void unload();

    int getLineHeight(int fontSize);
    int measure(const std::string& line, int fontSize);
    /// Paints a line over a premultiplied image, with its top left corner at (left, top). With
    /// `growth`, the letters are that much thicker all round, which makes their outline.
    void paint(Image& image, const std::string& line, int fontSize, int left, int top, Color color,
               int growth = 0);

private:
    static Typeface* instance();
    void select(int fontSize, int growth);

    std::string _bytes;
    _TTF_Font* _font = nullptr;
    int _fontSize = 1;
    int _growth = 0;
};

}  // namespace engine
