/*
 * Runs a round from its tips popup to its finish popup. createGame records the index and builds
 * the game, whose initWithUI sets the clock, opens the tips and pauses; closing the tips resumes
 * play. timeUpdate counts down and, when no time is left, calls gameOver and then
 * popupFinishLayer. finishGame pays the gems and saves a record before the popup reads them, and
 * _gameFinished keeps the round from resuming. The static index picks the tips, the best-score key
 * and the game that a restart builds.
 */
#include "Classes/minigames/MiniGameLayer.h"

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/EventHelper.h"
#include "Classes/SavedData.h"
#include "Classes/minigames/MiniFinishLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/minigames/MiniPauseLayer.h"
#include "Classes/minigames/MiniTipsLayer.h"
#include "Classes/minigames/Shimmer.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Notifications.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Director.h"

namespace {

constexpr char SCORE_STARS[] = "MiniGameLayer::playScoreParticle";
constexpr int SCORE_STARS_Z = 101;
constexpr Size STAR_HOLDER_SIZE{10, 10};
constexpr float STAR_FLIGHT_SECONDS = 0.5f;
constexpr float STAR_SHIMMER_SECONDS = 0.05f;
constexpr float LABEL_SECONDS = 0.5f;
constexpr Vec2 LABEL_RISE{0, 100};

// onEnter and onExit both walk this table, so a handler added here is registered and removed
// without further code.
constexpr std::pair<const char*, void (MiniGameLayer::*)(const Value&)> OBSERVERS[] = {
    {"APPLICATION_ENTER_BACKGROUND", &MiniGameLayer::applicationDidEnterBackground},
    {"APPLICATION_ENTER_FOREGROUND", &MiniGameLayer::applicationWillEnterForeground},
    {"SPLASH_SHOW", &MiniGameLayer::spashShow},
};

}  // namespace

std::string TimeFormat(unsigned seconds) {
    return format("%.2d:%.2d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
}

// Making a game

Scene* MiniGameLayer::createScene(int index) {
    return createSceneAround(getGameLayer(index));
}

Scene* MiniGameLayer::createSceneOfAny(Index index) {
    return createSceneAround(createGame(index));
}

MiniGameLayer* MiniGameLayer::getGameLayer(int index) {
    // MOLE is the upper bound, so CARDS (5) becomes MOLE (3) and -1 becomes FLYING (0).
    return createGame(std::clamp<int>(index, FLYING, MOLE));
}

MiniGameLayer* MiniGameLayer::createGame(int index) {
    // The index is set before the game is made, because initWithUI runs during creation and
    // openTips reads it. There is no range check here; callers pass a valid index.
    s_currentGameIndex = index;
    return s_gameCreators[index]();
}

Scene* MiniGameLayer::createSceneAround(MiniGameLayer* game) {
    if (game && game->needPhysicsScene()) return PhysicsScene::createWith(game);
    return Scene::createWith(game);
}

MiniGameLayer::~MiniGameLayer() {
    // A restart makes the new game, which may preload the same sounds, before this one is
    // destroyed. Unloading them then would take them from the new game, so it waits for the flag
    // that leaveForChooser sets.
    if (!_releaseResources) return;
    for (const auto& path : _preloadedSounds) AudioHelper::getInstance()->unloadSound(path);
}

bool MiniGameLayer::initWithUI(const std::string&, bool timeUpdateEnabled) {
    if (!BaseGameLayer::initWithUI("UI/miniui.ExportJson", timeUpdateEnabled)) return false;
    _timeLeft = getGameTime();
    _timeText = findUIChildByName<Text>("text_timer");
    _scoreText = findUIChildByName<Text>("text_score");
    if (!_timeText || !_scoreText || !openTips()) return false;
    refreshTimeText();
    refreshScoreText();
    // The clock and the touches stand still until the tips close and onTipsLayerClosed resumes the
    // game.
    pauseGame();
    AudioHelper::getInstance()->playMusic(MUSIC, true);
    return true;
}

bool MiniGameLayer::openTips() {
    auto* tips = MiniTipsLayer::create(s_currentGameIndex);
    if (!tips) return false;
    addChild(tips, POPUP_Z);
    tips->setCloseCallback([this](namespaceWz::CoverLayer* closed) { onTipsLayerClosed(closed); });
    return true;
}

void MiniGameLayer::listenToTouches(TouchHandlers handlers) {
    // The game's own handler is moved into the wrapper before the wrapper takes its place. A touch
    // refused here during a pause never reaches the game.
    handlers.began = [this, began = std::move(handlers.began)](const Touch& touch) {
        return !isGamePaused() && began(touch);
    };
    _touchListener = _contentLayer->addTouchListener(std::move(handlers));
}

void MiniGameLayer::preloadSounds(std::vector<std::string> paths) {
    _preloadedSounds = std::move(paths);
    for (const auto& path : _preloadedSounds) AudioHelper::getInstance()->preloadSound(path);
}

// Notifications

void MiniGameLayer::onEnter() {
    BaseGameLayer::onEnter();
    for (const auto& [name, handler] : OBSERVERS) {
        Notifications::addObserver(this, name, std::bind_front(handler, this));
    }
}

void MiniGameLayer::onExit() {
    for (const auto& [name, handler] : OBSERVERS) Notifications::removeObserver(this, name);
    BaseGameLayer::onExit();
}

void MiniGameLayer::applicationDidEnterBackground(const Value&) {
    EventHelper::sendEvent(EventType::MINIGAME_EXIT, s_currentGameIndex);
}

void MiniGameLayer::applicationWillEnterForeground(const Value&) {
    EventHelper::sendEvent(EventType::MINIGAME_ENTRY, s_currentGameIndex);
}

void MiniGameLayer::spashShow(const Value& object) {
    // A notification that carries anything but a boolean is ignored.
    if (object.getType() != Value::Type::Boolean) return;
    if (object.asBool()) {
        Audio::get().pauseMusic();
        pause();
    } else {
        Audio::get().resumeMusic();
        resume();
    }
}

// The course of a game

void MiniGameLayer::uiButtonCallback(Widget* sender, TouchEventType type) {
    if (type != TouchEventType::Ended || sender->getName() != "btn_pause") return;
    if (pauseGame()) addChild(MiniPauseLayer::create(this), POPUP_Z);
}

bool MiniGameLayer::resumeGame() {
    // The check comes first, so closing a popup after the end can't start the clock again.
    return !_gameFinished && BaseGameLayer::resumeGame();
}

void MiniGameLayer::timeUpdate(float) {
    --_timeLeft;
    refreshTimeText();
    // With 45 seconds, the 45th tick leaves 0 and falls through to the ending. The text is
    // refreshed before that, so the player sees 00:00.
    if (isGameSuccess()) return;
    gameOver();
    popupFinishLayer();
}

int MiniGameLayer::getCurrency() {
    constexpr int POINTS = 25, GEMS = 10;
    // The integer division comes first, so only full steps of 25 points pay: 60 points give 2 * 10
    // = 20 gems, and 24 points give none.
    return _score / POINTS * GEMS;
}

void MiniGameLayer::finishGame() {
    // The flag is set before anything else, so a second call can't pay the gems twice.
    if (std::exchange(_gameFinished, true)) return;
    pauseGame();
    setTimeUpdateEnable(false);
    if (_uiRoot) _uiRoot->setEnabled(false);
    if (_touchListener) _touchListener->remove();

    // The amount is kept for leaveForChooser, which passes it on so that the chooser can count it
    // up.
    _gemsPaid = getCurrency();
    if (_gemsPaid > 0) saved::addGems(_gemsPaid);
    const std::string bestScoreKey = saved::bestScoreKey(s_currentGameIndex);
    if (_score > saved::getInt(bestScoreKey)) setEncIntDefault(bestScoreKey, _score);
}

void MiniGameLayer::popupFinishLayer() {
    if (std::exchange(_finishLayerShown, true)) return;
    playSound("MiniGames/Sounds/gameover.mp3");
    addChild(MiniFinishLayer::create(this), POPUP_Z);
}

void MiniGameLayer::resetGame() {
    // The stored index goes straight to createGame, without the clamp, so the games that the
    // chooser does not offer can restart too. _releaseResources stays false, which keeps the
    // sounds loaded.
    Director::get().replaceScene(createSceneAround(createGame(s_currentGameIndex)), FADE_SECONDS);
}

void MiniGameLayer::leaveForChooser() {
    // This has to be set before the scene is replaced, since the destructor reads it.
    _releaseResources = true;
    Director::get().replaceScene(Scene::createWith(MiniGamesScene::createWithGem(_gemsPaid)),
                                 FADE_SECONDS);
    AdsManager::getInstance()->removeAds(ADS_TYPE::BANNER);
}

// The HUD

void MiniGameLayer::refreshTimeText() {
    _timeLeft = std::max(_timeLeft, 0);
    if (_timeText) _timeText->setText(TimeFormat(_timeLeft));
}

void MiniGameLayer::refreshScoreText() {
    if (_scoreText) _scoreText->setText(std::to_string(_score));
}

void MiniGameLayer::showRisingLabel(Weak<BitmapLabel>& label, const std::string& font,
                                    const std::string& text, Vec2 from) {
    // The label is made once and then reused. A label still rising from an earlier call is stopped
    // and put back to full opacity at the new point.
    if (!label) {
        label = BitmapLabel::create(font, text);
        if (!label) return;
        addToUILayer(label, 0, 0);
    }
    label->stopAllActions();
    label->setString(text);
    label->setOpacity(255);
    label->setPosition(from);
    // The eased fade starts slowly: halfway through, only a quarter of the opacity is gone, so the
    // text stays readable for most of its rise.
    const Action fadeLate = act::fadeOut(LABEL_SECONDS).eased(Ease::QuadIn);
    label->runAction(act::together(act::moveBy(LABEL_SECONDS, LABEL_RISE), fadeLate));
}

void MiniGameLayer::playScoreParticle(Vec2 from) {
    Node* holder = takeParticleHolder();
    if (!holder) return;
    holder->setPosition(from);
    if (!_scoreText) return;
    // On arrival the stars stop and the holder goes back to the pool, where takeParticleHolder
    // finds it for the next flight.
    const auto arrive = [this, holder] {
        holder->findByName<ParticleSystem>(SCORE_STARS)->stopSystem();
        _particlePool.push(holder);
    };
    holder->runAction(act::sequence(
        act::moveTo(STAR_FLIGHT_SECONDS, _scoreText->getWorldBox().center()), act::call(arrive)));
}

Node* MiniGameLayer::takeParticleHolder() {
    // An empty pool yields null, and a new holder is made. A pooled one had its stars stopped on
    // arrival, so they have to be reset before it flies again.
    Node* holder = _particlePool.get();
    if (!holder) return createParticleHolder();
    _particlePool.pop();
    holder->findByName<ParticleSystem>(SCORE_STARS)->resetSystem();
    return holder;
}

Node* MiniGameLayer::createParticleHolder() {
    auto* stars = ParticleSystem::create("MiniGames/particles/starBlink.plist");
    if (!stars) return nullptr;
    stars->setName(SCORE_STARS);
    stars->setPosition(STAR_HOLDER_SIZE.center());
    stars->runAction(shimmer(STAR_SHIMMER_SECONDS));
    // The holder takes the flight and the stars take the shimmer, so the two actions run on
    // separate nodes. The stars sit at the holder's center, which is also its anchor, so placing
    // the holder places them.
    auto* holder = Node::create();
    holder->setContentSize(STAR_HOLDER_SIZE);
    holder->setAnchorPoint(anchor::CENTER);
    holder->addChild(stars);
    addChild(holder, SCORE_STARS_Z);
    return holder;
}
