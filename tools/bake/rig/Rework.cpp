/*
 * Changes a whole rig in place: removes bones, renames bones and clips, or settles the order in
 * which bones are drawn. Bones refer to each other by name, and clips refer to bones and to other
 * clips in the same way, so each change has to follow those names as well. The position of a bone
 * in the list is its drawing order, which settleDrawingOrder works out from "after" and "before".
 */
#include "tools/bake/rig/Rework.h"

#include <algorithm>

#include "tools/bake/core/BakeError.h"

namespace bake::rig {
namespace {

using Names = std::map<std::string, std::string>;

/// A name that the rig does not define is left as it is, for an including rig to supply.
std::string translated(const Names& names, const std::string& name) {
    return names.contains(name) ? names.at(name) : name;
}

void renameIn(Clip& clip, const Names& bones, const Names& clips) {
    for (auto& use : clip.uses) use.clip = translated(clips, use.clip);
    Clip::Tracks tracks;
    for (auto& [bone, properties] : clip.tracks) {
        // Keys for "z" can name another bone, so they are translated too. A key that holds a
        // number has an empty name, which stays empty.
        if (properties.contains("z"))
            for (Key& key : properties.at("z")) key.name = translated(bones, key.name);
        tracks[translated(bones, bone)] = std::move(properties);
    }
    clip.tracks = std::move(tracks);
}

// Puts down the bones that go before this one, then the bone, then those that go after it, each
// with its own neighbours. With b after a, c before a and d after a, the order is c, a, b, d.
void placeWithNeighbours(const Bone& bone, const std::vector<Bone>& all, std::vector<Bone>& order) {
    for (const Bone& other : all)
        if (other.before == bone.name) placeWithNeighbours(other, all, order);
    order.push_back(bone);
    // Cleared in the copy, since its place in the list now says the same.
    order.back().after = order.back().before = "";
    for (const Bone& other : all)
        if (other.after == bone.name) placeWithNeighbours(other, all, order);
}

}  // namespace

void leaveOut(Rig& rig, const std::vector<std::string>& bones) {
    // Looks up each name before anything is removed; the index itself is not used.
    for (const auto& name : bones) rig.indexOf(name);
    std::set<std::string> gone(bones.begin(), bones.end());
    // Children go with their parents, to any depth. The list may hold a child before its parent,
    // so the passes repeat until one adds nothing. With no names given, the loop does not run at
    // all.
    for (size_t known = 0; known != gone.size();) {
        known = gone.size();
        for (const Bone& bone : rig.bones)
            if (gone.contains(bone.parent)) gone.insert(bone.name);
    }
    std::erase_if(rig.bones, [&](const Bone& bone) { return gone.contains(bone.name); });
    for (auto& [name, clip] : rig.clips)
        std::erase_if(clip.tracks, [&](const auto& track) { return gone.contains(track.first); });
}

void rename(Rig& rig, const Names& names, const std::string& prefix) {
    for (const auto& [from, to] : names) rig.indexOf(from);
    Names boneNames = names, clipNames;
    // try_emplace keeps the names that were given outright, so only the other bones get the
    // prefix. With "arm" mapped to "wing" and the prefix "left_", "arm" becomes "wing" and "hand"
    // becomes "left_hand".
    for (const Bone& bone : rig.bones) boneNames.try_emplace(bone.name, prefix + bone.name);
    for (const auto& [name, clip] : rig.clips) clipNames[name] = prefix + name;

    for (Bone& bone : rig.bones) {
        bone.name = translated(boneNames, bone.name);
        bone.parent = translated(boneNames, bone.parent);
    }
    // Built as a new map, because the keys of a map cannot be changed in place.
    std::map<std::string, Clip> clips;
    for (auto& [name, clip] : rig.clips) {
        renameIn(clip, boneNames, clipNames);
        clips[prefix + name] = std::move(clip);
    }
    rig.clips = std::move(clips);
}

void settleDrawingOrder(Rig& rig) {
    for (const Bone& bone : rig.bones) {
        within("bone " + inQuotes(bone.name), [&] {
            // A name leads to one index only, so of two bones that share it, at least one is not
            // found at its own address. Placing goes by name and relies on this.
            if (&rig.bones[rig.indexOf(bone.name)] != &bone) throw BakeError("is there twice");
            if (!bone.after.empty() && !bone.before.empty())
                throw BakeError(R"(cannot have both "after" and "before")");
            // At most one of the two is filled in here, so joining them gives the one that is.
            if (const std::string next = bone.after + bone.before; !next.empty()) rig.indexOf(next);
        });
    }
    std::vector<Bone> order;
    // Starts from the bones that stand on their own; the others are reached through the bone that
    // they name.
    for (const Bone& bone : rig.bones)
        if (bone.after.empty() && bone.before.empty()) placeWithNeighbours(bone, rig.bones, order);
    // Bones that only refer to each other are never reached from a free one, so a circle shows as
    // a shorter list.
    if (order.size() != rig.bones.size())
        throw BakeError(R"("after" and "before" go round in a circle)");
    rig.bones = std::move(order);
}

}  // namespace bake::rig
