#pragma once

#include <functional>
#include <string>

#include "Classes/Engine.h"
#include "engine/tilemap/TileMap.h"

namespace namespaceWz {

/// Shows a tile map that the player drags, and that its owner can move in three timed ways. A timed
/// move locks the map against dragging and against other timed moves. Steps and speeds are points a
/// tick, of which there are a hundred a second. Callbacks run when the map is free again.
class ScrollMap : public Layer {
public:
    using Callback = std::function<void()>;

    /// Null when the map can't be loaded; a missing picture is done without.
    static ScrollMap* create(const std::string& tmxPath);
    static ScrollMap* createWithBg(const std::string& tmxPath, const std::string& backgroundPath);
    using Layer::init;
    virtual bool init(const std::string& tmxPath);
    virtual bool initWithBg(const std::string& tmxPath, const std::string& backgroundPath);
    void setMapBackground(const std::string& path);

    /// The node that moves, anchored at the middle of its bottom edge.
    TileMap* getTMXTiledMap() const { return _tileMap; }
    /// Whether a timed move runs; dragging doesn't count.
    bool isMapScrolling() const { return _locked; }

    /// The tile map's positions with its bottom and with its top in view.
    Vec2 maxContainerOffset() const { return {}; }
    Vec2 minContainerOffset() const;
    void setMapTop() { moveAlongAxis(minContainerOffset()); }
    void setMapBottom() { moveAlongAxis(maxContainerOffset()); }
    void scroll(Vec2 delta);
    /// Centres that point of the tile map, as far as its edges allow.
    void setViewPointCenter(Vec2 point);

    void scrollTop2Bottom(float step, Callback callback);
    /// Keeps a child of the tile map centred until `finishScrollWithTarget`.
    void scrollWithTarget(Node* target);
    void finishScrollWithTarget();
    /// Glides until a child of the tile map is centred.
    void centerTarget(const Node* target, float speed, Callback callback);

protected:
    enum class Direction { Horizontal, Vertical, Both };
    Direction _direction = Direction::Vertical;

private:
    void initTouchListener();
    /// Takes `onAxis` for the coordinates that scroll, and `offAxis` for the others.
    Vec2 mixByAxis(Vec2 onAxis, Vec2 offAxis) const;
    void moveAlongAxis(Vec2 position);
    Vec2 positionThatCenters(Vec2 point) const;
    void startMove(const char* key, std::function<void()> tick);
    void endMove(const char* key);

    Ptr<TileMap> _tileMap;
    Size _mapSize;
    bool _locked = false;
};

}  // namespace namespaceWz
