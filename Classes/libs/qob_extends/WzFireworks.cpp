/*
 * Loads two sets of animation frames and builds a layer of sprites from each. When a sheet's
 * picture arrives, its callback adds the frames to the shared cache; the layers later look them up
 * by numbered names, so loading has to be done first. Each sprite is given an action that plays
 * its frames, and the bursts hide themselves at the end of theirs.
 */
#include "Classes/libs/qob_extends/WzFireworks.h"

#include "Classes/AudioHelper.h"
#include "Classes/VisibleRect.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace namespaceWz {
namespace {

struct Burst {
    Vec2 from;  ///< As fractions of the visible rectangle.
    Vec2 offset;
    float delay;
    float scale;
    bool mirrored;
};

constexpr Burst FINISH_BURSTS[] = {
    {anchor::CENTER, {-80, -130}, 0, 1.5f, false},
    {anchor::CENTER, {200, -150}, 0.1f, 1.7f, false},
    {anchor::CENTER, {-150, -250}, 0.15f, 1, true},
    {anchor::BOTTOM, {-50, 50}, 0.2f, 1.5f, false},
    {anchor::BOTTOM, {0, 100}, 0.25f, 2, true},
    {anchor::BOTTOM, {150, 80}, 0.3f, 1.5f, true},
};

constexpr char FINISH_SHEET[] = "Levels/fireworks_1";
constexpr int RAYS = 9;
constexpr float RAY_ANGLE = -360.0f / RAYS;
constexpr float RAY_DELAY = 0.05f;
constexpr float LEVEL_UP_SCALE = 1.5f;

TextureCache::Callback addingSheet(const std::string& stem, std::function<void()> loaded = {}) {
    // `loaded` runs even when `texture` is null, so the call alone doesn't prove that the frames
    // are there.
    return [stem, loaded = std::move(loaded)](Texture* texture) {
        if (texture) SpriteFrameCache::get().addSheet(stem + ".plist");
        if (loaded) loaded();
    };
}

void loadSheet(const std::string& stem, std::function<void()> loaded = {}) {
    SpriteSheet::readListAhead(stem + ".plist");
    TextureCache::get().addImageAsync(stem + ".png", nullptr, addingSheet(stem, std::move(loaded)));
}

Animation* numberedFrames(const char* prefix, int count, float secondsPerFrame, int loops = 1) {
    std::vector<std::string> names;
    // Counts from 1 with three digits: `Z_F_` and 12 give Z_F_001.png to Z_F_012.png.
    for (int i = 1; i <= count; ++i) names.push_back(format("%s%.3d.png", prefix, i));
    return Animation::createWithFrameNames(names, secondsPerFrame, loops);
}

Sprite* firstFrameOf(const Animation& animation, Vec2 position, float scale) {
    // The animation must have at least one frame; its first gives the sprite a picture before the
    // action starts.
    Sprite* sprite = Sprite::createWithSpriteFrame(animation.getFrames().front());
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

/// A sprite that rises from the position after the delay, and hides again.
Sprite* createBurst(Animation* animation, Vec2 position, float scale, float delay) {
    Sprite* burst = firstFrameOf(*animation, position, scale);
    // The bottom anchor makes a burst grow upwards when scaled and lets the rays turn about their
    // foot.
    burst->setAnchorPoint(anchor::BOTTOM);
    // A delayed burst starts hidden, or its first frame would stand still on the screen until the
    // delay is over.
    burst->setVisible(delay == 0);
    burst->runAction(
        act::sequence(act::delay(delay), act::show(), act::animate(animation), act::hide()));
    return burst;
}

}  // namespace

void WzFireworks::loadFinish(std::function<void()> loaded) {
    loadSheet(FINISH_SHEET, std::move(loaded));
}

void WzFireworks::loadFinishFrames() {
    SpriteSheet::readListAhead(std::string(FINISH_SHEET) + ".plist");
    TextureCache::get().addImageLazily(std::string(FINISH_SHEET) + ".png",
                                       addingSheet(FINISH_SHEET));
}

void WzFireworks::loadLevelUp() {
    loadSheet("MapScene/fireworks_2");
}

WzFireworks* WzFireworks::createFinish() {
    auto* fireworks = makeRef<WzFireworks>();
    return fireworks->initFinish() ? fireworks : nullptr;
}

WzFireworks* WzFireworks::createLevelUp() {
    auto* fireworks = makeRef<WzFireworks>();
    return fireworks->initLevelUp() ? fireworks : nullptr;
}

bool WzFireworks::initFinish() {
    Animation* animation = numberedFrames("Z_F_", 12, 0.15f);
    if (!Layer::init() || !animation) return false;

    for (const Burst& burst : FINISH_BURSTS) {
        // On a visible area of 960 by 640 from the origin, the first burst stands at (480 - 80,
        // 320 - 130) = (400, 190).
        const Vec2 position = VisibleRect::getVisibleRect().at(burst.from) + burst.offset;
        Sprite* sprite = createBurst(animation, position, burst.scale, burst.delay);
        sprite->setFlippedX(burst.mirrored);
        addChild(sprite);
    }
    playSound("Sounds/Public/levelup.mp3");
    return true;
}

bool WzFireworks::initLevelUp() {
    Animation* bloom = numberedFrames("z_f_b_2_", 15, 0.1f, 2);
    Animation* ray = numberedFrames("z_f_b_1_", 13, 0.1f);
    if (!Layer::init() || !bloom || !ray) return false;

    Sprite* heart = firstFrameOf(*bloom, VisibleRect::center(), LEVEL_UP_SCALE);
    heart->runAction(act::animate(bloom));
    // Lies above the rays, in spite of being added first.
    addChild(heart, 1);

    for (int i = 0; i < RAYS; ++i) {
        // The last ray, with `i` at 8, starts after 8 * 0.05 = 0.4 seconds and is turned by 8 *
        // -40 = -320 degrees, so the rays open one by one around the centre.
        Sprite* sprite = createBurst(ray, VisibleRect::center(), LEVEL_UP_SCALE, i * RAY_DELAY);
        sprite->setRotation(i * RAY_ANGLE);
        addChild(sprite, 0);
    }
    return true;
}

}  // namespace namespaceWz
