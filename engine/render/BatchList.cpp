/*
 * Sorts quads into batches as they arrive and lays out their vertices once the frame is complete.
 * Quads stay in order of arrival, and each batch links its own from the last back to the first.
 * Batches and extents share their indices, so they must grow and shrink together.
 */
#include "engine/render/BatchList.h"

#include <algorithm>

namespace engine {
namespace {

// These keep the search short, whatever the frame holds.
constexpr int MOST_BATCHES_PASSED = 32;
constexpr int MOST_QUADS_COMPARED = 96;

}  // namespace

void BatchList::addQuad(Texture* texture, const Clip& clip, bool blends, const Corners& corners,
                        const Rect& box) {
    int batch = findBatch(texture, clip, blends, box);
    if (batch == NONE) {
        batch = static_cast<int>(_batches.size());
        _batches.push_back({texture, clip, blends});
        _extents.push_back({box});
        ++_drawCalls;
    }
    Extent& extent = _extents[batch];
    _quads.push_back({corners, box, extent.lastQuad});
    // The new quad has to be stored first: it links to the old last quad, then becomes the last
    // itself.
    extent = {extent.box.unionWith(box), countQuads() - 1};
    ++_batches[batch].quadCount;
}

// Its quad count of 0 is what stops the search in findBatch.
void BatchList::addMaskReset(const Clip& clip) {
    _batches.push_back({.clip = clip});
    _extents.emplace_back();
}

void BatchList::clear() {
    releaseTextures();
    _quads.clear();
    _drawCalls = 0;
}

void BatchList::releaseTextures() {
    _batches.clear();
    _extents.clear();
}

int BatchList::findBatch(const Texture* texture, const Clip& clip, bool blends,
                         const Rect& box) const {
    const int last = static_cast<int>(_batches.size()) - 1;
    for (int index = last; index >= std::max(0, last - MOST_BATCHES_PASSED); --index) {
        const Batch& batch = _batches[index];
        // A mask reset: a quad moved before it would be drawn under another mask.
        if (batch.quadCount == 0) break;
        // Blending does an opaque quad no harm, so it may join a batch that blends.
        if (batch.texture == texture && (batch.blends || !blends) && batch.clip == clip &&
            batch.quadCount < Batch::MOST_QUADS) {
            return index;
        }
        // Joining anything earlier would draw this quad beneath one that it should cover.
        if (overlaps(index, box)) break;
    }
    return NONE;
}

bool BatchList::overlaps(int batch, const Rect& box) const {
    if (!_extents[batch].box.intersects(box)) return false;
    // Calling a large batch overlapped without a closer look may cost a draw call, but can't spoil
    // the picture.
    if (_batches[batch].quadCount > MOST_QUADS_COMPARED) return true;
    for (int quad = _extents[batch].lastQuad; quad != NONE; quad = _quads[quad].previous) {
        if (_quads[quad].box.intersects(box)) return true;
    }
    return false;
}

// The links run backwards, so each batch is filled from its end: 3 quads from place 5 go to 7, 6
// and 5.
std::span<const Vertex> BatchList::arrange() {
    _arranged.resize(_quads.size() * 4);
    int end = 0;
    for (size_t batch = 0; batch < _batches.size(); ++batch) {
        _batches[batch].firstQuad = end;
        end += _batches[batch].quadCount;
        int place = end;
        for (int quad = _extents[batch].lastQuad; quad != NONE; quad = _quads[quad].previous) {
            std::ranges::copy(_quads[quad].corners, _arranged.begin() + 4L * --place);
        }
    }
    return _arranged;
}

}  // namespace engine
