#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace contact {

/// One picture of a contact sheet: its children, with marks drawn over them.
class Cell : public engine::Node {
public:
    static constexpr engine::Color ORDINARY{34, 104, 158}, SPECIAL{230, 30, 110};

    Cell(std::string caption, engine::Node* subject);

    const std::string& caption() const { return _caption; }

    /// The part of its own space that is seen.
    const engine::Rect& area() const { return _area; }
    void setArea(const engine::Rect& area) { _area = area; }

    // Marks are made while the cell is still unscaled and at the world's origin.

    /// Draws around the content of a descendant, and writes `name` at its corner.
    void outline(const engine::Node& node, engine::Color color, const std::string& name = "");
    void markPoint(engine::Vec2 point);

    void setBackdrop(engine::Color color) { _backdrop = color; }

protected:
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    struct Line {
        engine::Vec2 from, to;
        engine::Color color;
    };

    std::string _caption;
    engine::Rect _area;
    engine::Color _backdrop;
    std::vector<Line> _lines;
    engine::Ptr<engine::Node> _names = engine::Node::create();
};

}  // namespace contact
