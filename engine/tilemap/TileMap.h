#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace engine {

/// Each object has "id", "name", "type", "x", "y", "width" and "height", and its own properties.
/// ("x", "y") is its lower left corner in the map, with y up.
struct ObjectGroup {
    std::string name;
    std::vector<ValueMap> objects;  ///< In the file's order.
};

/// An orthogonal TMX map, anchored at its lower left corner. Its tile layers are children named as
/// in the file, at z-orders from 1 up, so that a picture added at 0 lies below them.
class TileMap : public Node {
public:
    /// Null, and an error line, when the map or one of its tile sets is missing or malformed.
    static TileMap* create(const std::string& path);
    using Node::init;
    bool init(const std::string& path);

    /// Tiles across and down.
    Size getMapSize() const { return _mapSize; }
    Size getTileSize() const { return _tileSize; }
    /// Null when there is none of that name.
    const ObjectGroup* getObjectGroup(std::string_view name) const;

private:
    Size _mapSize;
    Size _tileSize;
    std::vector<ObjectGroup> _objectGroups;
};

}  // namespace engine
