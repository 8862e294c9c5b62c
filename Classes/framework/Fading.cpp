/*
 * Changes a node's opacity in steps, for single strokes of a rubbing step and for timed fades.
 * Both go through `changeOpacity`, which clamps the result and answers it; the timed ones wrap it
 * in a lambda that `repeatStroke` calls until the opacity equals the target. The opacity itself is
 * the only record of progress, so strokes and fades on one node add up.
 */
#include "Classes/framework/Fading.h"

#include <algorithm>

#include "Classes/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Bone.h"

namespace {

constexpr int NO_NODE = -1;
constexpr float STROKE_SECONDS = 0.1f;
constexpr int FADE_TAG = 1949;
constexpr int SHOW_TAG = 1954;

Node* displayOf(const Bone* bone) {
    return bone ? bone->getDisplay() : nullptr;
}

// The sum is cut to a whole number before clamping, so a rising step must be at least 1 to have
// any effect. Falling from 255 by 100 gives 155, 55, and then 0 instead of -45.
int changeOpacity(Node* node, float change, int least = 0, int most = 255) {
    if (!node) return NO_NODE;
    const float opacity = static_cast<float>(node->getOpacity()) + change;
    node->setOpacity(std::clamp(static_cast<int>(opacity), least, most));
    return node->getOpacity();
}

/// Repeats the stroke until it answers true. A child of the node keeps the time, so that stopping
/// the node's own actions does not cut this short.
void repeatStroke(Node* node, int tag, std::function<bool()> stroke, std::function<void()> done) {
    if (!node) return;
    auto* clock = Node::create();
    node->addChild(clock);
    const auto tick = [=] {
        if (!stroke()) return;
        clock->removeFromParent();
        if (done) done();
    };
    clock->runAction(act::forever(act::sequence(act::delay(STROKE_SECONDS), act::call(tick))), tag);
}

}  // namespace

int fadeNode(Node* node, float step) {
    return changeOpacity(node, -step);
}

int showNode(Node* node, float step) {
    return changeOpacity(node, step);
}

int fadeBone(Bone* bone, float step) {
    return fadeNode(displayOf(bone), step);
}

int showBone(Bone* bone, float step) {
    return showNode(displayOf(bone), step);
}

void fadeNodeTo(Node* node, uint8_t target, float step, std::function<void()> done) {
    // The target doubles as the lower limit, so the last stroke lands on it exactly. A node that
    // is already below it is lifted to it by the first stroke.
    const auto stroke = [=] { return changeOpacity(node, -step, target) == target; };
    repeatStroke(node, FADE_TAG, stroke, std::move(done));
}

void fadeBoneTo(Bone* bone, uint8_t target, float step, std::function<void()> done) {
    fadeNodeTo(displayOf(bone), target, step, std::move(done));
}

void fadeBoneAuto(Bone* bone, float step, std::function<void()> done) {
    fadeBoneTo(bone, 0, step, std::move(done));
}

void showBoneTo(Bone* bone, uint8_t target, float step, std::function<void()> done) {
    // Looked up once, so all strokes go to the display that the bone has now, even if it changes
    // later.
    Node* display = displayOf(bone);
    const auto stroke = [=] { return changeOpacity(display, step, 0, target) == target; };
    repeatStroke(display, SHOW_TAG, stroke, std::move(done));
}

void setBoneScale(Bone* bone) {
    if (!bone) return;
    bone->runAction(act::forever(act::sequence(act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 1))));
}
