// CustomLevelLayer: the buttons and balances at the top of the screen.

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/EventHelper.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/framework/AchievementLayer.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "Classes/framework/Questions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

constexpr char MAP_QUESTION[] =
    "Are you sure you want to return to the map? Your current progress will be lost.";
constexpr char SKIP_QUESTION[] =
    "You have not used all of the tools! Are you sure you want to skip current level?";
constexpr float SKIP_DELAY = 0.5f;
constexpr int PATIENT_COUNT = 4;

constexpr int FLYING_GEM_Z = 101;
constexpr float GEM_FLIGHT_SECONDS = 0.4f;

// A HUD without this label is passed over, and a balance that has no saved value shows as 0.
void showBalance(Text* text, const char* key) {
    if (text) text->setText(getEncIntDefault(key, 0));
}

/// A holder to fly, in which a gem swings and leaves a trail.
Node* createFlyingGem() {
    auto* gem = Sprite::create("MiniGames/gem.png");
    if (!gem) return nullptr;
    // The holder takes the flight and the gem inside takes the swing, so the two moves never write
    // to the same node's position.
    auto* holder = Node::create();
    holder->setContentSize(gem->getContentSize());
    holder->setAnchorPoint(anchor::CENTER);
    gem->setPosition(_G_GetCenterOfNode(holder));
    holder->addChild(gem);

    // The swing belongs to the trail: when the particles can't be loaded, the gem flies without
    // swinging.
    if (auto* trail = ParticleSystem::create("MiniGames/particles/gem.plist")) {
        trail->setPosition(_G_GetCenterOfNode(gem));
        gem->addChild(trail);
        // The steps add up to zero: 40 right, 40 left, 40 left, 40 right. So each round ends where
        // it began, and the gem doesn't drift out of the holder.
        const Action right = act::moveBy(0.15f, {40, 0});
        const Action left = right.reversed();
        gem->runAction(act::forever(act::sequence(right, left, left, right)));
    }
    return holder;
}

}  // namespace

void CustomLevelLayer::refreshUI() {
    showBalance(findUIChildByName<Text>("text_coin"), saved::COINS);
    showBalance(findUIChildByName<Text>("text_gem"), saved::GEMS);
}

void CustomLevelLayer::uiButtonCallback(Widget* sender, TouchEventType type) {
    // The press only makes the sound. The work waits for the release, so a touch that ends in
    // another way opens nothing.
    if (type == TouchEventType::Began) playSound(questions::BUTTON_SOUND);
    if (type != TouchEventType::Ended) return;

    const auto& name = sender->getName();
    if (name == "btn_map") askToLeave();
    else if (name == "btn_skip") askToSkip(SKIP_QUESTION, [this] { skipFromHud(); });
    else if (name == "icon_achievement") addChild(AchievementLayer::create(this), POPUP_Z);
    else if (name == "coin_add") addShopLayer(false);
    else if (name == "gem_add") addShopLayer(true);
}

void CustomLevelLayer::askToLeave() {
    pauseGame();
    const auto leave = [this] {
        sendExitEvent();
        leaveForMap();
    };
    questions::ask(this, MAP_QUESTION, "pic_map", leave, [this] { resumeGame(); });
}

// The game stays paused after a yes from the HUD, until setGameFinish resumes this layer for the
// reward timer. Only the last callback resumes it here.
void CustomLevelLayer::askToSkip(const std::string& question, std::function<void()> onYes) {
    if (_finishStarted) return;  // The reward popup is on its way.
    pauseGame();
    Node* popup =
        questions::ask(this, question, "pic_skip", std::move(onYes), [this] { resumeGame(); });
    // The child in bed is this level's patient.
    if (auto* picture = popup ? popup->findByName<ImageView>("pic_skip") : nullptr) {
        // The clamp keeps the frame name between pic_skip_1.png and pic_skip_4.png: an index of 0
        // gives 1, and 7 gives 4.
        const int patient = std::clamp(getCurrentModelIndex(), 1, PATIENT_COUNT);
        picture->loadFrame(format("pic_skip_%d.png", patient));
    }
}

void CustomLevelLayer::skipFromHud() {
    if (_finishStarted) return;  // The last step ended under the question.
    EventHelper::sendEvent(EventType::LEVEL_SKIP, getCurrentLevelIndex());
    setGameFinish(true, SKIP_DELAY);
}

void CustomLevelLayer::addShopLayer(bool gems) {
    // Only coins have a shop of their own. More gems are to be had in the mini-games.
    gems ? pushMiniGames() : openCoinShop();
}

void CustomLevelLayer::openCoinShop() {
    // The question goes on this scene: on its parent, a nested scene would hide it.
    const auto offerGems = [this] {
        questions::offerMiniGames(this, [this] { addShopLayer(true); });
    };
    addChild(createCoinShop(offerGems, [this] { refreshUI(); }), POPUP_Z);
}

void CustomLevelLayer::playGotGemAniamtion() {
    const auto* icon = findUIChildByName("icon_gem");
    Node* gem = icon ? createFlyingGem() : nullptr;
    if (!gem) return;
    gem->setPosition(VisibleRect::center());
    addChild(gem, FLYING_GEM_Z);
    // The icon's place is read once, in world coordinates, and used as a position in this layer,
    // so the two must coincide. The labels are refreshed when the gem lands, just before it
    // removes itself.
    gem->runAction(act::sequence(act::moveTo(GEM_FLIGHT_SECONDS, icon->getWorldBox().center()),
                                 act::call([this] { refreshUI(); }), act::removeSelf()));
}
