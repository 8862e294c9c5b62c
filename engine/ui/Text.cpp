/*
 * Passes changes of font and box on to the TrueType label, then takes the size that the label ends
 * up with.
 */
#include "engine/ui/Text.h"

namespace engine {

Text* Text::create(const std::string& text, const TextStyle& style) {
    auto* label = TrueTypeLabel::create(text, style);
    return label ? makeRef<Text>(label) : nullptr;
}

void Text::setFontSize(float fontSize) {
    getLabel().setFontSize(fontSize);
    takeLabelSize();
}

void Text::setContentSize(Size size) {
    TextStyle style = getLabel().getStyle();
    style.box = size;
    getLabel().setStyle(style);
    takeLabelSize();
}

TrueTypeLabel& Text::getLabel() const {
    // The cast holds because the constructor takes nothing but a `TrueTypeLabel`.
    return static_cast<TrueTypeLabel&>(LabelWidget::getLabel());
}

}  // namespace engine
