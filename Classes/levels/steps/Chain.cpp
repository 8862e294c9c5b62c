#include "Classes/levels/steps/Chain.h"

#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "Classes/platform_bridges/Analytics.h"
#include "engine/core/Notifications.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/skeleton/SkeletonData.h"

namespace steps {
namespace {

constexpr int FIREWORKS_Z = 100;
constexpr float SECONDS_BEFORE_MAP = 2;

/// For the scene, so that it is kept until shown. One that is still loaded counts as in use, so
/// that the others make room elsewhere as they come back.
void refetch(const std::string& picture, Ref& scene) {
    if (TextureCache::get().find(picture)) TextureCache::get().addImageAsync(picture, &scene);
}

/// What the node and those below it show and have given up to make room, in the background.
void refetchShown(const Node& node, CustomLevelLayer& last) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture()) {
        refetch(sprite->getTexture()->getName(), last);
    }
    if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
        if (const auto skeleton = ArmatureStore::find(armature->getSkeletonName())) {
            for (const auto& sheet : skeleton->sheets) {
                refetch(SpriteSheet::picturePathOf(sheet), last);
            }
        }
    }
    for (const Node* child : node.getChildren()) refetchShown(*child, last);
}

/// The running scene holds the level's scenes in their order, the later ones hidden as they end.
const Node& firstSceneOf(const Node& last) {
    const Node* top = &last;
    while (top->getParent()) top = top->getParent();
    for (const Node* child : top->getChildren()) {
        if (dynamic_cast<const CustomLevelLayer*>(child)) return *child;
    }
    return last;
}

}  // namespace

void openLevel(CustomLevelLayer& root, const std::string& screenName,
               std::function<void(const Value&)> allGameEnd) {
    Analytics::getInstance()->sendScreenEvent(screenName);
    Notifications::addObserver(&root, ALL_GAME_END, std::move(allGameEnd));
}

void closeLevel(CustomLevelLayer& root) {
    Notifications::removeObserver(&root, ALL_GAME_END);
}

void announceLevelEnd(CustomLevelLayer& last, float delay) {
    prepareCelebration(last);
    last.runAfter(delay, [] { Notifications::post(ALL_GAME_END); });
}

void prepareCelebration(CustomLevelLayer& last) {
    // Loaded first and shown last, the fireworks have most likely made room long ago, and so may
    // have the first scene's patient, beneath the later ones. As they come back they may push it
    // out again, so it is read after them.
    namespaceWz::WzFireworks::loadFinish([scene = Weak<CustomLevelLayer>(&last)] {
        if (scene) refetchShown(firstSceneOf(*scene), *scene);
    });
}

void celebrate(CustomLevelLayer& root, Armature* patient, const std::string& movement) {
    root.sendFinishEvent();
    if (patient) patient->getAnimation().play(movement, Loop::Once);
    root.addChild(namespaceWz::WzFireworks::createFinish(), FIREWORKS_Z);
    playSound("Sounds/Public/leveldone.mp3");
}

void endLevel(CustomLevelLayer& root, bool allFinished, Armature* patient,
              const std::string& movement) {
    root.sendExitEvent();
    if (allFinished) celebrate(root, patient, movement);
    root.runAfter(SECONDS_BEFORE_MAP, [&root] { root.leaveForMap(); });
}

}  // namespace steps
