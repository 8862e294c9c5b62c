/*
 * Measures sprites in two settings: many small ones that all move, and a few that cover the
 * screen. The moving ones are timed with and without the driver's work, so that the two results
 * can be compared.
 */
#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "tests/benchmark/Stage.h"

using namespace engine;

namespace {

/// 2,000 sprites of one sheet, each swinging and turning.
void addMovingSprites(Scene& scene) {
    constexpr int COLUMNS = 40, ROWS = 50, FRAMES = 8;
    constexpr Size SIZE{32, 32};
    Texture* sheet = Texture::create(Image(32 * FRAMES, 32, {255, 180, 90, 200}));
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        // All eight frames lie side by side in one texture: sprite 10 takes frame 2, at x = 64.
        const Rect rect({SIZE.width * (i % FRAMES), 0}, SIZE);
        Sprite* sprite = Sprite::createWithSpriteFrame(makeRef<SpriteFrame>("", sheet, rect, SIZE));
        const int column = i % COLUMNS, row = i / COLUMNS;
        sprite->setPosition(column * 15.0f, row * 18.0f);
        // Durations run from 0.5 to 1.1 seconds in seven steps, so neighbours drift apart. Going
        // there and back keeps each sprite near its place.
        const Action swing = act::moveBy(0.5f + i % 7 * 0.1f, {40, 60}).eased(Ease::SineInOut);
        sprite->runAction(act::forever(act::thereAndBack(swing)));
        sprite->runAction(act::forever(act::rotateBy(2, 360)));
        scene.addChild(sprite);
    }
}

void movingSprites(benchmark::State& state) {
    Stage stage;
    addMovingSprites(stage.scene());
    stage.measureStepAndRecording(state);
}

void movingSpritesWithDriver(benchmark::State& state) {
    Stage stage;
    addMovingSprites(stage.scene());
    stage.measureWholeFrame(state);
}

/// The game's heaviest kind of frame for a software rasteriser: many large layers.
void popupOverRoomWithDriver(benchmark::State& state) {
    Stage stage;
    const auto addPicture = [&stage](int width, int height, Color color) {
        Sprite* sprite = Sprite::createWithTexture(Texture::create(Image(width, height, color)));
        sprite->setPosition(View::DEFAULT_SIZE.center());
        stage.scene().addChild(sprite);
    };
    // The order of adding is the order of drawing, from the room to the popup. Apart from the
    // first picture, every layer has an alpha below 255 and must be blended with what lies
    // beneath.
    addPicture(720, 1422, {207, 241, 236, 255});
    addPicture(560, 800, {255, 217, 187, 250});
    stage.scene().addChild(LayerColor::create({0, 0, 0, 204}));
    addPicture(520, 600, {246, 250, 255, 250});
    stage.measureWholeFrame(state);
}

}  // namespace

BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond);
// Wall-clock time, because a driver may work on threads that the benchmark's CPU time does not
// count.
BENCHMARK(movingSpritesWithDriver)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(popupOverRoomWithDriver)->Unit(benchmark::kMillisecond)->UseRealTime();
