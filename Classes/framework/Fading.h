#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Bone;
class Node;
}  // namespace engine

// One stroke of a rubbing step. Each answers the new opacity, or -1 without a node, a bone or the
// bone's display.

int fadeNode(engine::Node* node, float step);
int showNode(engine::Node* node, float step);
int fadeBone(engine::Bone* bone, float step);
int showBone(engine::Bone* bone, float step);

// A stroke every 0.1 s up to the target, and then `done`. They end silently with their node.

void fadeNodeTo(engine::Node* node, uint8_t target, float step, std::function<void()> done = {});
void fadeBoneTo(engine::Bone* bone, uint8_t target, float step, std::function<void()> done = {});
void fadeBoneAuto(engine::Bone* bone, float step, std::function<void()> done = {});
void showBoneTo(engine::Bone* bone, uint8_t target, float step, std::function<void()> done = {});

/// Lets the bone throb for ever.
void setBoneScale(engine::Bone* bone);
