#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// TrueType text. It is as large as its text, unless it was given a size: then it wraps, and
/// shrinks to fit.
class Text : public Widget {
public:
    static Text* create(const std::string& text, float fontSize);

    void setText(const std::string& text);
    const std::string& getText() const;
    void setFontSize(float fontSize);
};

}  // namespace engine
