#pragma once

#include "engine/text/TrueTypeLabel.h"
#include "engine/ui/LabelWidget.h"

namespace engine {

/// TrueType text. It is as large as its text, unless it was given a size: then it wraps, and
/// shrinks to fit.
class Text : public LabelWidget {
public:
    /// Null, and an error line, when the typeface is missing.
    static Text* create(const std::string& text, const TextStyle& style = {});
    explicit Text(TrueTypeLabel* label) : LabelWidget(label) {}

    void setFontSize(float fontSize);
    void setContentSize(Size size) override;
    TrueTypeLabel& getLabel() const;
};

}  // namespace engine
