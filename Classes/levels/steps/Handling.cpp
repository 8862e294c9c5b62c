/*
 * Carries a tool through a step and draws what the child sees meanwhile. A step either begins by
 * taking the tool from the finger and removing its target, to be finished later, or is rubbed move
 * by move until its surface has fully appeared or faded. Both ways end in `finishStep`, which
 * reports the tool to the scene. The picture helpers create a node, place it and hand it to one of
 * the scene's layers.
 */
#include "Classes/levels/steps/Handling.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/steps/Sounds.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Armature.h"

namespace steps {
namespace {

constexpr int OPAQUE = 255;
constexpr int DRESSING_Z = 50;
constexpr int SPARKLE_Z = 200;

/// True once the surface has gone all the way.
bool stroke(Node* surface, float opacityStep) {
    // The sign chooses the direction: a step of 5 shows the surface until 255, and -5 fades it by
    // 5 until 0. A step of 0 takes the fading branch.
    if (!surface) return true;
    return opacityStep > 0 ? showNode(surface, opacityStep) == OPAQUE
                           : fadeNode(surface, -opacityStep) == 0;
}

}  // namespace

void takeFromHand(CustomLevelLayer& scene, WzTool* tool) {
    scene.onToolUp(tool, {});
    ToolManager::getInstance()->toolExitUse();
    tool->setVisible(false);
}

Rect useUp(WzTool* tool, const std::string& rect) {
    // Read before the removal, since the tool no longer has this target afterwards.
    const Rect target = tool->getBoneRect(rect);
    tool->removeBoneRect(rect);
    return target;
}

Rect beginStep(CustomLevelLayer& scene, WzTool* tool, const std::string& rect) {
    takeFromHand(scene, tool);
    return useUp(tool, rect);
}

bool finishStep(CustomLevelLayer& scene, WzTool* tool) {
    // No tool counts as not finished, so a caller does not move on.
    if (!tool) return false;
    tool->setVisible(true);
    return scene.setToolDoneWithoutImage(tool, true);
}

bool finishScene(CustomLevelLayer& scene, WzTool* tool, float delay) {
    // The end of the scene is only set off once the scene accepts the tool as done. A refusal
    // leaves everything running and can be tried again.
    if (!scene.setToolDoneWithoutImage(tool, false)) return false;
    scene.setGameFinish(false, delay);
    return true;
}

bool rub(CustomLevelLayer& scene, WzTool* tool, const std::string& rect, const Rubbing& rubbing) {
    AudioHelper* audio = AudioHelper::getInstance();
    audio->playLoopSound(sounds::SWAB, rubbing.soundInterval, rubbing.soundCount);
    // Until the surface is done, each move ends here and the target stays. With two targets,
    // finishing the first stops the sound and removes that target, but `finishStep` answers false
    // and the tool stays in the hand for the second. Only after the last is the tool let go.
    if (!stroke(rubbing.surface, rubbing.opacityStep)) return false;
    audio->stopLoopSound();
    tool->removeBoneRect(rect);
    if (!finishStep(scene, tool)) return false;
    scene.onToolUp(tool, {});
    return true;
}

Sprite* makePicture(const std::string& frame, Vec2 position, Vec2 anchorPoint) {
    auto* picture = Sprite::createWithSpriteFrameName(frame);
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchorPoint);
    picture->setPosition(position);
    return picture;
}

Sprite* showPicture(CustomLevelLayer& scene, const std::string& frame, Vec2 position,
                    Vec2 anchorPoint, int z) {
    Sprite* picture = makePicture(frame, position, anchorPoint);
    scene.add2ToolsLayer(picture, z);
    return picture;
}

Sprite* showRubbingHand(CustomLevelLayer& scene, Vec2 position, Among among) {
    // Strokes to and fro, farther than a finger is wide, without lifting: a tap starts nothing.
    constexpr Vec2 HALF_STROKE{32, 0};
    constexpr float HALF_STROKE_SECONDS = 0.3f;
    Sprite* hand = makePicture("hand0.png", position);
    if (!hand) return nullptr;
    const auto stroke = [](Vec2 way, float seconds) {
        return act::moveBy(seconds, way).eased(Ease::SineInOut);
    };
    // The three moves add up to nothing, 32 - 64 + 32, so the hand does not drift as they repeat.
    // The middle one is twice as long and takes twice the time, which keeps the pace even; a round
    // takes 1.2 seconds.
    hand->runAction(act::forever(act::sequence(stroke(HALF_STROKE, HALF_STROKE_SECONDS),
                                               stroke(HALF_STROKE * -2, 2 * HALF_STROKE_SECONDS),
                                               stroke(HALF_STROKE, HALF_STROKE_SECONDS))));
    if (among == Among::Hints) scene.getIndicatorLayer()->addChild(hand);
    else scene.add2ToolsLayer(hand, IN_USE_Z);
    return hand;
}

namespace {

template <class SurfaceOf>
void showRubbingHintsOn(CustomLevelLayer& scene, const WzTool* tool, SurfaceOf surfaceOf) {
    for (const auto& [name, target] : tool->getRects()) {
        // Asked anew for each target, so one target may have a surface while the next falls back
        // to its own middle.
        const Node* surface = surfaceOf(name);
        showRubbingHand(scene, surface ? worldCenterOf(surface) : target.center(), Among::Hints);
    }
}

}  // namespace

// Without a skeleton, each hand lies on the middle of its target.
void showRubbingHints(CustomLevelLayer& scene, const WzTool* tool, const Armature* bones) {
    showRubbingHintsOn(scene, tool, [bones](const std::string& name) -> const Node* {
        return bones ? bones->getDisplay(name) : nullptr;
    });
}

void showRubbingHints(CustomLevelLayer& scene, const WzTool* tool, const Node* surface) {
    showRubbingHintsOn(scene, tool, [surface](const std::string&) { return surface; });
}

void showParticles(CustomLevelLayer& scene, const std::string& file, Vec2 position) {
    auto* particles = ParticleSystem::create(file);
    if (!particles) return;
    particles->setPosition(position);
    scene.addToUILayer(particles, SPARKLE_Z);
}

void sparkle(CustomLevelLayer& scene, Vec2 position) {
    playSound(sounds::ZING);
    showParticles(scene, "Levels/particles/creamparticles.plist", position);
}

Sprite* layDressing(CustomLevelLayer& scene, const std::string& file, Vec2 position, float scale) {
    auto* dressing = Sprite::create(file);
    // A missing picture also means no stars and no zing, so nothing is celebrated that cannot be
    // seen.
    if (!dressing) return nullptr;
    dressing->setPosition(position);
    dressing->setScale(scale);
    scene.addToContentLayer(dressing, DRESSING_Z);
    sparkle(scene, position);
    return dressing;
}

Vec2 worldCenterOf(const Node* node) {
    // The middle is taken in the node's own space and then converted, so the node's anchor point
    // and its parents' transforms are accounted for. The node must not be null.
    return node->convertToWorldSpace(node->getContentSize().center());
}

}  // namespace steps
