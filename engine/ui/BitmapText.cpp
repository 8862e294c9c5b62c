/*
 * Wraps a bitmap font label in a widget, once the label has loaded; without one, no widget is
 * made.
 */
#include "engine/ui/BitmapText.h"

#include "engine/text/BitmapLabel.h"

namespace engine {

BitmapText* BitmapText::create(const std::string& fontPath, const std::string& text) {
    auto* label = BitmapLabel::create(fontPath, text);
    return label ? makeRef<BitmapText>(label) : nullptr;
}

BitmapText::BitmapText(BitmapLabel* label) : LabelWidget(label) {}

}  // namespace engine
