#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// What a particle file says; docs/asset-formats.md describes each field.
struct ParticleRecipe {
    struct Range {
        float least = 0;
        float most = 0;

        /// A value from the range, by chance.
        float draw() const;
    };

    /// Nothing, and an error line, when the file or one of its pictures can't be loaded.
    static std::optional<ParticleRecipe> load(const std::string& path);

    std::vector<Ptr<SpriteFrame>> pictures;
    std::vector<Color> colors;
    float duration = -1;
    float rate = 0;
    int burst = 0;
    Range life, angle, speed, rotation, spin, startSize;
    /// Without it a particle keeps its size.
    std::optional<Range> endSize;
    Vec2 area;
    Vec2 gravity;
    float drag = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    bool additive = false;
    bool follow = false;
};

}  // namespace engine
