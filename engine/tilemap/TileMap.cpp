/*
 * Builds a node from a TMX document, with a `TileLayer` child for each tile layer. The document
 * itself lives only during `init`; the sizes and the object groups are kept.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

#include "engine/tilemap/TileLayer.h"

namespace engine {

TileMap* TileMap::create(const std::string& path) {
    return createRef<TileMap>(path);
}

bool TileMap::init(const std::string& path) {
    auto map = TmxDocument::load(path);
    if (!map) return false;
    int z = 0;
    for (const TmxDocument::Layer& layer : map->layers) {
        TileLayer* node = TileLayer::create(*map, layer, path);
        if (!node) return false;
        addChild(node, ++z);
    }
    _mapSize = Size(map->columns, map->rows);
    _tileSize = map->tileSize;
    _objectGroups = std::move(map->objectGroups);
    setContentSize({_mapSize.width * _tileSize.width, _mapSize.height * _tileSize.height});
    return true;
}

// Gives the first of several groups with the same name. The pointer leads into this map's own
// list, so it must not outlive the map.
const ObjectGroup* TileMap::getObjectGroup(std::string_view name) const {
    const auto found = std::ranges::find(_objectGroups, name, &ObjectGroup::name);
    return found == _objectGroups.end() ? nullptr : &*found;
}

}  // namespace engine
