#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/framework/CustomLevelLayer.h"

namespace steps {

/// The picture of the tray, in the content layer.
struct Pan {
    float y = -90;
    int z = 100;
};

struct Tray {
    std::string table;
    float pageHeight = 200;
    /// Where the first tool's left edge lies in the world.
    float startX = 0;
    float gap = 0;
    /// None where that of a scene beneath shows.
    std::optional<Pan> pan = Pan{};
};

/// What a tool aims at: the bones of a skeleton that its row names, a whole node, or nothing yet.
class Target {
public:
    Target() = default;
    Target(const Armature* armature) : _armature(armature) {}
    Target(const Node* node) : _node(node) {}

    void bind(WzTool& tool) const;

private:
    const Armature* _armature = nullptr;
    const Node* _node = nullptr;
};

/// Builds the tray and enrols a tool for each target, in order. Without targets all are enrolled.
///
///     buildTray(*this, {.table = CSV, .startX = leftOfCenter(200), .gap = 40}, {cut, cut, cut});
void buildTray(CustomLevelLayer& scene, const Tray& tray, const std::vector<Target>& targets = {});

float leftOfCenter(float distance);
/// Nothing happens unless that tool is locked.
void lowerLockBadge(CustomLevelLayer& scene, size_t toolIndex, float distance);

}  // namespace steps
