#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/core/Json.h"
#include "tools/bake/rig/Track.h"

namespace bake::rig {

/// A clip or a movement.
struct Clip {
    struct Use {
        std::string clip;
        double start = 0;
    };
    struct Event {
        double frame;
        std::string name;
    };
    /// By bone, then by property.
    using Tracks = std::map<std::string, std::map<std::string, Track>>;

    std::optional<int> frames;
    std::optional<bool> loop;
    std::vector<Use> uses;
    Tracks tracks;
    std::vector<Event> events;
};

/// Distances come out `zoom` times as long. Throws BakeError.
Clip parseClip(const Json& json, double zoom);

/// `display` and `z` jump from key to key.
bool isSwitch(const std::string& property);

}  // namespace bake::rig
