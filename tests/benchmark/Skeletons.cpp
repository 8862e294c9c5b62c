/*
 * Measures a frame with fifty playing skeletons. One set of skeleton data is built in code,
 * without any file, and shared by all the armatures, each of which plays the same looping movement
 * from another frame. The stage then times stepping and recording, without the GL driver.
 */
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/benchmark/Stage.h"

using namespace engine;

namespace {

/// Four limbs of five bones, each of which turns, slides and swells.
std::shared_ptr<const SkeletonData> makeStarfish() {
    constexpr int BONES = 20, BONES_TO_A_LIMB = 5;
    constexpr Size SIZE{16, 16};
    using enum Track::Property;
    Texture* sheet = Texture::create(Image(16, 16, {255, 180, 90, 200}));
    const DisplayData display{.anchor = anchor::CENTER,
                              .frame = SpriteFrame::createWithTexture(sheet)};
    // Starts and ends on the same value, so the loop closes without a jump.
    const auto swing = [](float from, float to) {
        return std::vector<Track::Key>{
            {0, from, Ease::Linear}, {30, to, Ease::SineInOut}, {60, from, Ease::SineInOut}};
    };

    auto starfish = std::make_shared<SkeletonData>();
    Movement wave{.name = "wave", .frames = 60, .loops = true, .events = {{30, "half"}}};
    for (size_t i = 0; i < BONES; ++i) {
        // Bones 0, 5, 10 and 15 have no parent and point to 0, 90, 180 and 270 degrees; each other
        // bone hangs on the one before it, so parents precede their children.
        const bool startsLimb = i % BONES_TO_A_LIMB == 0;
        starfish->bones.push_back(
            {.parent = startsLimb ? -1 : static_cast<int>(i) - 1,
             .rest = {.position = {0, SIZE.height / 2}, .rotation = startsLimb ? i * 18.0f : 0},
             .displays = {display}});
        // Three tracks a bone make 60 for each skeleton.
        wave.tracks.push_back({i, Rotation, swing(-10, 10)});
        wave.tracks.push_back({i, Y, swing(0, 2)});
        wave.tracks.push_back({i, Scale, swing(1, 1.05f)});
    }
    starfish->movements.push_back(std::move(wave));
    starfish->measure();
    return starfish;
}

void playingSkeletons(benchmark::State& state) {
    constexpr int COLUMNS = 5, ROWS = 10;
    Stage stage;
    const auto starfish = makeStarfish();
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        auto* armature = makeRef<Armature>(starfish);
        const int column = i % COLUMNS, row = i / COLUMNS;
        armature->setPosition(80 + column * 120.0f, 75 + row * 90.0f);
        armature->getAnimation().play("wave");
        // Frames 0 to 49 of 60, so no two skeletons share a pose.
        armature->getAnimation().goToFrame(i);
        stage.scene().addChild(armature);
    }
    stage.measureStepAndRecording(state);
}

}  // namespace

BENCHMARK(playingSkeletons)->Unit(benchmark::kMillisecond);
