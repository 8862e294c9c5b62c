/*
 * Reads clips and movements from JSON and checks them on the way. parseClip checks the outer
 * shape, then hands each use and track to its own parser, and parseTrack does the same with its
 * keys. Only what can be judged from the clip alone is checked here; whether the bones and used
 * clips exist is left to the code that flattens them.
 */
#include "tools/bake/rig/Clip.h"

#include "engine/actions/Easing.h"
#include "tools/bake/core/BakeError.h"
#include "tools/bake/core/Schema.h"

namespace bake::rig {
namespace {

const Check isFrame = is::between(0, 36000);

// Both kinds are accepted for "z" and "display"; the name is looked up later, when the rig's bones
// are at hand.
void isIndexOrName(const Json& value) {
    expect(value.is_number_integer() || value.is_string(), value, "a whole number or a name");
}

// Lists every property that a track may have, each with the check for its values.
const Schema VALUES = {
    {"x", is::number},     {"y", is::number},          {"rotation", is::number},
    {"scale", is::number}, {"scaleX", is::number},     {"scaleY", is::number},
    {"z", isIndexOrName},  {"display", isIndexOrName}, {"opacity", is::between(0, 255)},
};

Key parseKey(const Json& json, const std::string& property, double zoom) {
    expect(json.is_array() && (json.size() == 2 || (json.size() == 3 && json[2].is_string())), json,
           "[frame, value] or [frame, value, easing]");
    isFrame(json[0]);
    // The property must be in VALUES, which parseTrack makes sure of before it parses any key.
    VALUES.at(property)(json[1]);

    Key key{.frame = json[0]};
    // Just one of name and value is filled in. An empty name tells later steps that the key holds
    // a number.
    if (json[1].is_string()) key.name = json[1];
    else key.value = json[1];
    // Only distances grow with the zoom: at zoom 2, an x of 10 becomes 20, while rotation, scale
    // and opacity stay as written.
    if (property == "x" || property == "y") key.value *= zoom;
    if (json.size() == 3) {
        key.easing = json[2];
        if (!engine::easeNamed(key.easing))
            throw BakeError("there is no easing " + inQuotes(key.easing));
    }
    // Replaces any written easing, though a written one must still be a known name.
    if (isSwitch(property)) key.easing = "step";
    return key;
}

Track parseTrack(const Json& json, const std::string& property, double zoom) {
    if (!VALUES.contains(property)) throw BakeError("bones have no such property");
    expect(json.is_array() && !json.empty(), json, "a list of keys");
    Track track;
    for (const Json& item : json) {
        Key key = parseKey(item, property, zoom);
        // Frames must rise strictly, so two keys on one frame are refused. With at least one key
        // as well, later code can take the first and last key of a track without checking.
        if (!track.empty() && key.frame <= track.back().frame)
            throw BakeError("the key " + item.dump() + " is not after the one before it");
        track.push_back(std::move(key));
    }
    return track;
}

Clip::Use parseUse(const Json& json) {
    // A bare name is short for a use that starts at frame 0.
    if (json.is_string()) return {json};
    checkObject(json, {{"clip", is::text}, {"start", isFrame}}, {"clip"});
    return {json["clip"], json.value("start", 0.0)};
}

void isEvent(const Json& json) {
    expect(json.is_array() && json.size() == 2 && json[1].is_string(), json, "[frame, name]");
    isFrame(json[0]);
}

void isLength(const Json& json) {
    // A length must be whole and above zero, because looping divides by it.
    is::whole(json);
    is::positive(json);
}

}  // namespace

bool isSwitch(const std::string& property) {
    return property == "display" || property == "z";
}

Clip parseClip(const Json& json, double zoom) {
    checkObject(json, {{"name", is::text},
                       {"frames", isLength},
                       {"loop", is::flag},
                       {"use", is::list},
                       {"tracks", is::object},
                       {"events", is::listOf(isEvent)}});
    Clip clip;
    // Left unset when absent, so that flattening can tell "not given" from a value and work out
    // the length itself.
    if (json.contains("frames")) clip.frames = json["frames"].get<int>();
    if (json.contains("loop")) clip.loop = json["loop"].get<bool>();
    for (const Json& use : json.value("use", Json::array())) clip.uses.push_back(parseUse(use));
    for (const Json& event : json.value("events", Json::array()))
        clip.events.push_back({event[0], event[1]});

    // Kept in a variable because items() only refers to the object, and a temporary could be gone
    // before the loop ends.
    const Json tracks = json.value("tracks", Json::object());
    for (const auto& [bone, properties] : tracks.items()) {
        within(bone, [&, &properties = properties] { is::object(properties); });
        for (const auto& [property, keys] : properties.items())
            clip.tracks[bone][property] =
                within(bone + '.' + property, [&, &keys = keys, &property = property] {
                    return parseTrack(keys, property, zoom);
                });
    }
    return clip;
}

}  // namespace bake::rig
