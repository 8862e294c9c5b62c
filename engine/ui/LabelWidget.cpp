/*
 * Keeps the widget as large as its label by taking the label's size after each new text.
 */
#include "engine/ui/LabelWidget.h"

namespace engine {

LabelWidget::LabelWidget(Label* label) : _label(label) {
    label->setAnchorPoint(anchor::BOTTOM_LEFT);
    addChild(label);
    takeLabelSize();
}

void LabelWidget::setText(const std::string& text) {
    _label->setString(text);
    takeLabelSize();
}

}  // namespace engine
