#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Pixels of a drawing surface, from its lower left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Vertex {
    Vec2 position;  ///< In the world.
    Vec2 texCoord;
    Color color;  ///< Premultiplied.
};

/// Where drawing may land. Each mask in force has one bit of the stencil buffer.
struct Clip {
    std::optional<Rect> scissor;
    uint8_t requiredBits = 0;
    /// Not 0 while a mask is drawn: quads then set this bit, or clear it, and leave no colour.
    uint8_t writtenBit = 0;
    bool clearsBit = false;
    float alphaThreshold = 1;

    bool operator==(const Clip&) const = default;
    bool isOpen() const { return !scissor && requiredBits == 0 && writtenBit == 0; }
};

/// Quads that one draw call can draw. A batch with no quads resets its mask's bit.
struct Batch {
    /// As many as 16-bit indices reach.
    static constexpr int MOST_QUADS = 16384;

    Ptr<Texture> texture;  ///< Null for plain colour.
    Clip clip;
    bool blends = true;
    int firstQuad = 0;
    int quadCount = 0;
};

}  // namespace engine
