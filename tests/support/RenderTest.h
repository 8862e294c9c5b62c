#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

/// An `EngineTest` with a 640×960 view that is really drawn on, over black, and read back.
class RenderTest : public EngineTest {
protected:
    static constexpr engine::Color RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};
    static constexpr engine::Color WHITE{255, 255, 255}, BLACK{0, 0, 0}, CLEAR{0, 0, 0, 0};

    /// A frame of a test's sheet: a plain colour.
    struct Swatch {
        std::string name;
        engine::Color color;
        engine::Size size{20, 20};
    };

    RenderTest();
    ~RenderTest() override;

    /// Replaces the view with one of that many pixels, which shows that many points.
    void useView(engine::Size pixels, engine::Size points);
    engine::OffscreenView& view() { return *_view; }

    /// Draws the scene as it is now, for `at` and `paintedBox` to look at.
    const engine::Image& capture();
    /// The colour at a point of the world.
    engine::Color at(float x, float y) const;
    /// The box in the world around everything that is not black.
    engine::Rect paintedBox() const;

    /// A picture drawn in letters, a row to a string: R, G, B, W, K for black and '.' for clear.
    /// Each letter is a square of `zoom` pixels.
    static engine::Image picture(const std::vector<std::string>& rows, int zoom = 10);
    /// A sprite of the image with its lower left corner at the position; it has no parent yet.
    static engine::Sprite* spriteOf(const engine::Image& image, engine::Vec2 position = {});
    void writePicture(const std::string& path, const engine::Image& image);
    /// Writes `stem`.plist and `stem`.png.
    void writeSheet(const std::string& stem, const std::vector<Swatch>& frames);

private:
    engine::OffscreenView* _view = nullptr;
    engine::Image _captured;
};

namespace engine {
void PrintTo(const Color& color, std::ostream* out);
}

/// For EXPECT_TRUE: whether each channel lies within the tolerance.
testing::AssertionResult isNear(engine::Color actual, engine::Color expected, int tolerance = 2);
