#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Text in a bitmap font. It is as large as its text.
class BitmapText : public Widget {
public:
    /// Null when the font can't be read.
    static BitmapText* create(const std::string& text, const std::string& fontPath);

    void setText(const std::string& text);
    const std::string& getText() const;
};

}  // namespace engine
