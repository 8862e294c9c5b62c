/*
 * Chooses a picture at every draw, so a change of state needs no update of its own.
 */
#include "engine/ui/Button.h"

namespace engine {

Button* Button::create(const std::string& path) {
    auto* button = makeRef<Button>();
    return button->loadFile(path) ? button : nullptr;
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    SpriteFrame* picture = getPicture();
    // Disabled wins over pressed when both apply and have pictures.
    if (!isEnabled() && _disabledPicture) picture = _disabledPicture;
    else if (isPressed() && _pressedPicture) picture = _pressedPicture;
    drawPicture(renderer, state, picture);
}

}  // namespace engine
