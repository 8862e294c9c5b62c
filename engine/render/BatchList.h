#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Batch.h"

namespace engine {

/// Gathers a frame's quads into as few batches as will give the same picture. A quad may join an
/// earlier batch when it overlaps nothing that was added since, so a grid of cards with their icons
/// and numbers takes three draw calls, and not three for each card.
class BatchList {
public:
    using Corners = std::array<Vertex, 4>;

    /// `box` is the upright box around the corners.
    void addQuad(Texture* texture, const Clip& clip, bool blends, const Corners& corners,
                 const Rect& box);
    /// Nothing that follows is moved before this.
    void addMaskReset(const Clip& clip);
    void clear();

    int countDrawCalls() const { return _drawCalls; }
    int countQuads() const { return static_cast<int>(_quads.size()); }

    /// The corners of all quads, batch after batch; the batches then tell where theirs begin.
    std::span<const Vertex> arrange();
    std::span<const Batch> getBatches() const { return _batches; }
    /// After they are drawn, the batches would only keep their textures from being purged.
    void releaseTextures();

private:
    static constexpr int NONE = -1;

    struct Quad {
        Corners corners;
        Rect box;
        int previous;  ///< In its batch.
    };
    /// What a batch covers.
    struct Extent {
        Rect box;
        int lastQuad = NONE;
    };

    int findBatch(const Texture* texture, const Clip& clip, bool blends, const Rect& box) const;
    bool overlaps(int batch, const Rect& box) const;

    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::vector<Extent> _extents;
    std::vector<Vertex> _arranged;
    int _drawCalls = 0;
};

}  // namespace engine
