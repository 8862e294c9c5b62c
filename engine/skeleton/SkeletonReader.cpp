/*
 * Reads a skeleton in two stages: `readSkeleton` turns the JSON into bones and movements, and
 * `loadSkeletonFrames` later fills in the frames and has the skeleton measured. The readers don't
 * stop the whole reading at a complaint. They note it through `fail`, fall back on some value and
 * go on, and `readSkeleton` checks once at the end. Bones are read before movements, because
 * tracks name their bones and displays are checked against them.
 */
#include "engine/skeleton/SkeletonReader.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/SheetSet.h"
#include "engine/storage/JsonObject.h"

namespace engine {
namespace {

using Property = Track::Property;

/// In the order of `Track::Property`.
constexpr std::array<std::string_view, 9> PROPERTY_NAMES = {
    "x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity", "display", "z"};

int indexOfBone(const std::vector<BoneData>& bones, const std::string& name) {
    const auto found = std::ranges::find(bones, name, &BoneData::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

// Here -1 passes because it shows none. With two displays, 0 and 1 pass too and 2 does not.
bool canShow(const BoneData& bone, float display) {
    return display >= -1 && display < static_cast<float>(bone.displays.size());
}

BoneData readBone(const JsonObject& json, const std::vector<BoneData>& earlier) {
    BoneData bone{.name = json.requiredText("name")};
    // Parents and tracks find a bone by its name, so a second bone of that name could never be
    // reached.
    if (indexOfBone(earlier, bone.name) >= 0) json.fail("name", "is used twice");
    if (json.has("parent")) {
        // Searching only the earlier bones rules out cycles and keeps parents ahead of their
        // children, which the posing and drawing loops rely on.
        bone.parent = indexOfBone(earlier, json.text("parent"));
        if (bone.parent < 0) json.fail("parent", "must be a bone listed before");
    }
    for (const JsonObject& display : json.objects("displays")) {
        bone.displays.push_back(
            {display.requiredText("frame"), display.point("anchor", anchor::CENTER)});
    }
    // A bone without displays gets -1, whatever the file says, since even the default display 0
    // would be out of range for it.
    bone.rest = {.position = {json.number("x", 0), json.number("y", 0)},
                 .rotation = json.number("rotation", 0),
                 .scale = {json.number("scaleX", 1), json.number("scaleY", 1)},
                 .display = bone.displays.empty() ? -1 : json.integer("display", 0),
                 .z = json.integer("z", 0)};
    if (!canShow(bone, bone.rest.display)) json.fail("display", "is not among the displays");
    // An opacity out of range is clamped without a complaint: 300 becomes 255.
    bone.restOpacity = std::clamp(json.integer("opacity", 255), 0, 255);
    return bone;
}

std::optional<Track::Key> toKey(const ValueVector& parts) {
    if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
    const auto frame = JsonObject::toNumber(parts[0]);
    const auto value = JsonObject::toNumber(parts[1]);
    // A key of two parts eases in and out. An unknown easing name makes the whole key malformed.
    const auto ease = parts.size() == 3 ? easeNamed(parts[2].asString()) : Ease::SineInOut;
    if (!frame || !value || !ease) return std::nullopt;
    return Track::Key{*frame, *value, *ease};
}

std::vector<Track::Key> readKeys(const JsonObject& json, const std::string& name, Property property,
                                 const BoneData& bone) {
    std::vector<Track::Key> keys;
    for (const Value& item : json.list(name)) {
        auto key = toKey(item.asVector());
        if (!key) {
            json.fail(name, "has a key that is not [frame, value] or [frame, value, easing]");
            break;
        }
        // These values are indices or ranks, so they jump at their key. Easing from display 0 to 2
        // would show display 1 on the way.
        if (property == Property::Display || property == Property::Z) key->ease = Ease::Step;
        if (property == Property::Display && !canShow(bone, key->value)) {
            json.fail(name, "has a key that is not among the displays");
        }
        keys.push_back(*key);
    }
    // Keys are refused rather than sorted when out of order, as `Track::valueAt` searches them by
    // halves. Two keys on the same frame pass.
    if (!std::ranges::is_sorted(keys, {}, &Track::Key::frame)) {
        json.fail(name, "has keys out of order");
    }
    return keys;
}

void readBoneTracks(const JsonObject& json, size_t index, const BoneData& bone,
                    std::vector<Track>& tracks) {
    for (const std::string& name : json.keys()) {
        const auto known = std::ranges::find(PROPERTY_NAMES, name);
        // Leaves the bone's other tracks unread; the complaint already makes `readSkeleton` refuse
        // the file.
        if (known == PROPERTY_NAMES.end()) return json.fail(name, "is no property of a bone");
        // The position in the name list is the enum value: "scale" is at 3, which is
        // `Property::Scale`. A new property must go into both at the same place.
        const auto property = static_cast<Property>(known - PROPERTY_NAMES.begin());
        auto keys = readKeys(json, name, property, bone);
        // An empty list makes no track, because `Track::valueAt` reads the first key without
        // asking whether there is one.
        if (!keys.empty()) tracks.push_back({index, property, std::move(keys)});
    }
}

std::vector<Movement::Event> readEvents(const JsonObject& json, float frames) {
    std::vector<Movement::Event> events;
    for (const Value& item : json.list("events")) {
        const ValueVector& parts = item.asVector();
        const bool named = parts.size() == 2 && parts[1].getType() == Value::Type::String;
        // A malformed item gets frame -1, so the range check below refuses it along with events
        // before the start.
        const float frame = named ? JsonObject::toNumber(parts[0]).value_or(-1) : -1;
        if (frame >= 0 && frame <= frames) events.push_back({frame, parts[1].asString()});
        else json.fail("events", "must be [frame, name], within the movement");
    }
    // Events may be listed in any order; those on the same frame keep the order of the file.
    std::ranges::stable_sort(events, {}, &Movement::Event::frame);
    return events;
}

Movement readMovement(const JsonObject& json, const std::vector<BoneData>& bones) {
    Movement movement{.name = json.requiredText("name"), .loops = json.flag("loop", false)};
    const float frames = json.number("frames", -1);
    if (frames < 0) json.fail("frames", "must be given, and not be negative");
    // A movement lasts at least one frame, so 0 is allowed and becomes 1. Events are checked
    // against this raised length.
    movement.frames = std::max(frames, 1.f);
    movement.events = readEvents(json, movement.frames);

    const JsonObject tracks = json.object("tracks");
    for (const std::string& name : tracks.keys()) {
        const int index = indexOfBone(bones, name);
        if (index < 0) tracks.fail(name, "is no bone");
        else readBoneTracks(tracks.object(name), index, bones[index], movement.tracks);
    }
    return movement;
}

}  // namespace

std::unique_ptr<SkeletonData> readSkeleton(const std::string& path) {
    const JsonObject json = JsonObject::load(path);
    auto skeleton = std::make_unique<SkeletonData>();
    skeleton->name = json.requiredText("name");
    skeleton->sheets = json.texts("sheets");
    // An empty result means that no usable bounds were given, and `measure` then works them out
    // from the poses.
    if (const auto box = json.numbers("bounds", 4); !box.empty()) {
        skeleton->givenBounds = Rect(box[0], box[1], box[2], box[3]);
    }
    for (const JsonObject& bone : json.objects("bones")) {
        // Each bone sees only those pushed before it, which is what makes "listed before" hold for
        // parents.
        skeleton->bones.push_back(readBone(bone, skeleton->bones));
    }
    for (const JsonObject& movement : json.objects("movements")) {
        skeleton->movements.push_back(readMovement(movement, skeleton->bones));
    }
    // All objects read from this file share one problem text, so a complaint from deep inside a
    // movement shows here as well.
    if (!json.hasFailed()) return skeleton;
    logError("%s: %s", path.c_str(), json.getProblem().c_str());
    return nullptr;
}

bool loadSkeletonFrames(SkeletonData& skeleton, const std::string& path) {
    const auto sheets = SheetSet::load(skeleton.sheets);
    if (!sheets) return false;
    for (BoneData& bone : skeleton.bones) {
        for (DisplayData& display : bone.displays) {
            display.frame = sheets->findFrame(display.frameName);
            if (display.frame) continue;
            logError("%s: its sheets have no frame \"%s\"", path.c_str(),
                     display.frameName.c_str());
            // The first missing frame ends the loading. Displays before it keep their frames, but
            // nothing is measured.
            return false;
        }
    }
    // Must come after the loops, as the measuring uses the frames of the shown displays.
    skeleton.measure();
    return true;
}

}  // namespace engine
