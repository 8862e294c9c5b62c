#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "tools/contact/Cell.h"
#include "tools/contact/Options.h"

namespace contact {

/// Sets headings and cells in rows, as words are set in lines, in the running scene.
class Page {
public:
    static constexpr float WIDTH = 2050;

    explicit Page(const Options& options);

    /// Makes the window this large, in points, for whatever is loaded next.
    void useWindow(engine::Size size) const;

    void addHeading(const std::string& text);
    void addCell(Cell* cell, float scale = 1);

    /// The scale, at most 1, at which `count` cells with this area fill a row.
    static float scaleToFit(const engine::Rect& area, int count);

    std::optional<engine::Image> capture();

private:
    void advance(engine::Size size);
    void endRow();

    const Options& _options;
    engine::Node* _paper;  ///< the scene owns it
    engine::Vec2 _pen;  ///< the top left corner of what comes next; the page grows down from y = 0
    float _rowHeight = 0;
    float _right = 0;
};

}  // namespace contact
