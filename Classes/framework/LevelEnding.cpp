// CustomLevelLayer: from the last step, or a skip, to the hand-over.

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/framework/FinishLayer.h"
#include "Classes/framework/RewardedVideoFlow.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Armature.h"

namespace {

constexpr char REWARD_TIMER[] = "CustomLevelLayer::showReward";
constexpr float RETRY_SECONDS = 0.2f;
constexpr float DELAY_AFTER_CLOSED_REWARD = 0.5f;

/// Nothing at or below the node calls back after this. Skeletons and particles keep the timers
/// that move them.
void endPendingSteps(Node& node) {
    node.stopAllActions();
    if (auto* armature = dynamic_cast<Armature*>(&node)) {
        armature->getAnimation().setMovementHandler({});
        armature->getAnimation().setFrameHandler({});
    } else if (!dynamic_cast<ParticleSystem*>(&node)) {
        node.unscheduleAll();
    }
    for (Node* child : node.getChildren()) endPendingSteps(*child);
}

void collectScenes(const Node& node, std::vector<CustomLevelLayer*>& scenes) {
    for (Node* child : node.getChildren()) {
        auto* scene = dynamic_cast<CustomLevelLayer*>(child);
        if (!scene) continue;
        scenes.push_back(scene);
        collectScenes(*scene, scenes);
    }
}

}  // namespace

void CustomLevelLayer::setGameFinish(bool skipped, float delay) {
    if (_handedOver || _gameFinished || (_finishStarted && skipped)) return;
    if (_rewardShown) {
        _endedUnderReward = true;
        return;
    }
    // A last step that ends just after a skip was asked for still makes this a normal finish.
    _gameFinished = !skipped;
    _finishStarted = true;
    resume();
    FinishLayer::prefetch();
    prefetchNextScene();
    scheduleOnce(REWARD_TIMER, delay, [this](float) { showRewardWhenUncovered(); });
    if (!skipped) playSound(FinishLayer::PRAISE_SOUND);
}

/// A popup that was open beneath the reward popup would be left behind in the finished scene.
void CustomLevelLayer::showRewardWhenUncovered() {
    if (isCovered()) {
        scheduleOnce(REWARD_TIMER, RETRY_SECONDS, [this](float) { showRewardWhenUncovered(); });
        return;
    }
    Input::cancelTouch();  // Or a finger that is down would go on working beneath the popup.
    auto* reward = FinishLayer::create(this);
    if (!reward) return;
    _rewardShown = true;
    reward->setCloseCallback([this](namespaceWz::CoverLayer*) { onRewardClosed(); });
    addChild(reward, POPUP_Z);
}

bool CustomLevelLayer::isCovered() const {
    if (_videoFlow && _videoFlow->isCovering()) return true;
    return std::ranges::any_of(getChildren(), [](Node* child) {
        return child->getLocalZOrder() == POPUP_Z && dynamic_cast<XkLayer*>(child);
    });
}

void CustomLevelLayer::onRewardClosed() {
    _finishStarted = _rewardShown = false;
    if (std::exchange(_endedUnderReward, false)) setGameFinish(false, DELAY_AFTER_CLOSED_REWARD);
}

void CustomLevelLayer::skip() {
    _handedOver = true;
    dismissIndicator();
    resetToolsLayer();
    for (const auto& tool : _spaTools) tool->setEnable(false);
    for (const auto& tool : _wzTools) tool->setEnable(false);
    ToolManager::getInstance()->clear(true);
    if (_uiRoot) _uiRoot->setEnabled(false);
    endAdsFlow();
    AudioHelper::getInstance()->stopEveryLoop();

    // Steps also wait on the patient and the pictures of the scenes beneath.
    for (CustomLevelLayer* scene : getScenesOfLevel()) {
        endPendingSteps(*scene);
        for (const auto& listener : scene->collectListeners<Listener>()) listener->remove();
    }
}

/// Those stacked in the running scene, and those nested in them.
std::vector<CustomLevelLayer*> CustomLevelLayer::getScenesOfLevel() {
    std::vector<CustomLevelLayer*> scenes;
    if (const Scene* root = getScene()) collectScenes(*root, scenes);
    if (std::ranges::find(scenes, this) == scenes.end()) scenes.push_back(this);
    return scenes;
}

/// They would show from behind this scene's buttons when those are pressed.
void CustomLevelLayer::hideEarlierHuds() {
    if (_handedOver) return;
    for (const CustomLevelLayer* scene : getScenesOfLevel()) {
        if (scene->_handedOver && scene->_uiRoot) scene->_uiRoot->setVisible(false);
    }
}

void CustomLevelLayer::finishGame() {
    pauseGame();
    if (_uiRoot) _uiRoot->setEnabled(false);
}
