/*
 * Reads a rig's JSON, checks it against the schemas and builds a Rig in the skeleton's
 * coordinates. Each include is read by a nested Reader, which starts from the outer one's
 * placement and zoom; its bones and clips are then reworked and merged into the outer rig. The
 * order in read() matters: parts are collected before bones are added, and bones are settled once
 * all are there. A Reader serves for one read(), which moves its rig out.
 */
#include "tools/bake/rig/RigReader.h"

#include <cmath>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/Schema.h"
#include "tools/bake/core/VariantSets.h"
#include "tools/bake/rig/Rework.h"

namespace bake::rig {
namespace {

void isName(const Json& value) {
    expect(value.is_string() && !value.get<std::string>().empty(), value, "a name");
}

void isBox(const Json& value) {
    is::numbers(4)(value);
    expect(value[2] > 0 && value[3] > 0, value, "[x, y, width, height] with a size");
}

// A string names a part. The range of a number is checked in addBone, where the count of displays
// is known.
void isDisplay(const Json& value) {
    if (!value.is_string()) is::whole(value);
}

const Schema RIG = {
    {"drawing", is::text},  {"origin", is::numbers(2)},
    {"zoom", is::positive}, {"bounds", isBox},
    {"variant", is::text},  {"bones", is::listOf(is::object)},
    {"clips", is::object},  {"movements", is::listOf(is::object)},
};
const Schema BONE = {
    {"name", isName},         {"parent", is::text},   {"at", is::numbers(2)},
    {"box", isBox},           {"display", isDisplay}, {"parts", is::listOf(isName)},
    {"after", is::text},      {"before", is::text},   {"opacity", is::between(0, 255)},
    {"rotation", is::number}, {"scaleX", is::number}, {"scaleY", is::number},
};
const Schema INCLUDE = {
    {"include", is::text},  {"parent", is::text},   {"at", is::numbers(2)},
    {"zoom", is::positive}, {"rename", is::object}, {"without", is::listOf(is::text)},
    {"prefix", is::text},   {"variant", is::text},  {"after", is::text},
    {"before", is::text},
};

/// Reads one rig file, and through further readers those that it includes.
class Reader {
public:
    /// The file's origin goes to `place`, and its own zoom multiplies `zoom`.
    Reader(Job& job, std::string path, Variant variant, Point place, double zoom,
           const Reader* outer)
        : _job(job),
          _path(std::move(path)),
          _variant(std::move(variant)),
          _origin(place),
          _outer(outer) {
        // Follows the chain of including files, so a rig that leads back to itself throws at any
        // depth, also in another variant. Including one file twice side by side is fine.
        for (const Reader* above = outer; above; above = above->_outer)
            if (above->_path == _path) throw BakeError("includes itself");
        _json = readJson(job, _path, _variant);
        checkObject(_json, RIG);
        if (_json.contains("variant")) {
            // The file's own "variant" is known only after a first reading, so the file is read
            // again with the choice made from it.
            _variant = VariantSets(job, _path).choose(_variant, _json["variant"]);
            _json = readJson(job, _path, _variant);
        }
        const auto [x, y] = _json.value("origin", std::array{0.0, 0.0});
        zoom *= _json.value("zoom", 1.0);
        // Puts the file's origin on `place`: with zoom 2, origin [10, 20] and place (100, 50) the
        // offsets are 80 and 10, and 2 * 10 + 80 is 100 again.
        _placement = {zoom, place.x - zoom * x, place.y - zoom * y};
    }

    Rig read() {
        const Json bones = _json.value("bones", Json::array());
        // partsOf needs the parts of later bones too, so they are collected before the first bone
        // is added. An entry that is not a string is passed over here and reported by the check in
        // addBone.
        for (const Json& entry : bones) {
            for (const Json& part : entry.value("parts", Json::array()))
                if (part.is_string()) _allParts.push_back(partNamed(part));
        }
        for (const Json& entry : bones) {
            if (entry.contains("include"))
                within("include " + entry["include"].dump(), [&] { addIncluded(entry); });
            else within("bone " + entry.value("name", Json("")).dump(), [&] { addBone(entry); });
        }
        // Has to wait for the last bone, since "after" and "before" may name one that comes
        // further down or from an include.
        settleDrawingOrder(_rig);
        addClips();
        if (_json.contains("bounds")) {
            const auto [x, y, width, height] = _json["bounds"].get<std::array<double, 4>>();
            // y is turned round, so the lower edge of the drawn box becomes the smallest y: at
            // zoom 1 without offset, y 10 and height 30 give -40.
            _rig.bounds = {_placement.mapX(x), -_placement.mapY(y + height),
                           width * _placement.zoom, height * _placement.zoom};
        }
        return std::move(_rig);
    }

private:
    Point pointAt(const Json& drawn) const {
        return {_placement.mapX(drawn[0]), _placement.mapY(drawn[1])};
    }

    // Corner and sides are rounded to whole numbers each on its own. A side never falls to 0: a
    // width of 0.8 at zoom 0.5 is 0.4, which rounds to 0 and is raised to 1.
    Box boxAt(const Json& drawn) const {
        const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
        const auto side = [&](double length) {
            return std::max(1, whole(length * _placement.zoom));
        };
        const Point corner = pointAt(drawn);
        return {whole(corner.x), whole(corner.y), side(drawn[2]), side(drawn[3])};
    }

    // "arm.svg#hand" names file and id; "#hand" and "hand" both take the file from the rig's
    // "drawing".
    Part partNamed(const std::string& written) const {
        const size_t hash = written.find('#');
        std::string file = hash == written.npos ? "" : written.substr(0, hash);
        if (file.empty()) file = _json.value("drawing", "");
        if (file.empty())
            throw BakeError("the part " + inQuotes(written) + R"( needs a "drawing")");
        // Without a hash, npos + 1 wraps round to 0, so the whole text is the id.
        return {written, resolvePath(_path, file), written.substr(hash + 1)};
    }

    std::vector<Part> partsOf(const Json& entry) const {
        std::vector<Part> parts;
        for (const Json& name : entry.value("parts", Json::array()))
            parts.push_back(partNamed(name));
        // First every id used from the same drawing is left out, then this bone's own ids are let
        // back in. With a bone of parts a and b and another of part c, a and b are both drawn
        // without c, but not without each other.
        for (Part& part : parts) {
            for (const Part& other : _allParts)
                if (other.drawing == part.drawing) part.without.insert(other.id);
            for (const Part& own : parts)
                if (own.drawing == part.drawing) part.without.erase(own.id);
        }
        return parts;
    }

    void addBone(const Json& entry) {
        checkObject(entry, BONE, {"name"});
        Bone bone{.name = entry["name"],
                  .parent = entry.value("parent", ""),
                  .after = entry.value("after", ""),
                  .before = entry.value("before", ""),
                  .parts = partsOf(entry),
                  .placement = _placement,
                  .variant = _variant,
                  .pose = Json::object()};
        if (entry.contains("box")) bone.box = boxAt(entry["box"]);
        // displayCount looks at parts and box, so both must be set by now. Without "at", only a
        // bone that shows nothing and has no parent gets a joint, at the origin; otherwise the
        // joint stays empty.
        if (entry.contains("at")) bone.joint = pointAt(entry["at"]);
        else if (bone.displayCount() == 0 && bone.parent.empty()) bone.joint = _origin;
        for (const char* key : {"rotation", "scaleX", "scaleY", "opacity"})
            if (entry.contains(key)) bone.pose[key] = entry[key];
        if (entry.contains("display")) {
            const Json& display = entry["display"];
            bone.display = display.is_string() ? bone.displayNamed(display) : display.get<int>();
            // The upper limit follows from the bone: three parts allow -1 to 2, a lone box -1 or
            // 0, and a bone without either only -1.
            within(R"("display")", [&] { is::between(-1, bone.displayCount() - 1)(bone.display); });
        }
        _rig.bones.push_back(std::move(bone));
    }

    void addIncluded(const Json& entry) {
        checkObject(entry, INCLUDE);
        const std::string path = resolvePath(_path, entry["include"]);
        VariantSets sets(_job, path);
        sets.add(VariantSets(_job, _path));
        // "at" is in this file's drawing coordinates, and zooms multiply: 2 here, 0.5 in the entry
        // and 3 in the included file make 3.
        Rig included = Reader(_job, path, sets.choose(_variant, entry.value("variant", "")),
                              entry.contains("at") ? pointAt(entry["at"]) : _origin,
                              _placement.zoom * entry.value("zoom", 1.0), this)
                           .read();
        // Bones are left out before they are renamed, so "without" uses the names that the
        // included file gives them.
        leaveOut(included, entry.value("without", std::vector<std::string>()));
        rename(included, entry.value("rename", std::map<std::string, std::string>()),
               entry.value("prefix", ""));

        for (Bone& bone : included.bones) {
            // Only the topmost bones of the included rig are hung on the entry's parent; the
            // others keep theirs.
            if (bone.parent.empty()) bone.parent = entry.value("parent", "");
            // The included rig has settled its own order already, so its marks are replaced by the
            // entry's, or emptied, before the outer rig is settled.
            bone.after = entry.value("after", "");
            bone.before = entry.value("before", "");
            _rig.bones.push_back(std::move(bone));
        }
        // Two includes may not bring the same clip name. The included rig's movements and bounds
        // are not taken over.
        for (auto& [name, clip] : included.clips)
            if (!_rig.clips.emplace(name, std::move(clip)).second)
                throw BakeError("brings a second clip " + inQuotes(name) +
                                R"(; give it a "prefix")");
    }

    void addClips() {
        const Json clips = _json.value("clips", Json::object());
        // Runs after the includes and assigns, so a clip of this file replaces an included one of
        // the same name.
        for (const auto& [name, clip] : clips.items())
            _rig.clips[name] = within("clip " + inQuotes(name), [&, &clip = clip] {
                return parseClip(clip, _placement.zoom);
            });
        for (const Json& movement : _json.value("movements", Json::array())) {
            // Read without a check so that it can head an error message; isName then turns down a
            // missing name, which is null here.
            const Json name = movement.value("name", Json());
            within("movement " + name.dump(), [&] {
                isName(name);
                _rig.movements.emplace_back(name, parseClip(movement, _placement.zoom));
            });
        }
    }

    Job& _job;
    std::string _path;
    Variant _variant;
    // Where the file's origin lies in the skeleton, not in the drawing.
    Point _origin;
    const Reader* _outer;
    Json _json;
    Placement _placement;
    // The parts of this file's own bones, without those of includes.
    std::vector<Part> _allParts;
    Rig _rig;
};

}  // namespace

// The outermost reader puts its origin at (0, 0); its null outer reader ends the search for
// circular includes.
Rig readRig(Job& job) {
    return Reader(job, job.source().path, job.source().variant, {}, 1, nullptr).read();
}

}  // namespace bake::rig
