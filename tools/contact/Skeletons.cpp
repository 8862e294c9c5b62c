/*
 * Shows a skeleton at rest and then each of its movements as a row of poses, or just the one
 * movement that was asked for. Every pose is an armature of its own, stopped at a frame and
 * wrapped in a cell that is measured by what its bones show. A group of poses is made in full
 * before any is placed, because they share one area and scale.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/skeleton/SkeletonReader.h"
#include "tools/contact/Subjects.h"

namespace contact {

using namespace engine;

namespace {

constexpr int POSES_OF_EACH = 7;
constexpr int POSES_OF_ONE = 12, COLUMNS_OF_ONE = 4;
constexpr float MARGIN = 12;

/// A frame with nothing to show is a single clear point.
bool isInvisibleTarget(const Sprite& display) {
    // The display must have a sprite frame, which makePose() checks first.
    return display.getSpriteFrame()->getInk().size == Size(1, 1);
}

/// The cell's area is just what the pose shows.
Cell* makePose(Armature* skeleton, const std::string& caption, const Options& options,
               bool namesBones) {
    auto* cell = makeRef<Cell>(caption, skeleton);
    // Stays empty if no bone shows anything; addPoses() then leaves this pose out of the common
    // area.
    Rect area;
    for (Bone* bone : skeleton->getBones()) {
        const Sprite* display = bone->getDisplay();
        if (!display || !display->getSpriteFrame() || bone->getPose().display < 0) continue;
        if (options.all) bone->setOpacity(255);
        // A clear display counts only when boxes are wanted, and only if its content is larger
        // than the single point of ink, say 40×40.
        const bool isTarget = isInvisibleTarget(*display);
        // What stands in for a part that this variant lacks is no target.
        if (isTarget && (!options.boxes || display->getContentSize() == Size(1, 1))) continue;

        // World coordinates serve as the cell's own here, since the cell is not yet placed or
        // scaled. Just the ink counts, unless boxes are drawn; then the whole display must fit in.
        Rect box = display->getNodeToWorldTransform().apply(display->getSpriteFrame()->getInk());
        if (options.boxes) {
            box = box.unionWith(display->getWorldBox());
            cell->outline(*display, isTarget ? Cell::SPECIAL : Cell::ORDINARY,
                          namesBones || isTarget ? bone->getName() : "");
        }
        area = area.isEmpty() ? box : area.unionWith(box);
    }
    // The skeleton's origin. The area is not grown for it, so the mark is cut off where the pose
    // lies elsewhere.
    if (options.boxes) cell->markPoint({});
    cell->setArea(area);
    return cell;
}

/// All poses get the same area, so that the eye can follow the movement.
void addPoses(Page& page, const std::vector<Cell*>& poses, int columns) {
    Rect area;
    for (const Cell* pose : poses)
        if (!pose->area().isEmpty())
            area = area.isEmpty() ? pose->area() : area.unionWith(pose->area());
    area =
        Rect::around(area.center(), {area.size.width + 2 * MARGIN, area.size.height + 2 * MARGIN});
    for (Cell* pose : poses) {
        pose->setArea(area);
        page.addCell(pose, Page::scaleToFit(area, columns));
    }
}

std::string describe(const Movement& movement) {
    std::string text = format("%s: %.0f frames", movement.name.c_str(), movement.frames);
    if (movement.loops) text += ", loops";
    for (const auto& [frame, name] : movement.events)
        text += format(", \"%s\" at %.0f", name.c_str(), frame);
    return text;
}

void showMovement(Page& page, const std::string& name, const Movement& movement,
                  const Options& options) {
    const bool isAlone = !options.movement.empty();
    const int wanted = options.moments > 0 ? options.moments
                       : isAlone           ? POSES_OF_ONE
                                           : POSES_OF_EACH;
    const int length = static_cast<int>(movement.frames);
    // Both frame 0 and the last one are shown, hence one more than the length. A short movement
    // gets fewer poses rather than the same frame twice.
    const int count = std::min(wanted, length + 1);

    std::vector<Cell*> poses;
    for (int index = 0; index < count; ++index) {
        // Spreads the poses from the first frame to the last: 20 frames in 7 poses give 0, 3, 6,
        // 10, 13, 16 and 20. A single pose would divide by 0 without the lower bound.
        const int frame = index * length / std::max(1, count - 1);
        Armature* skeleton = Armature::create(name);
        skeleton->getAnimation().play(movement.name, Loop::Once);
        skeleton->getAnimation().goToFrame(frame);
        poses.push_back(makePose(skeleton, std::to_string(frame), options, false));
    }
    page.addHeading(describe(movement));
    // Scaled for the number wanted, not the number made, so three poses of a short movement are
    // not blown up to fill the row. Alone, twelve poses make three rows of four.
    addPoses(page, poses, isAlone ? std::min(count, COLUMNS_OF_ONE) : wanted);
}

}  // namespace

bool showSkeleton(Page& page, const Options& options) {
    const auto data = readSkeleton(options.asset);
    // The store must know the skeleton before Armature::create() can find it by name.
    if (!data || !ArmatureStore::add(options.asset)) return false;

    if (options.movement.empty())
        addPoses(page, {makePose(Armature::create(data->name), "at rest", options, true)}, 1);
    bool found = options.movement.empty();
    for (const Movement& movement : data->movements) {
        if (!options.movement.empty() && movement.name != options.movement) continue;
        showMovement(page, data->name, movement, options);
        found = true;
    }
    // Only a movement asked for by name can be missing; a skeleton without movements still
    // succeeds with its rest pose.
    if (!found)
        logError("%s has no movement \"%s\"", options.asset.c_str(), options.movement.c_str());
    return found;
}

}  // namespace contact
