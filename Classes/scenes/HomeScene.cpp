/*
 * Runs the start screen: title picture, logo, play button and a bar of further buttons. init
 * builds them hidden or disabled, and the end of the logo's first animation reveals them. From
 * then on the play button leads to the map, the bar's buttons go through uiButtonCallback, and the
 * back key asks whether to quit. _busy is shared by the bar and the back key, so that one press
 * cannot start two things.
 */
#include "Classes/scenes/HomeScene.h"

#include "Classes/AdapterScreen.h"
#include "Classes/AudioHelper.h"
#include "Classes/PrivacyPage.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/libs/qob_extends/WzPopups.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "Classes/platform_bridges/Analytics.h"
#include "Classes/platform_bridges/QuorInternalLibManager.h"
#include "Classes/scenes/Destinations.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/ui/Text.h"

namespace {

constexpr char TITLE_PICTURE_FILE[] = "HomeScene/startpage/homepage.ExportJson";
constexpr char LOGO_FILE[] = "HomeScene/LogoAnimation/homepage_logo.ExportJson";
constexpr char CLICK_SOUND[] = "Sounds/Public/button.mp3";
constexpr char BACKGROUND[] = "HomeScene/bg.jpg";
constexpr char PLAY_BUTTON_PICTURE[] = "HomeScene/homepageplay_button.png";

constexpr int FIRST_GEMS = 40;

// From the middles of the window's bottom and top edges
constexpr Vec2 TITLE_PICTURE_OFFSET{30, -20};
// Counted from the top edge, so the logo's anchor lies 650 units above the window.
constexpr Vec2 LOGO_OFFSET{0, 650};
constexpr Vec2 PLAY_BUTTON_POSITION{320, 300};
// Where the bar waits below the window until it slides in.
constexpr float BAR_HIDDEN_Y = -600;
constexpr int LOGO_Z = 50;
// One above the logo, so that the button is drawn over it.
constexpr int PLAY_BUTTON_Z = 51;

constexpr float BAR_WAIT_SECONDS = 0.4f;
constexpr float BAR_SLIDE_SECONDS = 0.4f;
constexpr float VOICE_DELAY = 1.0f;
constexpr float PULSE_SECONDS = 0.6f;
constexpr float PULSE_SCALE = 1.06f;
constexpr float SPARKLE_SECONDS = 1.0f;
// How long the bar and the back key ignore input after a bar button was released.
constexpr float BUSY_SECONDS = 0.5f;
constexpr char BUSY_TIMER[] = "HomeScene::busy";

// The file has to be in the store before a skeleton can be made by name. Null when either step
// fails.
Armature* loadSkeleton(const char* file, const char* name) {
    return ArmatureStore::add(file) ? Armature::create(name) : nullptr;
}

void showIfPresent(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

Scene* HomeScene::createScene() {
    return Scene::createWith(create());
}

HomeScene* HomeScene::create() {
    return createRef<HomeScene>();
}

// Makes no scene and only queues the pictures for the texture cache, so it helps only if it runs
// before the scene is made.
void HomeScene::prefetch() {
    // The last that `init` needs first, so that the two threads meet in the middle.
    for (const char* picture : {PLAY_BUTTON_PICTURE, "HomeScene/LogoAnimation/_homepage_logo.png",
                                "HomeScene/startpage/_homepage.png", BACKGROUND,
                                "HomeScene/mini_button.png", "UI/Wardel_Ui0.png"}) {
        TextureCache::get().addImageAsync(picture);
    }
}

HomeScene::~HomeScene() {
    // Takes back what initTitlePicture and initLogo added to the store, under the same file names.
    ArmatureStore::remove(LOGO_FILE);
    ArmatureStore::remove(TITLE_PICTURE_FILE);
    AudioHelper::getInstance()->stopAllSound();
}

// The bar comes first because initWithFile loads the layout that holds _uiRoot, which
// playPlayBtnAnim moves later. Any missing part makes the whole scene fail.
bool HomeScene::init() {
    if (!initButtonBar()) return false;
    setBackground(BACKGROUND);
    if (!initTitlePicture() || !initLogo() || !initPlayButton()) return false;
    playPlayBtnAnim();
    initDefaultData();
    runAfter(VOICE_DELAY, [] { playSound("Sounds/StartPage/3821LOGO.mp3"); });
    setBackFunc([this] { return onAndroidBackKey(); });
    return true;
}

bool HomeScene::initButtonBar() {
    if (!initWithFile("UI/home.ExportJson")) return false;
    auto* shopButton = findUIChildByName("btn_shop");
    _miniGamesButton = findUIChildByName("btn_mini");
    _moreGamesButton = findUIChildByName("btn_moregames");
    if (!shopButton || !_miniGamesButton || !_moreGamesButton) return false;
    shopButton->setVisible(false);
    _miniGamesButton->setVisible(false);
    _uiRoot->setPositionY(BAR_HIDDEN_Y);
    // The bar slides in before the logo has finished, so it stays disabled until revealButtons.
    _uiRoot->setEnabled(false);
    return true;
}

bool HomeScene::initTitlePicture() {
    auto* picture = loadSkeleton(TITLE_PICTURE_FILE, "homepage");
    if (!picture) return false;
    picture->setAnchorPoint(anchor::BOTTOM);
    picture->setPosition(VisibleRect::bottom() + TITLE_PICTURE_OFFSET);
    addToContentLayer(picture, 0);
    picture->getAnimation().play(0);

    // The skeleton stands on the window's edge, but the background is centred. On a tall window
    // the scenery and the cast rise to stay on it, and the balloons spread over the extra sky.
    const float margin = AdapterScreen::getInstance()->getMargin().y;
    // With a margin of 100, ballon_1 goes to 150, ballon_2 to 50 and the other two to 100. These
    // heights replace the bones' own and are not added to them.
    const std::pair<const char*, float> lifts[] = {{"ballon_1", margin + 50},
                                                   {"ballon_2", margin * 0.5f},
                                                   {"Layer39", margin},
                                                   {"body_2_body", margin}};
    for (const auto& [name, lift] : lifts) {
        // A bone that the skeleton lacks is skipped, as the lift is only decoration.
        if (auto* bone = picture->getBone(name)) bone->setPositionY(lift);
    }
    return true;
}

bool HomeScene::initLogo() {
    auto* logo = loadSkeleton(LOGO_FILE, "homepage_logo");
    if (!logo) return false;
    logo->setAnchorPoint(anchor::TOP);
    logo->setPosition(VisibleRect::top() + LOGO_OFFSET);
    addToContentLayer(logo, LOGO_Z);
    logo->getAnimation().play("action_1", Loop::Once);
    // action_1 plays once, and its end starts action_2 and the buttons. The buttons therefore
    // depend on this handler: without it the screen could not be used.
    logo->getAnimation().setCompleteHandler([this, logo] {
        logo->getAnimation().setMovementHandler({});
        logo->getAnimation().play("action_2");
        revealButtons();
    });
    return true;
}

bool HomeScene::initPlayButton() {
    _playButton = Button::create(PLAY_BUTTON_PICTURE);
    if (!_playButton) return false;
    _playButton->setName("btn_play");
    _G_SetPosition(_playButton, PLAY_BUTTON_POSITION.x, PLAY_BUTTON_POSITION.y);
    _playButton->setVisible(false);
    // The play button is not part of the bar's layout and has its own handler, so _busy does not
    // hold it back.
    _playButton->setTouchHandler([this](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) leaveForMap();
    });
    addToContentLayer(_playButton, PLAY_BUTTON_Z);
    return true;
}

void HomeScene::initDefaultData() {
    // Once the mark is stored, later starts end here, so a returning player's gems and coins are
    // not touched.
    if (saved::isMarked(saved::FIRST_RUN)) return;
    setEncString(saved::FIRST_RUN, saved::MARK_DONE);
    setEncIntDefault(saved::GEMS, FIRST_GEMS);
    setEncIntDefault(saved::COINS, 0);
}

// Moves the bar, not the play button: it waits 0.4 s, then climbs the 600 units to its place in
// another 0.4 s.
void HomeScene::playPlayBtnAnim() {
    _uiRoot->runAction(
        act::sequence(act::delay(BAR_WAIT_SECONDS), act::moveTo(BAR_SLIDE_SECONDS, {0, 0})));
}

void HomeScene::revealButtons() {
    _miniGamesButton->setVisible(true);
    _playButton->setVisible(true);
    // The button swells to 1.06 times its size and shrinks back, without end.
    _playButton->runAction(act::forever(
        act::thereAndBack(act::scaleBy(PULSE_SECONDS, PULSE_SCALE).eased(Ease::SineInOut))));
    _moreGamesButton->setVisible(true);
    _uiRoot->setEnabled(true);
}

// Runs again when the player comes back from the mini-games, so the music, the banner and _busy
// are put right here and not in init.
void HomeScene::onEnter() {
    WzWidgetLayer::onEnter();
    Analytics::getInstance()->sendScreenEvent("wardel1.0_home");
    AudioHelper::getInstance()->playMusic("Sounds/StartPage/LATIN SUMMER.mp3", true);
    AdsManager::getInstance()->removeAds(ADS_TYPE::BANNER);
    // Left over from the press that opened the mini-games, it would free a later exit question.
    unschedule(BUSY_TIMER);
    _busy = false;
}

void HomeScene::leaveForMap() {
    // The fade starts only after a second of sparkle. Without this, a second press could start
    // another fade or open the mini-games in the meantime.
    _miniGamesButton->setEnabled(false);
    _playButton->setEnabled(false);
    _moreGamesButton->setEnabled(false);
    playSound("Sounds/StartPage/play.mp3");
    if (auto* sparkle = ParticleSystem::create("HomeScene/play_sparkle.plist")) {
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setPosition(_G_GetCenterOfNode(_playButton));
        // As a child of the button, the sparkle moves and scales with it.
        _playButton->addChild(sparkle);
    }
    runAfter(SPARKLE_SECONDS, destinations::fadeToMap);
}

void HomeScene::uiButtonCallback(Widget* sender, TouchEventType type) {
    // Drops a release that comes within half a second of the one before, so a double tap on
    // btn_mini pushes one scene and not two.
    if (type != TouchEventType::Ended || _busy) return;
    _busy = true;
    // The timer runs only while _busy is set. The back key refuses to ask during that time, so on
    // this screen no timer is left to clear the flag under an open question.
    scheduleOnce(BUSY_TIMER, BUSY_SECONDS, [this](float) { _busy = false; });

    const std::string& name = sender->getName();
    if (name == "btn_mini") {
        playSound(CLICK_SOUND);
        destinations::pushMiniGames();
    } else if (name == "btn_moregames") {
        QuorInternalLibManager::getInstance()->showMoreGames();
    } else if (name == "btn_privacy") {
        openPrivacyPage();
    }
}

// Returns true on each path, even when it asks nothing.
bool HomeScene::onAndroidBackKey() {
    if (_busy) return true;
    auto* question =
        namespaceWz::WzPopups::create("UI/levelpopup_textyesorno.ExportJson",
                                      [this](Widget* pressed) { answerExitQuestion(pressed); });
    if (!question) return true;
    // Set without a timer: the bar and the back key stay blocked until the question is answered,
    // however long that takes.
    _busy = true;
    if (auto* text = question->findUIChildByName<Text>("text")) {
        text->setText("Are you sure you want to exit the game?");
    }
    // Fits the popup's layout to this question; parts that the layout lacks are passed over.
    showIfPresent(question->findUIChildByName("pic_exit"), true);
    showIfPresent(question->findUIChildByName("text_1"), false);
    showIfPresent(question->findUIChildByName("text_2"), false);
    addChild(question, POPUP_Z);
    return true;
}

void HomeScene::answerExitQuestion(const Widget* pressed) {
    playSound(CLICK_SOUND);
    _busy = false;
    // Any other button just lets the screen take input again.
    if (pressed->getName() != "btn_yes") return;
    // The session is closed before the director is told to end.
    Analytics::getInstance()->endSession();
    Director::get().end();
}
