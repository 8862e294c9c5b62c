/*
 * Turns a movement and a frame into one pose per bone, and measures boxes from such poses.
 * `computePoses` starts from the rest poses and lets each track change its own bone. Unless the
 * file gives bounds, `measure` poses each movement at frame 0 and asks the shown frames for their
 * sizes, so those must be loaded first.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

/// The box around all that shows on the movement's first frame.
Rect boundsOf(const SkeletonData& skeleton, const Movement* movement) {
    std::vector<Pose> poses;
    skeleton.computePoses(movement, 0, poses);
    std::vector<Affine> transforms;
    std::optional<Rect> bounds;
    for (size_t i = 0; i < poses.size(); ++i) {
        const BoneData& bone = skeleton.bones[i];
        const Pose& pose = poses[i];
        const Affine own = Affine::from(pose.position, pose.rotation, pose.scale);
        // A parent has a lower index than its children, so its transform is already in the list.
        transforms.push_back(bone.parent < 0 ? own : transforms[bone.parent] * own);
        // A hidden bone adds no box, but its transform had to be pushed, as its children may still
        // show.
        if (pose.display < 0 || pose.opacity.value_or(bone.restOpacity) <= 0) continue;

        const DisplayData& display = bone.displays[pose.display];
        const Size size = display.frame->getSize();
        const Rect box = transforms.back().apply(Rect(-size.at(display.anchor), size));
        bounds = bounds ? bounds->unionWith(box) : box;
    }
    return bounds.value_or(Rect());
}

}  // namespace

float Track::valueAt(float frame) const {
    // Finds the first key after `frame`. Of several keys on one frame the last therefore counts,
    // and the span divided by below is never zero.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || next->ease == Ease::Step) return last.value;
    const float progress = (frame - last.frame) / (next->frame - last.frame);
    // With 10 at frame 0 and 30 at frame 8, frame 4 gives progress 0.5; an ease that leaves it at
    // 0.5 gives 10 + 20 * 0.5 = 20.
    return last.value + (next->value - last.value) * applyEase(next->ease, progress);
}

// Position and rotation add to the rest pose and scales multiply it, while opacity, display and z
// replace what was there.
void Track::applyTo(Pose& pose, float frame) const {
    const float value = valueAt(frame);
    switch (property) {
        case Property::X: pose.position.x += value; break;
        case Property::Y: pose.position.y += value; break;
        case Property::Rotation: pose.rotation += value; break;
        case Property::Scale: pose.scale = pose.scale * value; break;
        case Property::ScaleX: pose.scale.x *= value; break;
        case Property::ScaleY: pose.scale.y *= value; break;
        case Property::Opacity: pose.opacity = std::clamp(value, 0.f, 255.f); break;
        case Property::Display: pose.display = static_cast<int>(value); break;
        case Property::Z: pose.z = static_cast<int>(value); break;
    }
}

void SkeletonData::computePoses(const Movement* movement, float frame,
                                std::vector<Pose>& poses) const {
    poses.clear();
    for (const BoneData& bone : bones) poses.push_back(bone.rest);
    if (!movement) return;
    for (const Track& track : movement->tracks) track.applyTo(poses[track.bone], frame);
}

void SkeletonData::measure() {
    restBounds = givenBounds ? *givenBounds : boundsOf(*this, nullptr);
    for (Movement& movement : movements) {
        movement.bounds = givenBounds ? *givenBounds : boundsOf(*this, &movement);
    }
}

}  // namespace engine
