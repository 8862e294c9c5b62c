/*
 * Flips the selected state on each tap, reports the new state to the change handler, and draws the
 * selected picture over the control's own.
 */
#include "engine/ui/CheckBox.h"

namespace engine {

CheckBox* CheckBox::create() {
    return makeRef<CheckBox>();
}

void CheckBox::onTapped() {
    _selected = !_selected;
    // The copy keeps the running handler alive if it calls `setChangeHandler` on this box.
    if (const ChangeHandler handler = _changeHandler) {
        handler(this, _selected ? CheckBoxEventType::Selected : CheckBoxEventType::Unselected);
    }
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
    Control::draw(renderer, state);
    if (!_selected || !_selectedPicture) return;
    const Size size = _selectedPicture->getSize();
    _selectedPicture->drawPart(renderer, state, {{}, size},
                               Rect::around(getContentSize().center(), size));
}

}  // namespace engine
