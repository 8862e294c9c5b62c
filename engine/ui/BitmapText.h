#pragma once

#include "engine/ui/LabelWidget.h"

namespace engine {

class BitmapLabel;

/// Text in a bitmap font.
class BitmapText : public LabelWidget {
public:
    /// Null, and an error line, when the font can't be read.
    static BitmapText* create(const std::string& fontPath, const std::string& text);
    explicit BitmapText(BitmapLabel* label);

    /// It is always as large as its text.
    void setContentSize(Size) override {}
};

}  // namespace engine
