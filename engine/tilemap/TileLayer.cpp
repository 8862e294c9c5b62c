/*
 * Turns the cells of one map layer into a list of textured quads, and draws that list. All lookups
 * happen once, in `create`: a cell's id leads to its sheet, the sheet to a texture and a source
 * rectangle, and the flip bits to a placement. Drawing then only joins each placement to the
 * node's own transform, so later changes to the map document have no effect.
 */
#include "engine/tilemap/TileLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

using Sheet = TmxDocument::Sheet;

// Needs the sheets sorted by `firstId`. With sheets from 1 and 65, id 64 gives the first and id 70
// the second. An id past a sheet's last tile still gives that sheet, and `cutOut` turns it down.
const Sheet* sheetOf(const TmxDocument& map, uint32_t id) {
    const auto next = std::ranges::upper_bound(map.sheets, id, {}, &Sheet::firstId);
    return next == map.sheets.begin() ? nullptr : &*(next - 1);
}

/// Where the tile lies in the sheet's picture; nothing when the sheet has no such tile.
std::optional<Rect> cutOut(const Sheet& sheet, Size picture, uint32_t id) {
    const Size tile = sheet.tileSize.value_or(picture);
    const Size pitch(tile.width + sheet.spacing, tile.height + sheet.spacing);
    // The last tile has no spacing after it, so one spacing is added back: a width of 54 with
    // margin 1, spacing 2 and tiles of 16 holds 55 / 18, so 3 columns. A negative float must not
    // reach the unsigned cast, hence the zero.
    const auto fitting = [&sheet](float length, float step) {
        return static_cast<uint32_t>(std::max(0.f, (length - sheet.margin + sheet.spacing) / step));
    };
    const uint32_t columns = fitting(picture.width, pitch.width);
    const uint32_t index = id - sheet.firstId;
    // With no columns this holds for any index, so the division below never meets a zero.
    if (index >= columns * fitting(picture.height, pitch.height)) return std::nullopt;
    const auto row = index / columns;
    const Vec2 place(static_cast<float>(index % columns), static_cast<float>(row));
    return Rect(Vec2(sheet.margin, sheet.margin) + pitch.at(place), tile);
}

/// Flips a tile around its centre, and stands it with its lower left corner at `corner`.
Affine placeTile(uint32_t cell, Size size, Vec2 corner) {
    Affine flips{.a = cell & TmxDocument::FLIPPED_X ? -1.f : 1.f,
                 .d = cell & TmxDocument::FLIPPED_Y ? -1.f : 1.f};
    // The diagonal flip is the rightmost factor, so it acts before the other two, as TMX asks.
    // With y up it takes (x, y) to (-y, -x), which keeps the upper left corner in place. It also
    // swaps the sides, so the centre must come from the swapped size.
    if (cell & TmxDocument::FLIPPED_DIAGONALLY) {
        flips = flips * Affine{.a = 0, .b = -1, .c = -1, .d = 0};
        std::swap(size.width, size.height);
    }
    return Affine::from(corner + size.center()) * flips;
}

}  // namespace

TileLayer* TileLayer::create(const TmxDocument& map, const TmxDocument::Layer& layer,
                             const std::string& mapPath) {
    auto* node = makeRef<TileLayer>();
    node->setName(layer.name);
    node->setPosition(layer.offset);
    node->setOpacity(static_cast<int>(std::lround(layer.opacity * 255)));
    node->setVisible(layer.visible);
    for (int i = 0; i < std::ssize(layer.cells); ++i) {
        const uint32_t id = layer.cells[i] & TmxDocument::ID_BITS;
        if (id == 0) continue;
        const Sheet* sheet = sheetOf(map, id);
        Texture* texture = sheet ? TextureCache::get().addImage(sheet->picture) : nullptr;
        if (sheet && !texture) return nullptr;
        const auto source = sheet ? cutOut(*sheet, texture->getSize(), id) : std::nullopt;
        // Reached without a sheet, and with a sheet that ends before this id.
        if (!source) {
            logError("%s: tile %u is in no tile set", mapPath.c_str(), id);
            return nullptr;
        }
        // Smoothing would blend each tile's edge with its neighbour in the sheet.
        texture->setSmooth(false);
        // Cells run from the top row, but y points up: with 20 columns and 10 rows, cell 45 is
        // column 5 of row 2, which is row 7 from the bottom.
        const auto rowFromBottom = map.rows - 1 - i / map.columns;
        const Vec2 corner = map.tileSize.at(Vec2(i % map.columns, rowFromBottom));
        node->_tiles.push_back(
            {texture, *source, placeTile(layer.cells[i], source->size, corner + sheet->offset)});
    }
    return node;
}

void TileLayer::draw(Renderer& renderer, const DrawState& state) {
    for (const Tile& tile : _tiles) {
        renderer.drawQuad(*tile.texture, tile.source, Rect::around({}, tile.source.size),
                          {state.toWorld * tile.placement, state.color});
    }
}

}  // namespace engine
