#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// `loadFrame` and `loadFile` set its normal picture. Without a disabled picture it looks the same
/// when it is disabled.
class Button : public Control {
public:
    /// From a picture file; null when that can't be read.
    static Button* create(const std::string& path);

    void setPressedPicture(SpriteFrame* frame) { _pressedPicture = frame; }
    void setDisabledPicture(SpriteFrame* frame) { _disabledPicture = frame; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ptr<SpriteFrame> _pressedPicture;
    Ptr<SpriteFrame> _disabledPicture;
};

}  // namespace engine
