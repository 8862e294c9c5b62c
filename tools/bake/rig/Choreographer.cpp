/*
 * Flattens clips that use other clips into plain tracks with absolute frames and values. The
 * constructor flattens every clip and keeps the results, and movements() then builds each movement
 * from them. Within one clip or movement, the used clips are played first in their written order,
 * and its own tracks are laid over them. Names and drawing positions in keys are turned into
 * numbers on the way, once only, so used clips arrive with final values.
 */
#include "tools/bake/rig/Choreographer.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Schema.h"

namespace bake::rig {
namespace {

constexpr double OPAQUE = 255;

Json toJson(const Track& track, const std::string& property) {
    Json keys = Json::array();
    for (const Key& key : track) {
        keys.push_back(Json::array({tidy(key.frame), tidy(key.value)}));
        // Easing is left out for properties that jump, where parsing has set it to "step".
        if (!key.easing.empty() && !isSwitch(property)) keys.back().push_back(key.easing);
    }
    return keys;
}

Json toJson(const std::string& name, const Clip& flat) {
    // The length is always there by now, because flatten fills it in.
    Json movement = {{"name", name}, {"frames", *flat.frames}};
    if (flat.loop) movement["loop"] = *flat.loop;
    movement["tracks"] = Json::object();
    for (const auto& [bone, properties] : flat.tracks)
        for (const auto& [property, track] : properties)
            movement["tracks"][bone][property] = toJson(track, property);
    for (const auto& [frame, event] : flat.events)
        movement["events"].push_back(Json::array({std::lround(frame), event}));
    return movement;
}

void cutToLength(Clip& clip) {
    // The small margin keeps keys and events that rounding has pushed just past the end, as can
    // happen to the last key of a stretched round.
    const double justAfterTheEnd = *clip.frames + 0.0001;
    for (auto& [bone, properties] : clip.tracks)
        for (auto& [property, track] : properties) cutBefore(track, justAfterTheEnd);
    std::erase_if(clip.events, [&](const auto& event) { return event.frame > justAfterTheEnd; });
    // Events come from several clips and rounds, so they are not in order yet. Those on the same
    // frame keep the order in which they were added.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::frame);
}

}  // namespace

Choreographer::Choreographer(const Rig& rig) : _rig(rig) {
    // Called for its checks and to fill the store; the result is not needed here.
    for (const auto& [name, clip] : rig.clips) flatClip(name);
}

Json Choreographer::movements() {
    Json movements = Json::array();
    std::set<std::string> names;
    for (const auto& [name, movement] : _rig.movements) {
        within("movement " + inQuotes(name), [&, &name = name, &movement = movement] {
            if (!names.insert(name).second) throw BakeError("is there twice");
            movements.push_back(toJson(name, flatten(movement)));
        });
    }
    return movements;
}

const Clip& Choreographer::flatClip(const std::string& name) {
    if (!_rig.clips.contains(name)) throw BakeError("there is no clip " + inQuotes(name));
    // The entry is made before the clip is flattened. If flattening comes back to the same name,
    // it finds the entry old but still empty, which means a circle. References into a map survive
    // later insertions, so the returned clip stays valid while others are added.
    const auto [entry, isNew] = _flatClips.try_emplace(name);
    within("clip " + inQuotes(name), [&, &isNew = isNew, &entry = entry] {
        if (isNew) entry->second = flatten(_rig.clips.at(name));
        if (!entry->second) throw BakeError("uses itself");
    });
    return *entry->second;
}

Clip Choreographer::flatten(const Clip& clip) {
    Clip flat{.frames = clip.frames ? *clip.frames : naturalLength(clip), .loop = clip.loop};
    for (const auto& [name, start] : clip.uses) {
        if (start > *flat.frames) throw BakeError(inQuotes(name) + " starts after the end");
        play(flat, flatClip(name), start);
    }
    for (const auto& [bone, properties] : clip.tracks) {
        for (const auto& [property, written] : properties) {
            const Track own = lookedUp(written, bone, property);
            Track& track = flat.tracks[bone][property];
            // Where a used clip has already filled the track, the clip's own keys take over from
            // their first frame; otherwise they apply from frame 0.
            overlay(track, own, track.empty() ? 0 : own.front().frame);
        }
    }
    for (const auto& event : clip.events) {
        if (event.frame > *flat.frames)
            throw BakeError("the event " + inQuotes(event.name) + " comes after the end");
        flat.events.push_back(event);
    }
    cutToLength(flat);
    return flat;
}

int Choreographer::naturalLength(const Clip& clip) {
    // At least one frame, so that play never divides by a length of zero. A 20-frame clip started
    // at 12.5 ends at 32.5, which makes 33 frames. A looping clip counts once.
    double end = 1;
    for (const auto& [name, start] : clip.uses) end = std::max(end, start + *flatClip(name).frames);
    for (const auto& event : clip.events) end = std::max(end, event.frame);
    for (const auto& [bone, properties] : clip.tracks)
        for (const auto& [property, track] : properties) end = std::max(end, track.back().frame);
    return static_cast<int>(std::ceil(end));
}

void Choreographer::play(Clip& into, const Clip& clip, double start) const {
    const double span = *into.frames - start;
    // A clip that does not loop plays once at its own speed and is cut at the end later. With no
    // span left, stretching would squash all its keys onto one frame.
    if (!clip.loop.value_or(false) || span <= 0) return playOnce(into, clip, start, 1);
    // A loop is stretched to fit a whole number of rounds. A 30-frame clip over 100 frames gets 3
    // rounds, starting at 0, 33.3 and 66.7, each stretched by 1.11. A span shorter than the clip
    // still gets one full round, squeezed to fit.
    const double rounds = std::max(1.0, std::round(span / *clip.frames));
    for (int round = 0; round < rounds; ++round)
        playOnce(into, clip, start + span * round / rounds, span / rounds / *clip.frames);
}

void Choreographer::playOnce(Clip& into, const Clip& clip, double start, double stretch) const {
    for (const auto& [bone, properties] : clip.tracks) {
        for (const auto& [property, played] : properties) {
            Track& track = into.tracks[bone][property];
            // Gives the bone its rest value from frame 0, so that the track is defined before the
            // clip starts.
            if (track.empty()) track.push_back({0, restValue(bone, property)});
            overlay(track, retimed(played, start, stretch), tidy(start));
        }
    }
    for (const auto& [frame, name] : clip.events)
        into.events.push_back({start + frame * stretch, name});
}

Track Choreographer::lookedUp(Track track, const std::string& bone,
                              const std::string& property) const {
    const Bone& moved = _rig.bones[_rig.indexOf(bone)];
    for (Key& key : track) {
        if (property == "display") {
            if (!key.name.empty()) key.value = moved.displayNamed(key.name);
            within(bone + ".display",
                   [&] { is::between(-1, moved.displayCount() - 1)(key.value); });
        } else if (property == "z") {
            // A number counts bones, so it is scaled to the even z. A name puts the bone just
            // above the named one: if that one rests at z 6, the key gets 7, below the next bone
            // at 8. A bone's own name returns it to its rest place.
            if (key.name.empty()) key.value *= kZStep;
            else key.value = restValue(key.name, "z") + (key.name == bone ? 0 : 1);
        }
    }
    return track;
}

double Choreographer::restValue(const std::string& bone, const std::string& property) const {
    const size_t index = _rig.indexOf(bone);
    if (property == "z") return static_cast<double>(index) * kZStep;
    if (property == "display") return _rig.bones[index].display;
    if (property == "opacity") return _rig.bones[index].pose.value("opacity", OPAQUE);
    // Scales rest at 1. Position and rotation rest at 0, since tracks hold offsets from the pose.
    return property.starts_with("scale") ? 1 : 0;
}

}  // namespace bake::rig
