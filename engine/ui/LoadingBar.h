#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// Shows a share of its picture, from the left.
class LoadingBar : public ImageView {
public:
    static LoadingBar* create();

    /// Clamped to 0..100; 100 at first.
    void setPercent(float percent);
    float getPercent() const { return _percent; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float _percent = 100;
};

}  // namespace engine
