#pragma once

#include <vector>

#include "engine/render/BatchList.h"
#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

/// Records a frame as batches of quads, which takes no GL, and then submits it.
///
/// What cannot be seen is not recorded: quads that are clear or out of view, and everything beneath
/// an opaque quad that covers the view.
class Renderer {
public:
    /// Starts a frame that shows this part of the world.
    void begin(const Rect& view, float pixelsPerPoint = 1);
    /// Draws what was recorded into the GL context's current framebuffer, and forgets it.
    void submit(const Viewport& viewport, Color background);

    const Rect& getView() const { return _view; }
    /// The part of the world in which drawing can be seen at the moment.
    Rect getCullRect() const { return _clips.back().scissor.value_or(_view); }

    /// Stretches `source` (points from the texture's top left corner) over `target` (node space).
    void drawQuad(Texture& texture, const Rect& source, const Rect& target, const DrawState& state,
                  Blend blend = Blend::Normal);
    /// Fills `target` with the state's colour.
    void fillRect(const Rect& target, const DrawState& state);
    /// The state, moved so that its origin lies on a pixel unless it is scaled or turned.
    DrawState snappedToPixels(DrawState state) const;

    /// Cuts what follows to this rectangle of the world, within the cuts already in force.
    void pushScissor(const Rect& worldRect);
    void popScissor() { popClip(); }

    /// What is drawn between `beginMask` and `applyMask` is not seen. It cuts what is drawn from
    /// there to `popMask`, as `ClippingNode` describes. Masks nest eight deep.
    void beginMask(float alphaThreshold, bool inverted);
    void applyMask();
    void popMask();

    /// Of the frame that was recorded last.
    int countDrawCalls() const { return _batches.countDrawCalls(); }
    int countQuads() const { return _batches.countQuads(); }

private:
    void addQuad(Texture* texture, const Rect& texCoords, const Rect& target,
                 const DrawState& state, Blend blend);
    void popClip();

    Rect _view;
    float _pixelsPerPoint = 1;
    BatchList _batches;
    std::vector<Clip> _clips{Clip{}};
    int _maskDepth = 0;
};

}  // namespace engine
