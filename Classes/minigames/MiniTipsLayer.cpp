/*
 * Explains one mini-game with a text, a picture and a voice, then counts down after a tap. init
 * fills the widgets and shrinks box and icon to nothing. onEnter starts a check in each update
 * that waits for the scene transition to end, and then icon, box and voice follow one another
 * through action callbacks. _canTap is set only at the end of that chain and is cleared when the
 * countdown begins, and countDown books its own next call until no step is left.
 */
#include "Classes/minigames/MiniTipsLayer.h"

#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"

namespace {

// A row here and the same row of TIPS_VOICE_LIST belong together, so both lists must be reordered
// alike. Rows differ from game indices: game 1 takes row 2 through TIPS.
constexpr const char* TIPS_TEXT_LIST[] = {
    "Tap the screen to make the superman fly as far as possible.",
    "You can jump left or right to get the food as fast as possible.",
    "Use your finger to tap the lotus leaf. Watch out the steps!",
    "Sort out the items and make sure they all put into the right boxes.",
    "Tap the cards to change its type. Make sure all the cards are the same at last.",
    "Tap the animals as they pop up. Don't tap the bombs!",
};
constexpr const char* TIPS_VOICE_LIST[] = {
    "Levels/VoiceOver/57.mp3", "Levels/VoiceOver/61.mp3", "Levels/VoiceOver/59.mp3",
    "Levels/VoiceOver/58.mp3", "Levels/VoiceOver/60.mp3", "Levels/VoiceOver/62.mp3",
};

struct Tip {
    int row;  ///< Of the two lists.
    const char* picture;
};

/// By game index.
constexpr Tip TIPS[MiniGameLayer::GAME_COUNT] = {
    {0, "MiniGames/tips/flying.png"},   {2, "MiniGames/tips/frog.png"},
    {3, "MiniGames/tips/sorting.png"},  {5, "MiniGames/tips/mole.png"},
    {1, "MiniGames/tips/squirrel.png"}, {4, "MiniGames/tips/cards.png"},
};

struct CountdownStep {
    const char* frame;
    const char* sound;
};

constexpr char BEEP[] = "MiniGames/Sounds/countdown.mp3";
/// The last step first.
constexpr CountdownStep COUNTDOWN[] = {
    {"go.png", "Levels/VoiceOver/go.mp3"},
    {"ready.png", "Levels/VoiceOver/ready.mp3"},
    {"1.png", BEEP},
    {"2.png", BEEP},
    {"3.png", BEEP},
};

constexpr float FONT_SIZE = 28;
constexpr float GROW_SECONDS = 0.2f;
constexpr float STEP_STAY_SECONDS = 0.7f;
constexpr float STEP_FADE_SECONDS = 0.3f;
constexpr float BECKON_SECONDS = 0.45f;
constexpr float BECKON_SCALE = 1.12f;

}  // namespace

MiniTipsLayer* MiniTipsLayer::create(int gameIndex) {
    return createRef<MiniTipsLayer>(gameIndex);
}

bool MiniTipsLayer::init(int gameIndex) {
    if (!initWithFC("UI/mini_tips.ExportJson")) return false;
    SpriteFrameCache::get().addSheet(MiniGameLayer::SHARED_SHEET);

    // The index goes straight into the table, so it must lie between 0 and GAME_COUNT - 1.
    const Tip& tip = TIPS[gameIndex];
    if (auto* text = findUIChildByName<Text>("text_tips")) {
        text->setFontSize(FONT_SIZE);
        text->setText(TIPS_TEXT_LIST[tip.row]);
    }
    if (auto* picture = findUIChildByName<ImageView>("pic_tips")) picture->loadFile(tip.picture);
    _voicePath = TIPS_VOICE_LIST[tip.row];
    AudioHelper::getInstance()->preloadSound(_voicePath);

    _tipsBox = findUIChildByName("box_tips");
    _tipsIcon = findUIChildByName("icon_animal");
    // The layer can do without the text or the picture, but the entry animation runs on these two
    // and would never reach startTelling without them.
    if (!_tipsBox || !_tipsIcon) return false;
    _tipsBox->setScale(0);
    _tipsBox->setEnabled(false);
    _tipsIcon->setScale(0);
    return true;
}

void MiniTipsLayer::onEnter() {
    CoverLayer::onEnter();
    scheduleUpdate();
}

void MiniTipsLayer::update(float) {
    if (!Director::get().isInTransition()) onEnterTransitionDidFinish();
}

void MiniTipsLayer::onEnterTransitionDidFinish() {
    unscheduleUpdate();
    playEnterAnim();
}

void MiniTipsLayer::playEnterAnim() {
    if (std::exchange(_enterAnimPlayed, true)) return;
    const Action grow = act::scaleTo(GROW_SECONDS, 1).eased(Ease::SineOut);
    const auto growBox = [this, grow] {
        _tipsBox->runAction(act::sequence(grow, act::call([this] { startTelling(); })));
    };
    // The icon takes 0.2 seconds to grow and then the box another 0.2, so the voice starts and
    // taps count after about 0.4 seconds.
    _tipsIcon->runAction(act::sequence(grow, act::call(growBox)));
    playSound("Sounds/Public/pop_up_open.mp3");
}

void MiniTipsLayer::startTelling() {
    _canTap = true;
    _voiceId = playSound(_voicePath);
    // A tap anywhere will do, but a child looks for something to press.
    if (auto* play = findUIChildByName("icon_play")) {
        const Action swell = act::scaleBy(BECKON_SECONDS, BECKON_SCALE).eased(Ease::SineInOut);
        play->runAction(act::forever(act::thereAndBack(swell)));
    }
}

bool MiniTipsLayer::onTouchBegan(const Touch&) {
    // Taps before the voice starts, or during the countdown, change nothing. This keeps a second
    // chain of countDown calls from starting.
    if (!_canTap) return true;
    _uiRoot->setVisible(false);
    _bgLayer->removeAllChildren();
    AudioHelper::getInstance()->stopSound(_voiceId);
    countDown();
    return true;
}

void MiniTipsLayer::countDown() {
    _canTap = false;
    if (_countDown == 0) return closeCoverLayer(this);
    // The decrement comes first, so _countDown going from 5 to 0 picks entries 4, 3, 2, 1, 0: "3",
    // "2", "1", "ready", "go". The sixth call finds zero and closes the layer.
    const CountdownStep& step = COUNTDOWN[--_countDown];
    playSound(step.sound);
    // Booked before the picture is made, so a missing frame costs only its picture and the
    // countdown still reaches its end.
    runAfter(STEP_STAY_SECONDS + STEP_FADE_SECONDS, [this] { countDown(); });

    auto* picture = Sprite::createWithSpriteFrameName(step.frame);
    if (!picture) return;
    picture->setPosition(VisibleRect::center());
    picture->setScale(0);
    addToUILayer(picture, 0);
    picture->runAction(act::scaleTo(GROW_SECONDS, 1).eased(Ease::BackOut));
    // Runs beside the growing. The fade starts at 0.7 seconds and ends at 1.0, just when the next
    // step is due.
    picture->runAction(act::sequence(act::delay(STEP_STAY_SECONDS), act::fadeOut(STEP_FADE_SECONDS),
                                     act::removeSelf()));
}
