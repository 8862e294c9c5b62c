#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// What buttons and check boxes share: they are at least 76 points across to the finger, and squash
/// with their children when pressed. The squash is only drawn; it changes no scale or position.
class Control : public ImageView {
public:
    Control();

    /// The factors by which it is drawn wider and taller at this moment.
    Vec2 getSquash() const;

protected:
    bool isControl() const override { return true; }
    void onPressedChanged() override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    float getDepth(bool pressed) const;

    double _changedAt = 0;
    float _depthAtChange = 0;
};

}  // namespace engine
