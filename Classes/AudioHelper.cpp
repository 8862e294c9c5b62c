/*
 * Keeps the two volumes, passes music and effects on to the engine's Audio, and repeats one loop
 * sound on a timer. The loop's ticks go through playSound like other effects, so the volume check
 * and the limit of one start a step hold for them too. The volumes come from DataHelper at
 * construction and go back to it on a change and at destruction.
 */
#include "Classes/AudioHelper.h"

#include <cmath>

#include "Classes/DataHelper.h"
#include "Classes/SavedData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"

namespace {

constexpr float FULL_VOLUME = 1;
constexpr char LOOP_TIMER[] = "WzAudioHelper::playLoopSound";

AudioHelper* instance = nullptr;

}  // namespace

AudioHelper* AudioHelper::getInstance() {
    if (!instance) instance = new AudioHelper;
    return instance;
}

void AudioHelper::destroy() {
    // The pointer is cleared before the release, so the next getInstance makes a new helper, which
    // reads the saved volumes again.
    if (instance) std::exchange(instance, nullptr)->release();
}

AudioHelper::AudioHelper()
    : _musicVolume(DataHelper::getInstance()->getFloat(saved::MUSIC_VOLUME, FULL_VOLUME)),
      _soundVolume(DataHelper::getInstance()->getFloat(saved::SOUND_VOLUME, FULL_VOLUME)) {
    Audio::get().setMusicVolume(_musicVolume);
    Audio::get().setEffectsVolume(_soundVolume);
}

AudioHelper::~AudioHelper() {
    DataHelper::getInstance()->setFloat(saved::MUSIC_VOLUME, _musicVolume);
    DataHelper::getInstance()->setFloat(saved::SOUND_VOLUME, _soundVolume);
}

void AudioHelper::changeMusicVolume(float volume) {
    if (volume == _musicVolume) return;
    _musicVolume = volume;
    Audio::get().setMusicVolume(volume);
    // Silenced music is stopped, not merely muted, and turning the volume up again doesn't restart
    // it. The scene has to call playMusic, which finds nothing playing and starts the track even
    // if its name is unchanged.
    if (volume <= 0) Audio::get().stopMusic();
    DataHelper::getInstance()->setFloat(saved::MUSIC_VOLUME, volume);
}

void AudioHelper::changeSoundVolume(float volume) {
    if (volume == _soundVolume) return;
    _soundVolume = volume;
    Audio::get().setEffectsVolume(volume);
    DataHelper::getInstance()->setFloat(saved::SOUND_VOLUME, volume);
}

void AudioHelper::reset() {
    changeMusicVolume(FULL_VOLUME);
    changeSoundVolume(FULL_VOLUME);
}

unsigned AudioHelper::playSound(const std::string& path, bool loop) {
    // A silent effect is neither started nor noted, so secondsSinceStart doesn't count it.
    if (_soundVolume <= 0) return 0;
    // Two starts of one file in a step sound as one, twice as loud: the second joins the first.
    if (const uint64_t step = Clock::steps(); step != _startedInStep) {
        _startedInStep = step;
        _startedThisStep.clear();
    }
    // The match is by path alone: when the two requests differ in `loop`, the first one's choice
    // holds.
    if (const auto started = _startedThisStep.find(path); started != _startedThisStep.end()) {
        return started->second;
    }
    const unsigned id = Audio::get().playEffect(path, loop);
    _startedThisStep.emplace(path, id);
    _lastStarts[path] = Clock::seconds();
    return id;
}

double AudioHelper::secondsSinceStart(const std::string& path) const {
    const auto started = _lastStarts.find(path);
    return started == _lastStarts.end() ? INFINITY : Clock::seconds() - started->second;
}

void AudioHelper::preloadSound(const std::string& path) {
    Audio::get().preloadEffect(path);
}

void AudioHelper::unloadSound(const std::string& path) {
    Audio::get().unloadEffect(path);
}

void AudioHelper::stopSound(unsigned id) {
    Audio::get().stopEffect(id);
    // Forgets the stopped start, so that asking for the file again in the same step plays it
    // instead of answering a dead id.
    std::erase_if(_startedThisStep, [id](const auto& started) { return started.second == id; });
}

void AudioHelper::pauseSound(unsigned id) {
    Audio::get().pauseEffect(id);
}

void AudioHelper::resumeSound(unsigned id) {
    Audio::get().resumeEffect(id);
}

void AudioHelper::stopAllSound() {
    Audio::get().stopAllEffects();
    _startedThisStep.clear();
}

void AudioHelper::playMusic(const std::string& path, bool loop) {
    auto& audio = Audio::get();
    const bool audible = _musicVolume > 0;
    if (audible && path == _currentMusic && audio.isMusicPlaying()) return;

    audio.stopMusic();
    if (!audible) return;
    _currentMusic = path;
    audio.playMusic(path, loop);
}

void AudioHelper::stopMusic() {
    _currentMusic.clear();
    Audio::get().stopMusic();
}

void AudioHelper::preloadMusic(const std::string& path) {
    Audio::get().preloadMusic(path);
}

void AudioHelper::playLoopSound(const std::string& path, float interval, int count) {
    // The running timer keeps its interval, and the one passed in now is ignored. A paused loop
    // goes on.
    if (_loop.active && _loop.sound == path) {
        _loop.paused = false;
        _loop.remaining = count;
        return;
    }
    // With a count of 3 and no loop running, the effect starts once here and three times on the
    // timer. When it replaces another loop, it waits for the first tick.
    if (_loop.active) stopLoopSound();
    else playSound(path);

    _loop = {.sound = path, .active = true, .remaining = count};
    _schedule.every(LOOP_TIMER, interval, [this](float) { tickLoop(); });
}

void AudioHelper::stopLoopSound() {
    _loop = {};
    _schedule.cancel(LOOP_TIMER);
}

void AudioHelper::stopEveryLoop() {
    stopLoopSound();
    Audio::get().stopLoopingEffects();
    // A loop stopped here may have started in this very step, and its id must not be answered
    // again.
    _startedThisStep.clear();
}

void AudioHelper::tickLoop() {
    // A loop whose count has run out goes on ticking in silence and stays active. Renewing the
    // count through playLoopSound makes it sound again.
    if (_loop.paused || _loop.remaining <= 0) return;
    --_loop.remaining;
    playSound(_loop.sound);
}
