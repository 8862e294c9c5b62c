/*
 * Keeps a label's text and alignment, and has the subclass lay out anew only when one really
 * changes.
 */
#include "engine/text/Label.h"

namespace engine {

Label::Label(std::string text, TextAlign alignment)
    : _text(std::move(text)), _alignment(alignment) {
    // No layout here: layOut is still pure virtual, so subclasses start it themselves.
    setAnchorPoint(anchor::CENTER);
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void Label::setAlignment(TextAlign alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    layOut();
}

float Label::leftShare() const {
    if (_alignment == TextAlign::Left) return 0;
    return _alignment == TextAlign::Center ? 0.5f : 1;
}

}  // namespace engine
