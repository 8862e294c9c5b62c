/*
 * Plays an x-ray film as a tool's step. `prepare` puts the film in the animation cache under the
 * object's name, `show` looks it up there, and the destructor removes it, so two objects alive
 * together need different names.
 */
#include "Classes/levels/steps/Xray.h"

#include "Classes/AudioHelper.h"
#include "Classes/levels/steps/Handling.h"
#include "engine/render/AnimationCache.h"

namespace steps {
namespace {

constexpr float SECONDS_TO_LOOK = 1.1f;

}  // namespace

Xray::~Xray() {
    AnimationCache::get().remove(_cacheName);
}

void Xray::prepare(const std::vector<std::string>& frames, float secondsPerFrame) const {
    AnimationCache& cache = AnimationCache::get();
    // A film already in the cache stays, so other frames passed to a later call have no effect.
    if (cache.find(_cacheName)) return;
    cache.add(_cacheName, Animation::createWithFrameNames(frames, secondsPerFrame));
}

bool Xray::hasFilm() const {
    return AnimationCache::get().find(_cacheName) != nullptr;
}

void Xray::show(CustomLevelLayer& scene, WzTool* tool, Vec2 position, Hum hum,
                std::function<void()> onDone) const {
    beginStep(scene, tool, tool->getBoneName());
    Animation* film = AnimationCache::get().find(_cacheName);
    if (!film) return;
    playSound("Sounds/Level1/xray.mp3", hum == Hum::Throughout);

    auto* screen = Sprite::createWithSpriteFrame(film->getFrames().front());
    screen->setName("xray_screen");
    screen->setPosition(position);
    scene.add2ToolsLayer(screen, IN_USE_Z);

    const auto finish = [&scene, tool, screen, hum, onDone = std::move(onDone)] {
        screen->removeFromParent();
        // Before the next tool's chime, which would be cut off too.
        if (hum == Hum::Throughout) AudioHelper::getInstance()->stopAllSound();
        // `onDone` depends on the answer of `finishStep`; when that is false, it isn't called.
        if (finishStep(scene, tool) && onDone) onDone();
    };
    // With the default film of five frames at 0.4 seconds, the screen stays for 2 + 1.1 = 3.1
    // seconds.
    screen->runAction(
        act::sequence(act::animate(film), act::delay(SECONDS_TO_LOOK), act::call(finish)));
}

}  // namespace steps
