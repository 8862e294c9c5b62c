#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/TileMap.h"

namespace engine {

/// What a TMX file and its tile set files say, with y turned to point up.
struct TmxDocument {
    /// One picture cut into tiles. Each tile of an image collection is a sheet of its own.
    struct Sheet {
        std::string picture;
        uint32_t firstId = 0;
        std::optional<Size> tileSize;  ///< Without one, the whole picture is one tile.
        float margin = 0;
        float spacing = 0;
        Vec2 offset;
    };

    struct Layer {
        std::string name;
        Vec2 offset;
        float opacity = 1;
        bool visible = true;
        /// Row by row from the top: a tile's id with its flip bits, or 0 for none.
        std::vector<uint32_t> cells;
    };

    static constexpr uint32_t FLIPPED_X = 1u << 31;
    static constexpr uint32_t FLIPPED_Y = 1u << 30;
    static constexpr uint32_t FLIPPED_DIAGONALLY = 1u << 29;
    static constexpr uint32_t ID_BITS = (1u << 28) - 1;

    /// Nothing, and an error line, when a file is missing or malformed.
    static std::optional<TmxDocument> load(const std::string& path);

    int columns = 0;
    int rows = 0;
    Size tileSize;
    std::vector<Sheet> sheets;  ///< By `firstId`.
    std::vector<Layer> layers;
    std::vector<ObjectGroup> objectGroups;
};

}  // namespace engine
