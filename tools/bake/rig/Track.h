#pragma once

#include <string>
#include <vector>

namespace bake {

struct Key {
    double frame = 0;
    double value = 0;
    std::string easing;  ///< empty for the default
    std::string name;    ///< a part or a bone that stands for the value, until it is looked up
};

/// The keys of one property of one bone, with rising frames; never empty once it is played.
using Track = std::vector<Key>;

/// `track` with every frame multiplied by `stretch` and then moved by `start`.
Track retimed(Track track, double start, double stretch);

/// Makes `track` end before `frame`, and play up to there as it did.
void cutBefore(Track& track, double frame);

/// Makes `track` play as `later` from `start` on.
void overlay(Track& track, const Track& later, double start);

}  // namespace bake
