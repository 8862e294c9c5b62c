/*
 * Turns a rig into a sprite sheet of its parts and a skeleton file that refers to it. The rig is
 * read first and its movements flattened, then each bone's displays are rendered in parallel.
 * BoneWriter then works out joints and anchors from the rendered ink, and gathers the frames for
 * the sheet. Its bones, the sheet's name and the movements make up the skeleton.
 */
#include "tools/bake/kinds/Skeleton.h"

#include <cmath>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/rig/Choreographer.h"
#include "tools/bake/rig/RigReader.h"
#include "tools/bake/svg/Composer.h"

namespace bake {
namespace {

using rig::Bone;
using rig::Point;

// Dividing by 2.0 keeps halves: x 10 and width 5 give 12.5.
Point middleOf(const Box& box) {
    return {box.x + box.width / 2.0, box.y + box.height / 2.0};
}

/// The displays of one bone, each with the ink of its part as its content.
std::vector<Frame> cutOut(Job& job, const Bone& bone) {
    // Displays beyond the bone's parts stay as empty frames; addDisplay gives them a place later.
    std::vector<Frame> frames(bone.displayCount());
    parallelFor(bone.parts.size(), [&](size_t index) {
        const rig::Part& part = bone.parts[index];
        Composer composer(job, Drawing::load(job, part.drawing), bone.variant);
        frames[index] = renderInk(composer.part(part.id, part.without), bone.placement);
    });
    // Named only after rendering, because the assignment above replaces the whole frame. The first
    // display of a bone "arm" is "arm/0.png".
    for (size_t index = 0; index < frames.size(); ++index)
        frames[index].name = bone.name + '/' + std::to_string(index) + ".png";
    return frames;
}

/// Lists a rig's bones as a skeleton file wants them: parents first, and relative to them.
class BoneWriter {
public:
    BoneWriter(const rig::Rig& rig, std::vector<std::vector<Frame>> displays)
        : _rig(rig), _displays(std::move(displays)) {
        // The order of the rig's bones decides only z. A parent that comes later in the rig is
        // still written before its child, through the recursion in add.
        for (const Bone& bone : rig.bones) write(bone.name);
    }

    Json bones = Json::array();
    std::vector<Frame> frames;

private:
    /// Returns the bone's joint.
    Point write(const std::string& name) {
        const size_t index = _rig.indexOf(name);
        // A bone is added once, however many children ask for it. The entry is empty until add
        // returns, so meeting an empty one that is not new means the bone is its own ancestor. Map
        // iterators stay valid while the recursion inserts more joints.
        const auto [joint, isNew] = _joints.try_emplace(name);
        if (isNew) joint->second = within("bone " + inQuotes(name), [&] { return add(index); });
        if (!joint->second) throw BakeError("the parents go round in a circle");
        return *joint->second;
    }

    Point add(size_t index) {
        const Bone& bone = _rig.bones[index];
        const Point parent = bone.parent.empty() ? Point() : write(bone.parent);
        // A bone with no joint, ink or box sits on its parent's joint, so its x and y come out as
        // 0.
        const Point joint = jointOf(bone, _displays[index]).value_or(parent);

        Json json = {{"name", bone.name}};
        if (!bone.parent.empty()) json["parent"] = bone.parent;
        json["x"] = tidy(joint.x - parent.x);
        // Drawings count y downwards and the skeleton upwards, hence the swapped order. With the
        // parent at (100, 200) and the joint at (110, 170), x is 10 and y is 30.
        json["y"] = tidy(parent.y - joint.y);
        json["z"] = index * rig::kZStep;
        // Comes after the position and z, so a pose entry of the same name replaces them.
        json.update(bone.pose);
        if (bone.display != 0) json["display"] = bone.display;
        for (Frame& frame : _displays[index])
            json["displays"].push_back(addDisplay(std::move(frame), bone, joint));
        bones.push_back(std::move(json));
        return joint;
    }

    static std::optional<Point> jointOf(const Bone& bone, const std::vector<Frame>& displays) {
        // A written joint wins, then the middle of the first display with ink, then the middle of
        // the box.
        if (bone.joint) return bone.joint;
        for (const Frame& frame : displays)
            if (!frame.content.isEmpty()) return middleOf(frame.content);
        if (bone.box) return middleOf(*bone.box);
        return std::nullopt;
    }

    Json addDisplay(Frame frame, const Bone& bone, Point joint) {
        // The bone's box, if it has one, stands in for the ink, so all its displays share one
        // anchor.
        if (bone.box) frame.content = *bone.box;
        // A part that this variant lacks still needs its place among the displays.
        if (frame.content.isEmpty())
            frame.content = {static_cast<int>(joint.x), static_cast<int>(joint.y), 1, 1};
        // Copied before the frame is moved away. The anchor is a share of the content, measured
        // from its left and bottom edges: a box at (90, 40), 40 wide and 80 high, with the joint
        // at (110, 100), gives 0.5 and 0.25. The 1 by 1 box above keeps these divisions from
        // dividing by zero.
        const Box content = frame.content;
        frames.push_back(std::move(frame));
        return {{"frame", frames.back().name},
                {"anchor", Json::array({tidy((joint.x - content.x) / content.width),
                                        tidy((content.bottom() - joint.y) / content.height)})}};
    }

    const rig::Rig& _rig;
    std::vector<std::vector<Frame>> _displays;
    std::map<std::string, std::optional<Point>> _joints;  ///< empty while its parents are written
};

}  // namespace

void bakeSkeleton(Job& job) {
    const rig::Rig rig = rig::readRig(job);
    if (rig.bones.empty()) throw BakeError("has no bones");
    // Done before any rendering, so a mistake in a clip is reported without waiting for the
    // drawings.
    Json movements = rig::Choreographer(rig).movements();

    std::vector<std::vector<Frame>> displays(rig.bones.size());
    parallelFor(displays.size(), [&](size_t index) {
        const Bone& bone = rig.bones[index];
        displays[index] = within("bone " + inQuotes(bone.name), [&] { return cutOut(job, bone); });
    });
    const BoneWriter writer(rig, std::move(displays));

    // No source whose name begins with '_' is baked, so no other asset can have this name.
    const std::string& stem = job.source().stem;
    const std::string sheet = folderOf(stem) + '_' + fileNameOf(stem);
    writeSheet(job, sheet, writer.frames);

    Json skeleton = {{"name", fileNameOf(stem)}, {"sheets", Json::array({sheet + ".plist"})}};
    if (rig.bounds)
        for (const double number : *rig.bounds) skeleton["bounds"].push_back(tidy(number));
    skeleton["bones"] = writer.bones;
    skeleton["movements"] = std::move(movements);
    job.write(stem + ".ExportJson", skeleton.dump());
}

}  // namespace bake
