#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TmxDocument.h"

namespace engine {

/// Draws one layer of a tile map.
class TileLayer : public Node {
public:
    /// Null, and an error line, when a tile is in no tile set or its picture can't be loaded.
    static TileLayer* create(const TmxDocument& map, const TmxDocument::Layer& layer,
                             const std::string& mapPath);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Tile {
        Ptr<Texture> texture;
        Rect source;
        Affine placement;  ///< From the tile's centre to the layer, with its flips.
    };

    std::vector<Tile> _tiles;
};

}  // namespace engine
