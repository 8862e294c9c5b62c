/*
 * Puts a file of each kind to use much as the game does, so that a damaged copy meets the loading
 * code and then the code that lives with the result. Where an earlier load could answer for the
 * file, the stored copy is dropped first; then the file is loaded, shown or played, and false
 * tells that it was refused. The table at the end pairs these functions with the files they suit.
 * What is shown goes into the running scene, so one has to be there before the visual kinds are
 * used.
 */
#include "tests/damage/Kinds.h"

#include <filesystem>

#include "Classes/AudioHelper.h"
#include "Classes/DataHelper.h"
#include "Classes/SavedData.h"
#include "Classes/libs/runtimetool/tool_core/ToolManager.h"
#include "Classes/libs/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/scenes/MapScene.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonObject.h"
#include "engine/storage/Settings.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/text/Typeface.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Layout.h"

namespace {

constexpr Vec2 MIDDLE{320, 480};
constexpr char SAMPLE[] = "+0123456789 Yes, No";

void run(int steps) {
    for (int i = 0; i < steps; ++i) Director::get().step();
}

// Takes the result of a create call as it is: null means refused, and nothing is added.
bool show(Node* node, Vec2 position = MIDDLE) {
    if (!node) return false;
    node->setPosition(position);
    Director::get().getRunningScene()->addChild(node);
    return true;
}

// The way is covered in four moves with a step before each, so by {100, 100} the finger passes 25,
// 50, 75 and 100. With a zero `by` it stays in place, which makes a tap. The two steps at the end
// let the game react to the release.
void drag(Vec2 from, Vec2 by) {
    constexpr int MOVES = 4;
    Input::touchDown(0, from);
    for (int i = 1; i <= MOVES; ++i) {
        run(1);
        Input::touchMove(0, from + by * (static_cast<float>(i) / MOVES));
    }
    Input::touchUp(0, from + by);
    run(2);
}

bool usePicture(const std::string& path) {
    TextureCache::get().removeAll();
    return show(Sprite::create(path));
}

bool useSheet(const std::string& path) {
    const SpriteSheet* sheet = SpriteSheet::load(path);
    if (!sheet) return false;
    // A frame that yields no sprite does not make the sheet count as refused, and neither does a
    // sheet without frames.
    for (const auto& [name, frame] : sheet->getFrames()) show(Sprite::createWithSpriteFrame(frame));
    return true;
}

bool useBitmapFont(const std::string& path) {
    return show(BitmapLabel::create(path, SAMPLE));
}

bool useTypeface(const std::string&) {
    Typeface::unload();
    // The path is not needed, as the labels find the typeface themselves. The second label is made
    // only when the first one came.
    return show(TrueTypeLabel::create(SAMPLE, {.outlineWidth = 3})) &&
           show(TrueTypeLabel::create(SAMPLE, {.fontSize = 40, .box = {200, 80}}));
}

bool useSkeleton(const std::string& path) {
    ArmatureStore::clear();
    if (!ArmatureStore::add(path)) return false;
    // The armature is created by the name written inside the file, not by its path.
    const std::string name = JsonObject::load(path).text("name");
    Armature* armature = Armature::create(name);
    show(armature);
    armature->getAnimation().setSpeed(25);
    for (const Movement& movement : ArmatureStore::find(name)->movements) {
        armature->getAnimation().play(movement.name);
        run(6);
    }
    return true;
}

bool useLayout(const std::string& path) {
    if (!show(loadLayout(path), {})) return false;
    drag(MIDDLE, {100, 100});
    return true;
}

bool useParticles(const std::string& path) {
    if (!show(ParticleSystem::create(path))) return false;
    // Creating the system only reads its values; the steps make it work with them.
    run(10);
    return true;
}

bool useTiles(const std::string& path) {
    return show(TileMap::create(path));
}

/// The map's scene reads both stores, its tile map and its prices.
bool playMap(const std::string&) {
    // Nothing is passed on to the scene, so a changed settings file counts only once it is read
    // again.
    Settings::get().reload();
    AudioHelper::destroy();
    Scene* map = MapScene::createScene(ADS_TYPE::INTERSTITIAL);
    if (!map) return false;
    Director::get().replaceScene(map);
    run(150);
    drag(MIDDLE, {0, -200});
    // Looked up after the scene has run. A damaged map may lack this button; the tap is then left
    // out and the map still counts as used.
    if (const Node* button = map->findByName("level_1")) drag(button->getWorldBox().center(), {});
    run(30);
    return true;
}

bool useToolTable(const std::string& path) {
    // The folder is listed by its full path, but the sheets are added under the folder of the
    // given path. They come before the tray, whose pictures may be in them.
    for (const auto& file :
         std::filesystem::directory_iterator(Files::folderOf(Files::fullPath(path)))) {
        const std::string sheet = Files::folderOf(path) + file.path().filename().string();
        if (sheet.ends_with(".plist")) SpriteFrameCache::get().addSheet(sheet);
    }
    // The manager outlives a call, so what it holds from the last one is cleared before it gets
    // the scene that runs now.
    ToolManager::getInstance()->clear(true);
    ToolManager::getInstance()->registerManager(Director::get().getRunningScene(), 1);
    ToolPageControl* tray = ToolPageControl::create(path, 200, {40, 0}, 20);
    show(tray, {});
    for (const Ptr<WzTool>& tool : tray->getTools()) {
        tool->setEnable(true);
        drag(tool->getWorldBox().center(), {0, 300});
    }
    return true;
}

bool useSound(const std::string& path) {
    Audio& audio = Audio::get();
    audio.stopAllEffects();
    audio.unloadEffect(path);
    // The handle 0 means that no effect was started. Decoding happens on the loader's thread, so a
    // broken file may come to light only in a later step.
    return audio.playEffect(path) != 0;
}

bool useMusic(const std::string& path) {
    Audio::get().close();
    Audio::get().playMusic(path, true);
    return Audio::get().isMusicPlaying();
}

}  // namespace

const std::vector<Kind>& allKinds() {
    // Built at the first call and kept, so the reference stays valid. Kinds that share a suffix,
    // such as the two with ".plist", differ by their mark. Those with playMap get few mutants
    // because one use takes up to 150 + 6 + 6 + 30 = 192 steps.
    static const std::vector<Kind> kinds = {
        {"Png", ".png", "", usePicture, 120, true},
        {"Jpeg", ".jpg", "", usePicture, 30},
        {"Sheet", ".plist", "<key>frames", useSheet, 120},
        {"BitmapFont", ".fnt", "", useBitmapFont, 120},
        {"Typeface", ".ttf", "", useTypeface, 120},
        {"Skeleton", ".ExportJson", "\"bones\"", useSkeleton, 120},
        {"Layout", ".ExportJson", "\"children\"", useLayout, 120},
        {"Particles", ".plist", "<key>life", useParticles, 120},
        {"Tiles", "tiles.tmx", "", useTiles, 120},
        {"Map", "map.tmx", "", playMap, 20},
        {"Prices", "Level_Unlock.csv", "", playMap, 10},
        {"ToolTable", "tools.csv", "", useToolTable, 60},
        {"Sound", ".mp3", "", useSound, 40},
        {"Music", ".mp3", "", useMusic, 10},
        {"Settings", "settings.dat", "", playMap, 10, true},
        {"XmlSettings", "WzUserDefault.xml", "", playMap, 10},
    };
    return kinds;
}
