/*
 * Plays music, effects and loops through the one shared helper and compares the files that really
 * started, in order, with those expected. Time moves when a test waits or steps, so the moment a
 * sound is due can be checked from both sides. Volume tests call restart() between setting and
 * checking, because a saved volume has to outlast the run that set it.
 */
#include "Classes/AudioHelper.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char TUNE[] = "Sounds/Public/Happy Summer.mp3";
constexpr char OTHER_TUNE[] = "MiniGames/Sounds/bg_minigame.mp3";
constexpr char CLICK[] = "Sounds/Public/button.mp3";
constexpr char DONE[] = "Sounds/Public/done.mp3";

class AudioHelperTest : public GameTest {
protected:
    static AudioHelper& audio() { return *AudioHelper::getInstance(); }
    // Takes the list and leaves an empty one behind, so each call reports what started since the
    // last one. Sounds started just before the call are included, such as the first play of a
    // loop.
    std::vector<std::string> heardIn(double seconds) {
        wait(seconds);
        return std::exchange(sounds, {});
    }
};

TEST_F(AudioHelperTest, MusicStartsOnlyWhenItIsNotPlayingAlready) {
    audio().playMusic(TUNE, true);
    audio().playMusic(TUNE, true);
    audio().playMusic(OTHER_TUNE, true);
    // Stopping also forgets the tune, so asking for the same file again starts it anew and gives
    // the third entry.
    audio().stopMusic();
    EXPECT_FALSE(Audio::get().isMusicPlaying());
    audio().playMusic(OTHER_TUNE, true);
    EXPECT_THAT(sounds, ElementsAre(TUNE, OTHER_TUNE, OTHER_TUNE));
}

TEST_F(AudioHelperTest, AMutedChannelIsSilentAlsoAfterARestart) {
    audio().playMusic(TUNE, true);
    audio().changeMusicVolume(0);
    // A negative volume mutes just as zero does; playSound then returns 0, the id that means
    // nothing was started.
    audio().changeSoundVolume(-1);
    EXPECT_FALSE(Audio::get().isMusicPlaying());

    restart();
    // Drops the tune heard before the muting, which would otherwise hide whether the muted calls
    // were silent.
    sounds.clear();
    audio().playMusic(TUNE, true);
    EXPECT_EQ(playSound(CLICK), 0u);
    EXPECT_THAT(sounds, IsEmpty());

    audio().reset();
    audio().playMusic(TUNE, true);
    EXPECT_NE(playSound(CLICK), 0u);
    EXPECT_THAT(sounds, ElementsAre(TUNE, CLICK));
}

TEST_F(AudioHelperTest, SavedVolumesReachTheEngine) {
    audio().changeMusicVolume(0.25f);
    audio().changeSoundVolume(0.5f);
    restart();
    // Full volume first, so that 0.25 and 0.5 can have come from nowhere but the saved values.
    Audio::get().setMusicVolume(1);
    Audio::get().setEffectsVolume(1);
    // Fetching the instance is enough to hand the saved volumes to the engine.
    audio();
    EXPECT_EQ(Audio::get().getMusicVolume(), 0.25f);
    EXPECT_EQ(Audio::get().getEffectsVolume(), 0.5f);
}

TEST_F(AudioHelperTest, AFileStartsAtMostOnceAStepUnlessItWasStopped) {
    const unsigned done = playSound(DONE);
    EXPECT_EQ(playSound(DONE), done) << "the second start joins the first";
    // Started as a loop, yet the plain request after it gets the same id: starts are joined by
    // file, whatever the flag.
    const unsigned click = playSound(CLICK, true);
    EXPECT_NE(click, done);
    EXPECT_EQ(playSound(CLICK), click);
    audio().stopSound(click);
    EXPECT_NE(playSound(CLICK), click) << "a stopped one can start again";
    audio().stopAllSound();
    EXPECT_NE(playSound(DONE), done);
    step();
    playSound(DONE);
    EXPECT_THAT(sounds, ElementsAre(DONE, CLICK, CLICK, DONE, DONE));
}

TEST_F(AudioHelperTest, ALoopPlaysAtOnceAndThenItsCount) {
    // The count leaves out the first play: an interval of 1 and a count of 2 sound at 0, 1 and 2
    // seconds.
    audio().playLoopSound(CLICK, 1, 2);
    EXPECT_THAT(heardIn(0.9), ElementsAre(CLICK));
    EXPECT_THAT(heardIn(1), ElementsAre(CLICK));
    EXPECT_THAT(heardIn(5), ElementsAre(CLICK));
}

TEST_F(AudioHelperTest, AskingForTheRunningLoopRenewsItsCountAndKeepsItsBeat) {
    audio().playLoopSound(CLICK, 1, 1);
    heardIn(1.5);
    // The first loop sounded at 0 and 1. Asked again at 1.5, it keeps its old interval and sounds
    // at 2, 3 and 4; the 0.1 is ignored and the count starts over at 3.
    audio().playLoopSound(CLICK, 0.1f, 3);
    EXPECT_THAT(heardIn(0.4), IsEmpty());
    EXPECT_THAT(heardIn(0.2), ElementsAre(CLICK));
    EXPECT_THAT(heardIn(5), ElementsAre(CLICK, CLICK));
}

TEST_F(AudioHelperTest, AnotherLoopTakesOverAfterAFullIntervalUntilItIsStopped) {
    audio().playLoopSound(CLICK, 1, AudioHelper::ENDLESS);
    heardIn(0.5);
    // The change comes at 0.5, so the click due at 1 is dropped and the new sound is heard at 1.5
    // and 2.5.
    audio().playLoopSound(DONE, 1, AudioHelper::ENDLESS);
    EXPECT_THAT(heardIn(0.9), IsEmpty());
    EXPECT_THAT(heardIn(2), ElementsAre(DONE, DONE));

    audio().stopLoopSound();
    EXPECT_THAT(heardIn(3), IsEmpty());
    // With no loop left to take over from, the first play comes at once, and a count of 0 adds no
    // repeat.
    audio().playLoopSound(DONE, 1, 0);
    EXPECT_THAT(heardIn(3), ElementsAre(DONE));
}

}  // namespace
