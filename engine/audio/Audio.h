#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One piece of music and any number of effects. Without a sound device everything works, silently.
class Audio {
public:
    static Audio& get();

    /// Answers the effect's id, or 0 when the file can't be loaded.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void stopLoopingEffects();
    void pauseAllEffects();
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    /// Volumes run from 0 to 1.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void preloadMusic(const std::string& path);
    /// True for paused music too.
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    void setMusicVolume(float volume);
    float getMusicVolume() const;

    /// The paths of the looping effects that have not been stopped.
    std::vector<std::string> getLoopingEffects() const;
    /// How many effects of this file sound: started, and neither stopped nor, as far as the device
    /// tells, ended.
    int countSounding(const std::string& path) const;
    /// Is told the path of every effect and piece of music that starts.
    void setObserver(std::function<void(const std::string& path)> observer);

    /// Gives the device back until `wake`, since an open one is fed even while all is paused. Music
    /// and looping effects then carry on as they were; other effects end here.
    void sleep();
    void wake();
    /// Gives the device back. It is opened again when it is next needed.
    void close();

private:
    struct State;

    Audio();
    ~Audio();

    std::unique_ptr<State> _state;
};

}  // namespace engine
