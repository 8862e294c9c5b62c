#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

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
