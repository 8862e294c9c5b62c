/*
 * Shows what a scene's tools have paid, counts it out coin by coin, and banks it. `init` adds up
 * the rewards and queues a mark for each finished tool. After the panel has grown, each mark runs
 * one round: `playCoinAnim` pops it in, `flyCoin` sends the coin to the bar, `playLoadingBarAnim`
 * fills the bar, and the next round begins. The reward travels through the round as a tag, first
 * on the mark and then on the coin. The sum to bank is fixed in `init` and doesn't depend on how
 * far the counting has come.
 */
#include "Classes/framework/FinishLayer.h"

#include <algorithm>

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/framework/CustomLevelLayer.h"
#include "engine/core/Notifications.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr float ENTER_SECONDS = 1;
constexpr float MARK_SECONDS = 0.4f;
constexpr Vec2 CELEBRATION_PLACES[] = {anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::BOTTOM_LEFT,
                                       anchor::BOTTOM_RIGHT, anchor::CENTER};

constexpr int COIN_Z = 101;
constexpr float FLIGHT_SECONDS = 0.2f;
constexpr Vec2 OFF_SCREEN{-100, -100};
constexpr Vec2 MARK_TO_COIN{-20, -5};
constexpr Vec2 BAR_TO_PIGGY_BANK{-100, 90};

constexpr char BAR_TIMER[] = "LoadingBarAction";
constexpr float BAR_TICK_SECONDS = 0.01f;
constexpr float PERCENT_A_TICK = 4.5f;

/// A tool that was not used pays nothing, so after a skip its card is greyed out.
constexpr int UNEARNED_OPACITY = 110;
constexpr Color UNEARNED_TINT{170, 170, 170, 255};

void showUnearned(Node* card) {
    if (!card) return;
    // Lets the tint reach the card's children, not just the card itself.
    card->setCascadesColor(true);
    card->setOpacity(UNEARNED_OPACITY);
    card->setColor(UNEARNED_TINT);
}

// The coin takes these world points as its position in this layer, which fits only while the layer
// lies unscaled at the world's origin.
Vec2 worldPositionOf(const Node& node) {
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

Action growIn(float seconds) {
    return act::scaleTo(seconds, 1).eased(Ease::SineOut);
}

}  // namespace

void FinishLayer::prefetch() {
    for (const char* picture : {"UI/Wardel_Ui0.png", "UI/Wardel_Ui1.png", "Levels/ui_tools.png"}) {
        TextureCache::get().addImageAsync(picture);
    }
}

FinishLayer* FinishLayer::create(CustomLevelLayer* level) {
    return createRef<FinishLayer>(level);
}

bool FinishLayer::init(CustomLevelLayer* level) {
    if (!initRows("UI/levelpopup_finishtools.ExportJson", "rewards_", *level)) return false;
    _level = level;
    _panel = findUIChildByName("box_l");
    if (!_panel) return false;
    // Must come before `initBar`, whose first text already shows the total.
    listRewards();
    if (!initCoin() || !initBar()) return false;
    if (auto* close = findUIChildByName("btn_close")) close->setVisible(!level->isGameFinish());

    _panel->setAnchorPoint(anchor::CENTER);
    // Measured before the panel is scaled to 0, when its box would shrink to a point. The
    // particles start while the panel is still that small and need the full-size corners.
    _panelBox = _panel->getWorldBox();
    _panel->setScale(0);
    return true;
}

void FinishLayer::listRewards() {
    for (int row = 1; row <= getShownRowCount(); ++row) {
        // Rows count from 1 and tools from 0. With rewards of 10, 20 and 30 and the second tool
        // unfinished, the total is 60 and 40 is earned, so the bar stops at two thirds.
        const int reward =
            CustomLevelLayer::getCoinOfToolNum(_level->getSceneIndex(), row - 1).asInt();
        _totalCoins += reward;
        if (auto* text = findUIChildByName<BitmapText>(format("text_rewards_%d", row))) {
            text->setText(std::to_string(reward));
        }
        Widget* mark = getDoneMark(row);
        if (!mark) {
            if (Widget* picture = findUIChildByName(format("rewards_%d", row))) {
                showUnearned(picture->getParent());
            }
            continue;
        }
        mark->setScale(0);
        // `playCoinAnim` reads the reward back from here.
        mark->setTag(reward);
        _pendingDoneIcons.emplace_back(mark);
        _earnedCoins += reward;
    }
}

bool FinishLayer::initCoin() {
    _coinSprite = Sprite::create("Levels/coins.png");
    auto* trail = ParticleSystem::create("Levels/particles/coins.plist");
    if (!_coinSprite || !trail) return false;
    _coinSprite->setAnchorPoint(anchor::RIGHT);
    _coinSprite->setPosition(OFF_SCREEN);
    addChild(_coinSprite, COIN_Z);
    trail->setPosition(_G_GetCenterOfNode(_coinSprite));
    _coinSprite->addChild(trail);
    return true;
}

bool FinishLayer::initBar() {
    _numberText = findUIChildByName<BitmapText>("number");
    _progressBar = findUIChildByName<LoadingBar>("progress_middle");
    const Widget* frame = findUIChildByName("progress_bottom");
    if (!_numberText || !_progressBar || !frame) return false;
    showCount();
    _progressBar->setPercent(0);
    _coinTarget = worldPositionOf(*frame) + BAR_TO_PIGGY_BANK;
    return true;
}

void FinishLayer::playEnterAnim() {
    playParticles();
    // The coins wait for the panel to reach full size, since they start from where the marks then
    // are in the world.
    _panel->runAction(act::sequence(growIn(ENTER_SECONDS), act::call([this] { playCoinAnim(); })));
    playChime();
}

/// Not over the end of the praise, which would drown its words.
void FinishLayer::playChime() {
    const auto chime = [] { playSound("Sounds/Public/complete.mp3"); };
    const double heard = AudioHelper::getInstance()->secondsSinceStart(PRAISE_SOUND);
    if (heard >= PRAISE_SECONDS) return chime();
    // If the praise began 0.4 s ago, the chime waits the remaining 0.6 s.
    runAfter(static_cast<float>(PRAISE_SECONDS - heard), chime);
}

void FinishLayer::playParticles() {
    if (_earnedCoins < 1) return;
    for (int number = 1; const Vec2 place : CELEBRATION_PLACES) {
        auto* particles =
            ParticleSystem::create(format("Levels/particles/celebration_%d.plist", number++));
        if (!particles) continue;
        particles->setPosition(_panelBox.at(place));
        addChild(particles, 0);
    }
}

void FinishLayer::playCoinAnim() {
    // The end of the rounds, reached at once when no tool was finished. Only here does this class
    // enable the popup's widgets.
    if (_pendingDoneIcons.empty()) return _uiRoot->setEnabled(true);
    // Holds the mark by a pointer of its own, as the next line drops the queue's.
    const Ptr<Widget> mark = _pendingDoneIcons.front();
    _pendingDoneIcons.pop_front();
    const Vec2 start = worldPositionOf(*mark) + MARK_TO_COIN;
    _coinSprite->setTag(mark->getTag());
    mark->runAction(
        act::sequence(growIn(MARK_SECONDS), act::call([this, start] { flyCoin(start); })));
}

void FinishLayer::flyCoin(Vec2 from) {
    playSound("Sounds/Public/coinend.mp3");
    _coinSprite->setPosition(from);
    _coinSprite->setVisible(true);
    _coinSprite->runAction(act::sequence(act::moveTo(FLIGHT_SECONDS, _coinTarget),
                                         act::call([this] { playLoadingBarAnim(_coinSprite); })));
}

void FinishLayer::playLoadingBarAnim(Node* coin) {
    coin->setVisible(false);
    const int reward = coin->getTag();
    _countedCoins += reward;
    // Nothing to pour, so the next mark follows directly. This also keeps a total of 0 out of the
    // division below.
    if (reward <= 0 || _totalCoins <= 0) return playCoinAnim();

    // The share covers all coins so far, not just this one: 10 and then 30 of 60 bring the bar to
    // 16.7 and then 66.7 percent.
    const float share = static_cast<float>(_countedCoins) / static_cast<float>(_totalCoins);
    const float percent = std::min(share, 1.f) * 100;
    schedule(BAR_TIMER, BAR_TICK_SECONDS, [this, percent](float) { fillBarTowards(percent); });
}

void FinishLayer::fillBarTowards(float percent) {
    // Capped at the goal, so that the last tick meets it exactly and the test below ends the
    // filling. From 0 to 16.7 percent takes four ticks: 4.5, 9, 13.5, 16.7.
    _progressBar->setPercent(std::min(_progressBar->getPercent() + PERCENT_A_TICK, percent));
    if (_progressBar->getPercent() < percent) return;
    // Stopped before the next round, which may schedule a timer of the same name.
    unschedule(BAR_TIMER);
    showCount();
    playCoinAnim();
}

void FinishLayer::showCount() {
    _numberText->setText(format("%d/%d", _countedCoins, _totalCoins));
}

void FinishLayer::onButtonReleased(const std::string& name) {
    if (name == "btn_close") _level->resumeGame();
    else if (name == "btn_ok") saveAndSkip();
    closeCoverLayer(this);
}

void FinishLayer::saveAndSkip() {
    // A second press must not bank the coins again.
    if (_level->hasHandedOver()) return;
    saved::addCoins(_earnedCoins);
    // Posted after the coins are saved, because the HUD shows the saved amount, and before `skip`,
    // which ends the level's listeners.
    Notifications::post(CustomLevelLayer::REFRESH_UI);
    _level->skip();
}
