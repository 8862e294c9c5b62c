/*
 * Cuts the clear border off pictures, packs them into one sheet and writes that sheet with its
 * property list. pack() reduces the frames to their distinct images, tries many sheet widths
 * through packTightly(), and pastes each image into its cell. Packing counts in points, while the
 * images hold DENSITY pixels to a point, so sizes are converted on the way in and out.
 */
#include "tools/bake/image/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/PropertyList.h"
#include "tools/bake/image/Encode.h"

namespace bake {
namespace {

constexpr int LONGEST_SIDE = 4096 / DENSITY;
constexpr int WIDTH_STEP = 32;
/// Points of repeated edge around each image, so that filtering never reads its neighbour.
constexpr int EXTRUSION = 1;

struct Packing {
    std::vector<stbrp_rect> cells;
    int width = 1;
    int height = 1;

    /// Half the perimeter: least for a sheet that is both full and square.
    int cost() const { return width + height; }
};

// Takes the cells by value, since stb writes the positions into them and the caller tries the same
// cells at other widths. With as many nodes as the sheet is wide, stb can place a cell at any
// whole point. It hands the cells back in their first order, so a cell's index is still that of
// its image.
std::optional<Packing> packInto(int width, std::vector<stbrp_rect> cells) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, LONGEST_SIDE, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
        return std::nullopt;
    Packing packing{std::move(cells)};
    for (const auto& cell : packing.cells) {
        // The sheet shrinks to what the cells reach: if the last one ends at 70 in a width of 96,
        // the sheet is 70 wide.
        packing.width = std::max(packing.width, cell.x + cell.w);
        packing.height = std::max(packing.height, cell.y + cell.h);
    }
    return packing;
}

Packing packTightly(const std::vector<const Image*>& images) {
    std::vector<stbrp_rect> cells;
    long area = 0;
    for (const Image* image : images) {
        // An image of 20 by 10 pixels is 10 by 5 points, and takes a cell of 12 by 7 with its
        // extruded edge.
        const Box cell = image->box().over(DENSITY).grown(EXTRUSION);
        cells.push_back({.w = cell.width, .h = cell.height});
        area += static_cast<long>(cell.width) * cell.height;
    }
    // Without images the packing stays 1 by 1, because an Image cannot have a side of zero.
    if (cells.empty()) return {};

    std::optional<Packing> best;
    // Tries every width in steps and keeps the cheapest: 96 by 60 costs 156 and beats 64 by 100 at
    // 164. On a tie the narrower sheet stays.
    for (int width = WIDTH_STEP; width <= LONGEST_SIDE; width += WIDTH_STEP) {
        auto packing = packInto(width, cells);
        if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
    }
    if (!best)
        throw BakeError("the frames don't fit a sheet of 2048 by 2048 points (their area is " +
                        std::to_string(area * 100 / (LONGEST_SIDE * LONGEST_SIDE)) + "% of it)");
    return *best;
}

std::string braced(std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? '{' : ',') + std::to_string(number);
    return text + '}';
}

}  // namespace

// Ink from 11 to 20 pixels across covers the points 5 to 10; with the clear point on either side,
// 4 to 11 are kept, which are the pixels 8 to 22. Working in whole points keeps the crop aligned
// with the single-density picture.
Frame trimmedFrame(std::string name, const Image& image) {
    const Box content = image.box().over(DENSITY);
    const Box ink = image.ink();
    if (ink.isEmpty()) return {.name = std::move(name), .content = content};
    // One clear point stays, or the edges would be jagged when the sprite turns.
    const Box kept = ink.over(DENSITY).grown(1).within(content);
    return {std::move(name), image.cropped(kept.times(DENSITY)), kept, content};
}

Atlas pack(const std::vector<Frame>& frames) {
    // Stands in for frames without an image, so that they too get a valid rect.
    const Image clearPoint(DENSITY, DENSITY);
    std::vector<const Image*> images;
    std::vector<size_t> imageOfFrame;
    for (const Frame& frame : frames) {
        const Image* image = frame.image.box().isEmpty() ? &clearPoint : &frame.image;
        const auto same =
            std::ranges::find_if(images, [&](auto other) { return *other == *image; });
        // The index is taken before the push, which may invalidate the iterator. For a new image
        // it equals the size of the list, which is where the push then puts it.
        imageOfFrame.push_back(same - images.begin());
        if (same == images.end()) images.push_back(image);
    }

    const Packing packing = packTightly(images);
    Atlas atlas{Image(packing.width * DENSITY, packing.height * DENSITY)};
    const auto rectOf = [&](size_t index) {
        const auto& cell = packing.cells[index];
        return Box{cell.x, cell.y, cell.w, cell.h}.grown(-EXTRUSION);
    };
    for (size_t index = 0; index < images.size(); ++index) {
        const Box pixels = rectOf(index).times(DENSITY);
        atlas.image.paste(*images[index], pixels.x, pixels.y, EXTRUSION * DENSITY);
    }
    for (const size_t index : imageOfFrame) atlas.rects.push_back(rectOf(index));
    return atlas;
}

void writeSheet(Job& job, const std::string& stem, const std::vector<Frame>& frames) {
    const Atlas atlas = pack(frames);
    Json entries = Json::object();
    for (size_t index = 0; index < frames.size(); ++index) {
        const auto& [name, image, place, content] = frames[index];
        const Box& rect = atlas.rects[index];
        // A frame with nothing to show has no place, and so gets an offset of zero.
        const Box& from = place.isEmpty() ? content : place;
        // A second entry of the same name would overwrite the first in the object.
        if (entries.contains(name)) throw BakeError("two frames are named " + inQuotes(name));
        entries[name] = {{"rect", braced({rect.x, rect.y, rect.width, rect.height})},
                         {"size", braced({content.width, content.height})},
                         {"offset", braced({from.x - content.x, from.y - content.y})}};
    }
    job.write(stem + ".plist",
              propertyList({{"picture", fileNameOf(stem) + ".png"}, {"frames", entries}}));
    writeBothDensities(job, stem, ".png", atlas.image);
}

}  // namespace bake
