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

/// For the scene, so that it is kept until shown.
void refetch(const std::string& picture, Ref& scene) {
    const Texture* texture = TextureCache::get().find(picture);
    if (texture && !texture->isUploaded()) TextureCache::get().addImageAsync(picture, &scene);
}

/// What the node and those below it show and have given up to make room, in the background.
void refetchShown(const Node& node, Ref& scene) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture()) {
        refetch(sprite->getTexture()->getName(), scene);
    }
    if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
        if (const auto skeleton = ArmatureStore::find(armature->getSkeletonName())) {
            for (const auto& sheet : skeleton->sheets) {
                refetch(SpriteSheet::picturePathOf(sheet), scene);
            }
        }
    }
    for (const Node* child : node.getChildren()) refetchShown(*child, scene);
}

/// The scene that the level ends in holds its first scene too.
Node& sceneOf(Node& node) {
    Node* top = &node;
    while (top->getParent()) top = top->getParent();
    return *top;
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
    // have the first scene's patient, beneath the later ones.
    namespaceWz::WzFireworks::loadFinish();
    refetchShown(sceneOf(last), last);
}

void celebrate(CustomLevelLayer& root, Armature* patient, const std::string& movement) {
    root.sendFinishEvent();
    patient->getAnimation().play(movement, Loop::Once);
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
