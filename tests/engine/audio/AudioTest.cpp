#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A second of 16-bit mono sound that stays at `level` of full scale.
std::string steadyWave(float level) {
    constexpr uint32_t rate = 44100, bytes = rate * 2;
    const char header[] = "RIFF....WAVEfmt \x10\0\0\0\1\0\1\0........\2\0\x10\0data....";
    std::string wave(header, sizeof header - 1);
    const auto put = [&wave](size_t at, uint32_t value) { std::memcpy(&wave[at], &value, 4); };
    put(4, 36 + bytes);
    put(24, rate);
    put(28, rate * 2);
    put(40, bytes);
    const auto sample = static_cast<int16_t>(level * 32767);
    for (uint32_t i = 0; i < rate; ++i) wave.append(reinterpret_cast<const char*>(&sample), 2);
    return wave;
}

/// Five seconds of stereo: a sound that has not come by then won't.
constexpr size_t MOST_SILENT_SAMPLES = 5 * 44100 * 2;

/// The disk driver writes what would go to the device into a file, here about forty times as fast
/// as it is played. Answers `wanted` samples from the first that is not silent, or fewer when they
/// don't come.
std::vector<int16_t> listenTo(const std::string& file, size_t wanted) {
    for (int tries = 0; tries < 1000; ++tries) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<int16_t> samples(bytes.size() / 2);
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        const auto heard = std::ranges::find_if(samples, [](int16_t s) { return s != 0; });
        if (static_cast<size_t>(samples.end() - heard) >= wanted)
            return {heard, heard + static_cast<std::ptrdiff_t>(wanted)};
        if (samples.size() > wanted + MOST_SILENT_SAMPLES) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

}  // namespace

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        // Eight seconds of silence: 65536 samples of 8 bits, 8192 a second.
        const char header[] =
            "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\0\1\0";
        const std::string wave =
            std::string(header, sizeof header - 1) + std::string(65536, '\x80');
        writeAsset("long.wav", wave);
        writeAsset("hum.wav", wave);
    }

    Audio& audio = Audio::get();
};

TEST_F(AudioTest, PausedEffectsAndThenTheOldestGiveWayToNewOnes) {
    for (int i = 0; i < 100; ++i) audio.playEffect("long.wav", true);
    audio.pauseAllEffects();
    const unsigned hum = audio.playEffect("hum.wav", true);
    for (int i = 0; i < 100; ++i) EXPECT_NE(audio.playEffect("long.wav"), 0u);
    EXPECT_THAT(audio.getLoopingEffects(), ElementsAre("hum.wav"));

    audio.unloadEffect("hum.wav");
    audio.stopEffect(hum - 1);
    EXPECT_THAT(audio.getLoopingEffects(), ElementsAre("hum.wav"));
    audio.stopEffect(hum);
    EXPECT_THAT(audio.getLoopingEffects(), ElementsAre());
}

TEST_F(AudioTest, MusicAndLoopsOutlastASleep) {
    audio.playMusic("long.wav", true);
    audio.playEffect("hum.wav", true);
    audio.pauseMusic();
    audio.sleep();
    audio.wake();
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_THAT(audio.getLoopingEffects(), ElementsAre("hum.wav"));

    audio.sleep();
    audio.stopMusic();
    audio.wake();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, AMissingOrBrokenSoundIsOneErrorLine) {
    writeAsset("broken.mp3", "not a sound");
    EXPECT_EQ(audio.playEffect("missing.mp3"), 0u);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("missing.mp3")));
    // An effect is decoded on the loader's thread, so a broken one is found out in a later step;
    // it then frees its channel.
    audio.playEffect("broken.mp3", true);
    audio.playEffect("broken.mp3", true);
    step();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken.mp3")));
    EXPECT_THAT(audio.getLoopingEffects(), ElementsAre());

    for (const char* path : {"missing.mp3", "broken.mp3"}) {
        audio.playMusic(path, true);
        EXPECT_FALSE(audio.isMusicPlaying());
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(AudioTest, WithoutADeviceEverythingWorksSilently) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    audio.playMusic("long.wav", true);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.pauseEffect(audio.playEffect("hum.wav"));
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_THAT(sounds, ElementsAre("long.wav", "hum.wav"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no sound device")));
}

TEST_F(AudioTest, LoudSoundsAtOnceStayUnderFullScaleAndOneAloneKeepsItsLevel) {
    const std::string tape = tempFolder() + "/heard";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    writeAsset("steady.wav", steadyWave(0.63f));  // As loud as the loudest baked sound.
    const auto listen = [this, &tape](int times) {
        Audio::get().preloadEffect("steady.wav");  // Opens the device, which starts the file anew.
        step();                                    // It is decoded on the loader's thread.
        for (int i = 0; i < times; ++i) Audio::get().playEffect("steady.wav");
        std::vector<int16_t> heard = listenTo(tape, 2 * 11025);
        Audio::get().close();
        return heard;
    };

    const std::vector<int16_t> alone = listen(1);
    ASSERT_FALSE(alone.empty());
    EXPECT_THAT(alone, testing::Each(testing::AllOf(testing::Ge(20640), testing::Le(20643))));

    const std::vector<int16_t> together = listen(3);
    ASSERT_FALSE(together.empty());
    EXPECT_LE(*std::ranges::max_element(together), 29163);
    EXPECT_GE(together.back(), 29000);
}

TEST_F(AudioTest, MusicComesBackFromASleepWithoutAClick) {
    const std::string tape = tempFolder() + "/heard";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    writeAsset("steady.wav", steadyWave(0.5f));
    audio.playMusic("steady.wav", true);
    audio.sleep();
    audio.wake();  // The file starts anew.
    const std::vector<int16_t> heard = listenTo(tape, 2 * 4410);
    ASSERT_FALSE(heard.empty());

    EXPECT_LT(heard.front(), 1000);
    EXPECT_GT(heard.back(), 16000);
}
