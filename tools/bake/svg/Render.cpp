/*
 * Draws SVG markup into images with librsvg. Either way the markup is wrapped in a Document, whose
 * view decides which part of the plane lands on the pixels. A whole drawing is rendered once
 * through a view of its own size. Loose markup has no size, so it is measured first and then drawn
 * through ever wider views until its ink stays clear of the edges. Every librsvg call passes
 * through require(), which turns a failure into a BakeError.
 */
#include "tools/bake/svg/Render.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/svg/Composer.h"

namespace bake {
namespace {

/// Around the measured outline of a part, for what measuring misses: markers and blurs.
constexpr int FIRST_MARGIN = 4;
// The margins tried are 4, 16, 64 and 256 points; at the last one the picture is taken as it is,
// which ends the loop in renderInk().
constexpr int WIDEST_MARGIN = 256;
/// No frame is larger than a sheet, though a shape that is clipped may be.
constexpr Box FARTHEST = {-4000, -4000, 8000, 8000};

// Takes the pointer by reference so that clearing also nulls it. The message is copied first,
// since clearing frees it.
void require(bool succeeded, GError*& error) {
    if (succeeded) return;
    const std::string reason = error ? trimmed(error->message) : "cannot be drawn";
    g_clear_error(&error);
    throw BakeError(reason);
}

/// Markup seen through `view`, ready to be drawn.
class Document {
public:
    Document(const std::string& markup, const Box& view) : _view(view) {
        const std::string svg =
            R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold" )"
            R"(preserveAspectRatio="none" viewBox=")" +
            std::to_string(view.x) + ' ' + std::to_string(view.y) + ' ' +
            std::to_string(view.width) + ' ' + std::to_string(view.height) + "\">" + markup +
            "</svg>";
        GError* error = nullptr;
        _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                svg.size(), &error));
        require(_handle != nullptr, error);
    }

    // Each side is rounded by itself, so 33 points at zoom 1.5 become 50 pixels, not 49.5. With
    // preserveAspectRatio "none" the view is stretched to fill them, where the default would
    // centre it and leave a strip.
    Image render(double zoom) const {
        Image image(static_cast<int>(std::lround(_view.width * zoom)),
                    static_cast<int>(std::lround(_view.height * zoom)));
        image.paint([&](cairo_t* cairo) {
            const RsvgRectangle viewport = {0, 0, 1.0 * image.width(), 1.0 * image.height()};
            GError* error = nullptr;
            require(rsvg_handle_render_document(_handle.get(), cairo, &viewport, &error), error);
        });
        return image;
    }

    /// The box around its shapes and strokes, also those outside the view.
    Box outline() const {
        const RsvgRectangle viewport = {0, 0, 1.0 * _view.width, 1.0 * _view.height};
        RsvgRectangle ink{};
        GError* error = nullptr;
        require(rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &viewport, &ink, nullptr,
                                                   &error),
                error);
        // The measured box counts from the corner of the view, so that corner is added to return
        // to the markup's coordinates.
        const double left = _view.x + ink.x, top = _view.y + ink.y;
        return Box::around(left, top, left + ink.width, top + ink.height);
    }

private:
    Box _view;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle{nullptr, g_object_unref};
};

}  // namespace

Image renderDrawing(Job& job, const std::string& path, const Variant& variant, double zoom) {
    const Drawing& drawing = Drawing::load(job, path);
    const Box view = Box::around(0, 0, drawing.width(), drawing.height());
    return Document(Composer(job, drawing, variant).whole(), view).render(zoom);
}

Frame renderInk(const std::string& markup, const Placement& placement) {
    const std::string placed = "<g transform=\"translate(" + numberText(placement.x) + ' ' +
                               numberText(placement.y) + ") scale(" + numberText(placement.zoom) +
                               ")\">" + markup + "</g>";
    // The 64×64 view only sets a scale of one unit to a point for measuring. It does not limit the
    // outline, but FARTHEST does, and with it the size of the image.
    const Box outline = Document(placed, {0, 0, 64, 64}).outline().within(FARTHEST);
    if (outline.isEmpty()) return {};

    for (int margin = FIRST_MARGIN;; margin *= 4) {
        const Box view = outline.grown(margin);
        const Image image = Document(placed, view).render(DENSITY);
        const Box ink = image.ink().over(DENSITY);
        if (ink.isEmpty()) return {};
        const Box kept = ink.grown(1);  // As in trimmedFrame(), for smooth edges.
        // Ink, like `kept`, is in points from the view's corner, hence the box at (0, 0). Ink that
        // touches the left edge makes `kept` start at -1, so part of it may be cut off and a wider
        // view is tried.
        const bool isWhole = kept.within({0, 0, view.width, view.height}) == kept;
        if (!isWhole && margin < WIDEST_MARGIN) continue;

        // The same ink, moved from the view's corner to the skeleton's coordinates. The box handed
        // over is a point larger on each side, to match the cropped pixels.
        const Box content = {view.x + ink.x, view.y + ink.y, ink.width, ink.height};
        return {"", image.cropped(kept.times(DENSITY)), content.grown(1), content};
    }
}

}  // namespace bake
