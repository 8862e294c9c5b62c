/*
 * Draws a picture as a grid of three by three cells, so that its borders keep their widths while
 * the middle stretches. Each axis is cut separately, once in the picture and once in the target,
 * and matching cells are paired. The node keeps the frame and its insets, and reads its content
 * size at each draw, so resizing needs no other call.
 */
#include "engine/render/NinePatch.h"

#include <array>

namespace engine {
namespace {

using Edges = std::array<float, 4>;

/// The edges of the three cells along one axis.
Edges divide(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 20 and 40 on a length of 30 shrink by half, which gives the edges 0, 10, 10 and
    // 30.
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

/// As `divide`, but borders that meet leave a sliver between them, to be stretched.
Edges divideSource(float length, float firstBorder, float lastBorder) {
    constexpr float SLIVER = 0.01f;
    Edges edges = divide(length, firstBorder, lastBorder);
    // A picture 20 wide with borders of 10 gets the edges 0, 10, 10.01 and 20, so the middle cell
    // has something to stretch.
    if (edges[2] - edges[1] < SLIVER) edges[2] = edges[1] + SLIVER;
    return edges;
}

Rect cell(const Edges& columns, const Edges& rows, size_t column, size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column],
            rows[row + 1] - rows[row]};
}

}  // namespace

void drawNinePatch(Renderer& renderer, const DrawState& state, const SpriteFrame& frame,
                   const Insets& insets, Size size) {
    const Edges sourceColumns = divideSource(frame.getSize().width, insets.left, insets.right);
    // Rows are counted from the bottom, so the bottom border goes first here and in the target.
    const Edges sourceRows = divideSource(frame.getSize().height, insets.bottom, insets.top);
    const Edges columns = divide(size.width, insets.left, insets.right);
    const Edges rows = divide(size.height, insets.bottom, insets.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            frame.drawPart(renderer, state, cell(sourceColumns, sourceRows, column, row),
                           cell(columns, rows, column, row));
        }
    }
}

NinePatch* NinePatch::create(SpriteFrame* frame, const Insets& insets) {
    return frame ? makeRef<NinePatch>(*frame, insets) : nullptr;
}

NinePatch* NinePatch::create(const std::string& path, const Rect& middle) {
    SpriteFrame* frame = SpriteFrame::createWithFile(path);
    if (!frame) return nullptr;
    const Size size = frame->getSize();
    // In a picture of 30 by 30, a middle at (10, 8) sized 10 by 10 leaves left 10, top 8, right 10
    // and bottom 12.
    return create(frame, {middle.minX(), middle.minY(), size.width - middle.maxX(),
                          size.height - middle.maxY()});
}

NinePatch::NinePatch(SpriteFrame& frame, const Insets& insets) : _frame(&frame), _insets(insets) {
    setAnchorPoint(anchor::CENTER);
    setContentSize(frame.getSize());
}

void NinePatch::draw(Renderer& renderer, const DrawState& state) {
    drawNinePatch(renderer, state, *_frame, _insets, getContentSize());
}

}  // namespace engine
