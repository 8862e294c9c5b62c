/*
 * Draws a subject on a backdrop, cut to one area, with lines and names over it. Lines are kept in
 * the cell's own space and carried to the world at each drawing, so they follow a later move or
 * scaling but stay one unit thick.
 */
#include "tools/contact/Cell.h"

#include "engine/render/Renderer.h"
#include "engine/text/TrueTypeLabel.h"

namespace contact {

using namespace engine;

Cell::Cell(std::string caption, Node* subject)
    : _caption(std::move(caption)), _area(subject->getBoundingBox()) {
    addChild(subject);
}

void Cell::outline(const Node& node, Color color, const std::string& name) {
    const auto corner = [&](Vec2 at) {
        return node.convertToWorldSpace(node.getContentSize().at(at));
    };
    // Goes round the four corners, not a bounding box, so a turned node gets a turned outline. The
    // round ends where it began, which leaves `from` at the top left for the name.
    Vec2 from = corner(anchor::TOP_LEFT);
    for (const Vec2 next :
         {anchor::TOP_RIGHT, anchor::BOTTOM_RIGHT, anchor::BOTTOM_LEFT, anchor::TOP_LEFT}) {
        _lines.push_back({from, corner(next), color});
        from = corner(next);
    }
    if (name.empty()) return;
    auto* label = TrueTypeLabel::create(
        name, {.fontSize = 12, .color = color, .outlineColor = Color::WHITE, .outlineWidth = 2});
    if (!label) return;
    label->setAnchorPoint(anchor::TOP_LEFT);
    label->setPosition(from);
    _names->addChild(label);
}

void Cell::markPoint(Vec2 point) {
    constexpr float ARM = 9;
    for (const Vec2 arm : {Vec2(ARM, 0), Vec2(0, ARM)})
        _lines.push_back({point - arm, point + arm, SPECIAL});
}

void Cell::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.fillRect(_area, {state.toWorld, _backdrop});
    renderer.pushScissor(state.toWorld.apply(_area));
    Node::drawTree(renderer, state);
    for (const auto& [from, to, color] : _lines) {
        const Vec2 start = state.toWorld.apply(from), way = state.toWorld.apply(to) - start;
        renderer.fillRect({0, -0.5f, way.length(), 1},
                          {Affine::from(start, -toDegrees(std::atan2(way.y, way.x))), color});
    }
    renderer.popScissor();
    // Drawn after the scissor is gone, so a name may run past the edge of the area.
    _names->visit(renderer, state);
}

}  // namespace contact
