/*
 * Finds bones and parts by name, the first match in order. A missing one raises a BakeError,
 * except in hasBone, which just answers false.
 */
#include "tools/bake/rig/Rig.h"

#include <algorithm>

#include "tools/bake/core/BakeError.h"

namespace bake::rig {

int Bone::displayNamed(const std::string& part) const {
    auto found = std::ranges::find(parts, part, &Part::written);
    // The id counts only if no part is written that way: with parts "a#x" and "x", "x" is display
    // 1.
    if (found == parts.end()) found = std::ranges::find(parts, part, &Part::id);
    if (found == parts.end())
        throw BakeError("the bone " + inQuotes(name) + " has no part " + inQuotes(part));
    return static_cast<int>(found - parts.begin());
}

bool Rig::hasBone(const std::string& name) const {
    return std::ranges::find(bones, name, &Bone::name) != bones.end();
}

size_t Rig::indexOf(const std::string& bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    if (found == bones.end()) throw BakeError("there is no bone " + inQuotes(bone));
    return found - bones.begin();
}

}  // namespace bake::rig
