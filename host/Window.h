#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

struct SDL_Window;

/// The view on a desktop: a window that may be resized, with black bars around the picture.
class Window : public engine::View {
public:
    static constexpr const char* ICON = "icon.png";

    /// Null, and an error line, when there is no window or no GL context to be had.
    static std::unique_ptr<Window> open(const std::string& title);

    ~Window() override;

    /// Draws what the director shows.
    void present();
    const engine::Renderer& getRenderer() const { return _renderer; }
    float getShownPixelsPerPoint() const override;

    /// The world point at these fractions of the window, from its top left corner. On the bars it
    /// lies outside the visible rectangle.
    engine::Vec2 worldPointAt(engine::Vec2 fraction) const;
    /// The fractions of the window for a position of the mouse.
    engine::Vec2 fractionAt(int x, int y) const;

private:
    Window(const std::string& title, SDL_Window* window);
    engine::Rect getPictureBox() const;

    SDL_Window* _window;
    engine::Renderer _renderer;
};
