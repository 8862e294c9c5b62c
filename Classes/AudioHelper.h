#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "Classes/Engine.h"

/// The game's way to music and effects. A volume of 0 or below silences its channel.
class AudioHelper : public Ref {
public:
    /// The count of a loop sound that goes on until it is stopped.
    static constexpr int ENDLESS = INT_MAX;

    static AudioHelper* getInstance();
    static void destroy();
    ~AudioHelper() override;

    /// Volumes are saved.
    void changeMusicVolume(float volume);
    void changeSoundVolume(float volume);
    void reset();

    /// Answers the effect's id, or 0 when it doesn't sound. A file starts at most once a step:
    /// asked for again in the same step, it answers the id of the start that is already sounding.
    unsigned playSound(const std::string& path, bool loop = false);
    /// Since the file last started sounding; infinite if it never has.
    double secondsSinceStart(const std::string& path) const;
    void preloadSound(const std::string& path);
    void unloadSound(const std::string& path);
    void stopSound(unsigned id);
    void pauseSound(unsigned id);
    void resumeSound(unsigned id);
    void stopAllSound();

    /// A track that is playing already goes on, so every scene may ask for its own.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void preloadMusic(const std::string& path);

    /// Plays the effect `count` times at the interval, and once at once if no loop runs. Asking for
    /// the running loop only renews its count, so a rubbing gesture may call this on every move.
    void playLoopSound(const std::string& path, float interval, int count);
    void stopLoopSound();
    /// The loop sound, and every effect that was started as a loop.
    void stopEveryLoop();
    /// From `playLoopSound` until it is stopped, also when its count has run out.
    bool hasLoopSound() const { return _loop.active; }
    void resumeLoopSound() { _loop.paused = false; }

private:
    struct Loop {
        std::string sound;
        bool paused = false;
        bool active = false;
        int remaining = 0;
    };

    AudioHelper();
    void tickLoop();

    float _musicVolume;
    float _soundVolume;
    std::string _currentMusic;
    Loop _loop;
    Schedule _schedule{*this};
    uint64_t _startedInStep = UINT64_MAX;
    std::unordered_map<std::string, unsigned> _startedThisStep;
    std::unordered_map<std::string, double> _lastStarts;
};

/// Short for playing an effect through the helper.
inline unsigned playSound(const std::string& path, bool loop = false) {
    return AudioHelper::getInstance()->playSound(path, loop);
}
