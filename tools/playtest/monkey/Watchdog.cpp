/*
 * Looks for damage that raises no error by itself: negative balances, scenes left beneath others,
 * and looping sounds that go on after their scene. check throws a Failure at the first it finds.
 * It must run often, since a loop is put down to the scene in which it is first noticed.
 */
#include "tools/playtest/monkey/Watchdog.h"

#include <algorithm>

#include "Classes/AudioHelper.h"
#include "Classes/SavedData.h"
#include "Classes/minigames/MiniGameLayer.h"
#include "Classes/minigames/MiniGamesScene.h"
#include "Classes/scenes/AlbumScene.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/playtest/core/Options.h"
#include "tools/playtest/monkey/Glance.h"

namespace playtest {
namespace {

bool isOver(Node* scene) {
    const auto* treatment = dynamic_cast<CustomLevelLayer*>(scene);
    return !scene || !scene->isRunning() || (treatment && treatment->hasHandedOver());
}

}  // namespace

void Watchdog::check() {
    if (saved::coins() < 0 || saved::gems() < 0) {
        throw Failure{
            format("a negative balance: %d coins, %d gems", saved::coins(), saved::gems())};
    }
    checkLoops();
    checkStack();
}

/// Only the album and the mini-games are laid over another scene.
void Watchdog::checkStack() {
    const Director& director = Director::get();
    // A transition is passed over without being recorded, so the new scene is still checked once
    // it has settled.
    if (director.isInTransition() || _checkedScene.get() == director.getRunningScene()) return;
    _checkedScene = director.getRunningScene();
    const Glance glance;
    const bool liesOver = glance.placeAs<AlbumScene>() || glance.placeAs<MiniGamesScene>() ||
                          glance.placeAs<MiniGameLayer>();
    // An album over the map makes two scenes and passes; a third would fail.
    if (director.countScenes() > (liesOver ? 2 : 1)) {
        throw Failure{"a scene is left for good beneath " + glance.placeName()};
    }
}

void Watchdog::checkLoops() {
    std::vector<std::string> sounds = Audio::get().getLoopingEffects();
    if (AudioHelper::getInstance()->hasLoopSound()) sounds.emplace_back("the loop sound");

    // Loops that have stopped are forgotten first, so a sound started again later belongs to its
    // new scene.
    std::erase_if(_loops,
                  [&](const auto& loop) { return !std::ranges::count(sounds, loop.first); });
    for (const std::string& sound : sounds) {
        if (!_loops.contains(sound)) _loops[sound] = Glance().place;
        else if (isOver(_loops[sound])) throw Failure{sound + " outlives its scene"};
    }
}

}  // namespace playtest
