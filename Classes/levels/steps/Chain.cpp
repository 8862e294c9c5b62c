#include "Classes/levels/steps/Chain.h"

#include "Classes/AudioHelper.h"
#include "Classes/libs/qob_extends/WzFireworks.h"
#include "Classes/platform_bridges/Analytics.h"
#include "engine/core/Notifications.h"
#include "engine/skeleton/Armature.h"

namespace steps {
namespace {

constexpr int FIREWORKS_Z = 100;
constexpr float SECONDS_BEFORE_MAP = 2;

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
    prepareCelebration();
    last.runAfter(delay, [] { Notifications::post(ALL_GAME_END); });
}

void prepareCelebration() {
    // Loaded first and shown last, they have most likely made room long ago.
    namespaceWz::WzFireworks::loadFinish();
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
