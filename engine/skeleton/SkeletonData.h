#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/skeleton/Pose.h"

namespace engine {

struct DisplayData {
    std::string frameName;
    Vec2 anchor;
    Ptr<SpriteFrame> frame;  ///< Null until the skeleton's sheets are loaded.
};

struct BoneData {
    std::string name;
    int parent = -1;  ///< The index of an earlier bone, or -1.
    Pose rest;
    int restOpacity = 255;
    std::vector<DisplayData> displays;
};

/// The keys of one property of one bone.
struct Track {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Display, Z };
    struct Key {
        float frame;
        float value;
        Ease ease;  ///< Of the way to this key.
    };

    float valueAt(float frame) const;
    void applyTo(Pose& pose, float frame) const;

    size_t bone;
    Property property;
    std::vector<Key> keys;  ///< In order, and never none.
};

struct Movement {
    struct Event {
        float frame;
        std::string name;
    };

    std::string name;
    float frames = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order.
    Rect bounds;
};

/// What a skeleton file holds. All nodes made from the file share it.
struct SkeletonData {
    /// The pose of each bone at a frame of the movement; the rest pose for null.
    void computePoses(const Movement* movement, float frame, std::vector<Pose>& poses) const;
    /// Works out the bounds of the rest pose and of each movement, once the frames are there.
    void measure();

    std::string name;
    std::vector<std::string> sheets;
    std::optional<Rect> givenBounds;
    Rect restBounds;
    std::vector<BoneData> bones;
    std::vector<Movement> movements;
};

}  // namespace engine
