/*
 * Shows the mini-game chooser and starts the game whose button is tapped. createWithGem runs
 * initAsync, which loads sheets and skeletons behind a cover; when the cover closes, init builds
 * the screen from them. The CHOICES table ties each button to its game, its fade and the figure
 * that moves on it. After a paid round, _gemsToCount falls by one as _shownGems rises by one, so
 * their sum stays at the balance read in init. Starting a game replaces this scene, while the back
 * button pops it.
 */
#include "Classes/minigames/MiniGamesScene.h"

#include "Classes/AudioHelper.h"
#include "Classes/EventHelper.h"
#include "Classes/SavedData.h"
#include "Classes/VisibleRect.h"
#include "Classes/libs/qob_extends/WzUtility.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/Shimmer.h"
#include "Classes/minigames/SuperMan.h"
#include "Classes/platform_bridges/AdsManager.h"
#include "Classes/platform_bridges/Analytics.h"
#include "Classes/scenes/SplashScreen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"

namespace {

// Names without an extension: initAsync adds .png for the picture and .plist for its frames.
constexpr const char* SHEETS[] = {"UI/Wardel_Ui0", "UI/Wardel_Ui1", "MiniGames/mini_public"};

struct SkeletonFile {
    const char* path;
    bool isForAGame;  ///< It outlasts the chooser.
};

constexpr char FLYING_SKELETON[] = "MiniGames/SuperMan/SuperMan.ExportJson";
constexpr SkeletonFile SKELETONS[] = {
    {"MiniGames/Animation/Animation_classify/Animation_classify.ExportJson", false},
    {"MiniGames/Animation/Animation_frog/Animation_frog.ExportJson", false},
    {"MiniGames/Mouse/Whac_A_Mole/Whac_A_Mole.ExportJson", true},
    {"MiniGames/Animation/Animation_tree/Animation_tree.ExportJson", false},
    {"MiniGames/Animation/Animation_unify/Animation_unify.ExportJson", false},
    {FLYING_SKELETON, true},
};

/// What moves on a button. Its anchor lies on the same point of the button, plus the offset.
struct Figure {
    // The name of the armature inside a skeleton file, not a path; the file itself has to be
    // listed in SKELETONS.
    const char* skeleton;
    Vec2 anchor;
    Vec2 offset;
    float scale = 1;
    const char* movement = nullptr;  ///< Otherwise the skeleton's first.
};

struct Choice {
    const char* button;
    /// Reports are filed under these names, even where they name another game.
    const char* screenName;
    MiniGameLayer::Index game;
    // Zero also means that the game is built without reading ahead, as buildGame shows.
    float fadeSeconds;
    Figure figure;
};

// clang-format off
constexpr Choice CHOICES[] = {
    {"choose_1", "wardel1.0_minigame_flappybird(superman)", MiniGameLayer::FLYING, 0,
     {"SuperMan", anchor::TOP, {0, 0}, 0.6f, "SuperMan_Flying"}},
    {"choose_2", "wardel1.0_minigame_squirreljump", MiniGameLayer::FROG, MiniGameLayer::FADE_SECONDS,
     {"Animation_frog", anchor::CENTER, {-28, 0}}},
    {"choose_3", "wardel1.0_minigame_sorting", MiniGameLayer::SORTING, MiniGameLayer::FADE_SECONDS,
     {"Animation_unify", anchor::TOP, {0, -20}}},
    {"choose_4", "wardel1.0_minigame_hitmice", MiniGameLayer::MOLE, MiniGameLayer::FADE_SECONDS,
     {"Whac_A_Mole", anchor::CENTER, {0, 30}, 0.6f, "A_appear"}},
};
// clang-format on

constexpr Color SKY{179, 254, 255, 255};
constexpr int CLOUD_COUNT = 4;
constexpr int CLOUD_Z = 50;
constexpr int FASTEST_CLOUD_SECONDS = 6, SLOWEST_CLOUD_SECONDS = 10;
constexpr int FIGURE_Z = 200;
constexpr float FIGURE_REST_SECONDS = 1.5f;
constexpr int GEM_Z = 101;
constexpr Vec2 PURSE_FROM_CORNER{-40, -40};
constexpr float GEM_FLIGHT_SECONDS = 0.5f;
constexpr float GEM_SHIMMER_SECONDS = 0.15f;
constexpr float COUNT_INTERVAL = 0.1f;

void addFigure(Node& button, const Figure& figure) {
    auto* skeleton = Armature::create(figure.skeleton);
    if (!skeleton) return;
    if (figure.movement) skeleton->getAnimation().play(figure.movement);
    else skeleton->getAnimation().play(0);
    // A movement that does not loop, such as the mole's, comes again after a rest.
    skeleton->getAnimation().setCompleteHandler([skeleton] {
        // The name is read when the rest is over, so whatever movement is current by then is the
        // one that plays again.
        skeleton->runAfter(FIGURE_REST_SECONDS, [skeleton] {
            const std::string movement = skeleton->getAnimation().getCurrentMovement();
            skeleton->getAnimation().play(movement);
        });
    });
    skeleton->setScale(figure.scale);
    skeleton->setAnchorPoint(figure.anchor);
    // For a button 200 wide and 300 high, the TOP anchor with an offset of {0, -20} gives (100,
    // 280). The skeleton has the same anchor, so its top middle lands there.
    skeleton->setPosition(Rect{{}, button.getContentSize()}.at(figure.anchor) + figure.offset);
    button.addChild(skeleton, FIGURE_Z);
}

Scene* buildGame(const Choice& choice) {
    // Without a fade there is no hidden time in which pictures could still arrive, so this game is
    // built the plain way.
    if (choice.fadeSeconds == 0) return MiniGameLayer::createScene(choice.game);
    // The game appears only in the second half of its fade: time enough to read its pictures on
    // the loader's thread.
    const TextureCache::ReadingAhead behindTheFade;
    // The local object above has to live until this call returns, because the game asks for its
    // pictures while it is being created.
    return MiniGameLayer::createScene(choice.game);
}

void startGame(const Choice& choice) {
    Analytics::getInstance()->sendScreenEvent(choice.screenName);
    EventHelper::sendEvent(EventType::MINIGAME_ENTRY, choice.game);
    Scene* scene = buildGame(choice);
    // On failure the scene is not replaced, and the player stays on the chooser.
    if (!scene) return logError("mini-game %d can't be created", choice.game);
    Director::get().replaceScene(scene, choice.fadeSeconds);
}

}  // namespace

Scene* MiniGamesScene::createScene() {
    return Scene::createWith(create());
}

MiniGamesScene* MiniGamesScene::createWithGem(int gems) {
    // Only the loading starts here. The gem text and the buttons don't exist until init runs from
    // the cover's callback.
    auto* chooser = makeRef<MiniGamesScene>(gems);
    return chooser->initAsync() ? chooser : nullptr;
}

MiniGamesScene::MiniGamesScene(int gems) : _gemsToCount(gems) {
    // An earlier chooser left this skeleton in the store for the flying game. It is dropped here,
    // before initAsync queues it for loading again.
    ArmatureStore::remove(FLYING_SKELETON);
}

MiniGamesScene::~MiniGamesScene() {
    for (const SkeletonFile& file : SKELETONS) {
        // The skeletons marked for a game stay in the store, since that game is already taking
        // this scene's place when the chooser is destroyed.
        if (!file.isForAGame) ArmatureStore::remove(file.path);
    }
}

bool MiniGamesScene::initAsync() {
    if (!WzWidgetLayer::init()) return false;
    auto* cover =
        _gemsToCount < 1 ? SplashScreen::create() : SplashScreen::create(ADS_TYPE::INTERSTITIAL);
    if (!cover) return false;
    addChild(cover, POPUP_Z);
    // init uses the frames and armatures queued below, so it must not run before the cover has
    // closed.
    cover->setCloseCallback([this] { init(); });
    for (const std::string sheet : SHEETS) {
        cover->loadImageAsync(sheet + ".png", sheet + ".plist",
                              SplashScreen::TextureResType::PLIST);
    }
    for (const SkeletonFile& file : SKELETONS) {
        cover->loadArmatureFileAsync(file.path);
    }
    return true;
}

bool MiniGamesScene::init() {
    if (!initWidget("UI/minichoose.ExportJson")) return false;
    addToBgLayer(LayerColor::create(SKY), 0);
    _gemText = findUIChildByName<Text>("text_gem");
    if (!_gemText) return false;
    // The saved balance already includes the new gems. With 120 saved and 20 to count, the text
    // starts at 100 and climbs to 120.
    _shownGems = saved::gems() - _gemsToCount;
    _gemText->setText(std::to_string(_shownGems));

    initCloud();
    initAnimations();
    // This needs _gemText and _shownGems, so it follows their setup above.
    if (_gemsToCount > 0) playGemAniamtion();
    AudioHelper::getInstance()->playMusic(MiniGameLayer::MUSIC, true);
    AdsManager::getInstance()->showAds(ADS_TYPE::BANNER);
    return true;
}

void MiniGamesScene::initCloud() {
    const Rect sky = VisibleRect::getVisibleRect();
    for (int i = 0; i < CLOUD_COUNT; ++i) {
        auto* cloud = Sprite::createWithSpriteFrameName("cloud.png");
        if (!cloud) return;
        const bool startsLeft = i % 2 == 0;
        // The clouds are spread down the sky. With a sky 800 high and a cloud 100 high, the four
        // lie 100, 300, 500 and 700 below the top.
        const float depth = cloud->getContentSize().height + sky.size.height / CLOUD_COUNT * i;
        cloud->setPosition(sky.at(startsLeft ? anchor::TOP_LEFT : anchor::TOP_RIGHT) -
                           Vec2(0, depth));
        addToBgLayer(cloud, CLOUD_Z);
        const int seconds =
            namespaceWz::WzUtility::getRandNum(FASTEST_CLOUD_SECONDS, SLOWEST_CLOUD_SECONDS);
        // Clouds with an even index set out to the right and the others to the left, and each
        // comes back the way it went.
        const Vec2 across(startsLeft ? sky.size.width : -sky.size.width, 0);
        cloud->runAction(act::forever(act::thereAndBack(act::moveBy(seconds, across))));
    }
}

void MiniGamesScene::initAnimations() {
    for (const Choice& choice : CHOICES) {
        if (auto* button = findUIChildByName(choice.button)) addFigure(*button, choice.figure);
    }
}

void MiniGamesScene::playGemAniamtion() {
    auto* gem = Sprite::create("MiniGames/gem.png");
    // Without the picture there is no flight, but the count still has to run, or the text would
    // stay below the real balance.
    if (!gem) return changeGemText();
    const Size size = gem->getContentSize();
    gem->setPosition(size.center());
    if (auto* sparkles = ParticleSystem::create("MiniGames/particles/gem.plist")) {
        sparkles->setPosition(size.center());
        gem->addChild(sparkles);
        gem->runAction(shimmer(GEM_SHIMMER_SECONDS));
    }
    // The holder flies while the gem inside it shimmers, so the two actions run on separate nodes.
    // It has the gem's size and a center anchor, so the gem's middle follows the path.
    auto* holder = Node::create();
    holder->setContentSize(size);
    holder->setAnchorPoint(anchor::CENTER);
    holder->setPosition(VisibleRect::center());
    holder->addChild(gem);
    addChild(holder, GEM_Z);
    // The count begins when the gem arrives. Its timer belongs to this layer, not to the holder,
    // so it goes on after the holder has removed itself.
    holder->runAction(
        act::sequence(act::moveTo(GEM_FLIGHT_SECONDS, VisibleRect::rightTop() + PURSE_FROM_CORNER),
                      act::call([this] { changeGemText(); }), act::removeSelf()));
}

void MiniGamesScene::changeGemText() {
    // This ends the chain of timers. Three gems change the text on arrival and again after 0.1 and
    // 0.2 seconds; the fourth call finds 0 and stops.
    if (_gemsToCount <= 0) return;
    --_gemsToCount;
    _gemText->setText(std::to_string(++_shownGems));
    runAfter(COUNT_INTERVAL, [this] { changeGemText(); });
}

void MiniGamesScene::uiButtonCallback(Widget* sender, TouchEventType type) {
    // The flying game starts at once when the finger lifts; until then its background is read.
    if (type == TouchEventType::Began && sender->getName() == CHOICES[0].button) {
        // The button is matched by its position in the table, so the flying game has to stay the
        // first of the CHOICES.
        SuperMan::prefetch();
    }
    if (type != TouchEventType::Ended) return;
    if (sender->getName() == "btn_back") {
        Director::get().popScene();
        AudioHelper::getInstance()->playMusic("Sounds/StartPage/LATIN SUMMER.mp3", true);
        // Leaving here keeps the back button from also playing the button sound and searching the
        // choices.
        return;
    }
    playSound("Sounds/Public/button.mp3");
    for (const Choice& choice : CHOICES) {
        // A button that belongs to no choice plays the sound and starts nothing.
        if (sender->getName() == choice.button) startGame(choice);
    }
}
