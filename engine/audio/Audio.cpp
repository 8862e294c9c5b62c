/*
 * Plays effects and music through SDL_mixer, and keeps account of them even when nothing can be
 * heard. The device opens when the first sound is needed. A new effect is decoded on another
 * thread, and a channel taken for it waits until `takeDecoded` starts it; music is loaded on the
 * spot. `sleep` gives the device and all loaded sounds back but keeps the loops and the music's
 * position, from which `wake` starts them again. Each `release` raises `openings`, so that a
 * decoding begun before it is ignored.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/audio/Limiter.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int CHANNELS = 24;
constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
/// Decoded effects are kept for their next use up to here, about 17 seconds of sound.
constexpr size_t MOST_EFFECT_BYTES = 3 << 20;

/// Owns what SDL_mixer loaded. It is null, and still counts as loaded, when there is no device.
template <class Sound>
using Loaded = std::shared_ptr<Sound>;

// What one mixer channel plays; its place in `channels` is the mixer's channel number. The path
// and flags outlive the chunk, so that `wake` can start a loop again.
struct Channel {
    unsigned id = 0;  // 0 when nothing was played, or it was stopped.
    std::string path;
    Loaded<Mix_Chunk> chunk;  // Keeps an effect that is unloaded while it plays.
    bool loops = false;
    bool paused = false;
    /// Its effect is being decoded, and starts when it is.
    bool waits = false;
};

int mixerVolume(float volume, bool limited) {
    const float headroom = limited ? Limiter::HEADROOM : 1;
    // Without the limiter, 0.5 becomes 64 of the mixer's 128, and anything above 1 stays at 128.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * headroom * MIX_MAX_VOLUME);
}

// The mixer calls this on its audio thread with the finished mix. It gives bytes: 4096 of them are
// 2048 values, or 1024 for each ear.
void limit(int, void* stream, int bytes, void* limiter) {
    static_cast<Limiter*>(limiter)->process(static_cast<int16_t*>(stream),
                                            static_cast<size_t>(bytes) / sizeof(int16_t));
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, ALSA prints eight lines about its configuration before our one.
void hushAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

/// The mixer's own loader leaves the file open when it turns out to be broken.
Mix_Chunk* readEffect(const char* file) {
    SDL_RWops* source = SDL_RWFromFile(file, "rb");
    if (!source) return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(source, SDL_FALSE);
    SDL_RWclose(source);
    return effect;
}

}  // namespace

struct Audio::State {
    // `open` acts only on `Closed`. So `Missing` is not tried again for every sound, and nothing
    // opens the device while it is `Asleep`.
    enum class Device { Closed, Open, Asleep, Missing } device = Device::Closed;
    std::map<std::string, Loaded<Mix_Chunk>> effects;
    std::map<std::string, Loaded<Mix_Music>> pieces;
    /// The effects that the loader's thread is decoding.
    std::set<std::string> decoding;
    /// Counts the times the device was given back, which makes what was decoded before useless.
    unsigned openings = 0;
    std::array<Channel, CHANNELS> channels;
    unsigned lastId = 0;
    float effectsVolume = 1;
    float musicVolume = 1;
    std::string musicPath;
    double musicSecondsAtSleep = 0;
    bool musicLoops = false;
    bool musicStarted = false;
    bool musicPaused = false;
    std::function<void(const std::string&)> observer;
    Limiter limiter{SAMPLE_RATE};
    bool limited = false;

    bool isOpen() const { return device == Device::Open; }

    /// A device opened on waking `rises` from silence, since what was playing carries on.
    void open(bool rises = false) {
        if (device != Device::Closed) return;
        hushAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
            logError("there is no sound device, so the game runs silent (%s)", SDL_GetError());
            device = Device::Missing;
            return;
        }
        device = Device::Open;
        // The decoders open on first use; here, so that the loader's thread finds them open.
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(CHANNELS);
        // Before the volumes, which depend on `limited`.
        startLimiter(rises);
        applyVolumes();
    }

    /// Only for the format that was asked for; any other is mixed as it is.
    void startLimiter(bool rises) {
        int rate = 0, channelCount = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channelCount);
        limited = format == AUDIO_S16SYS && channelCount == 2;
        if (!limited) return;
        limiter = Limiter(rate, rises);
        Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, &limiter);
    }

    void release() {
        // All sounds have to be freed while the mixer is still open.
        for (Channel& channel : channels) channel.chunk = nullptr;
        effects.clear();
        decoding.clear();
        ++openings;
        pieces.clear();
        if (!isOpen()) return;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void applyVolumes() const {
        if (!isOpen()) return;
        Mix_Volume(-1, mixerVolume(effectsVolume, limited));
        Mix_VolumeMusic(mixerVolume(musicVolume, limited));
    }

    /// The cache's entry; null when the file can't be loaded.
    template <class Sound>
    const Loaded<Sound>* load(std::map<std::string, Loaded<Sound>>& cache, const std::string& path,
                              Sound* (*read)(const char*), void (*free)(Sound*)) {
        // A null entry counts as found, so a sound is not looked for again while there is no
        // device. Failed files are not kept and are tried anew.
        if (const auto known = cache.find(path); known != cache.end()) return &known->second;
        open();
        if (!Files::exists(path)) {
            logError("%s: no such sound", path.c_str());
            return nullptr;
        }
        // Makes a null entry and returns its address, which callers can tell from the null of a
        // failure.
        if (!isOpen()) return &cache[path];
        Sound* sound = read(Files::fullPath(path).c_str());
        if (sound) return &(cache[path] = Loaded<Sound>(sound, free));
        logError("%s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    const Loaded<Mix_Chunk>* loadEffect(const std::string& path) {
        if (!effects.contains(path)) makeRoomForEffect();
        return load(effects, path, readEffect, Mix_FreeChunk);
    }
    void makeRoomForEffect() {
        // Everything goes at once; channels still hold what they play. The check comes before the
        // new effect is added, so the cache can pass the limit by that one.
        if (countEffectBytes() > MOST_EFFECT_BYTES) effects.clear();
    }

    enum class Effect { Missing, Decoding, Ready };

    struct Decoded {
        Loaded<Mix_Chunk> chunk;
        std::string problem;
    };

    /// An effect that is not ready is decoded on the loader's thread, since that takes longer than
    /// a frame for all but the shortest.
    Effect findOrDecodeEffect(const std::string& path) {
        if (effects.contains(path)) return Effect::Ready;
        // A second request joins the decoding under way; its channel is found by path when that
        // ends.
        if (decoding.contains(path)) return Effect::Decoding;
        open();
        if (!Files::exists(path)) {
            logError("%s: no such sound", path.c_str());
            return Effect::Missing;
        }
        if (!isOpen()) {
            effects[path] = nullptr;
            return Effect::Ready;
        }
        decoding.insert(path);
        // Shared, so that it is freed also when its completion is dropped.
        auto decoded = std::make_shared<Decoded>();
        // The first function runs on the loader's thread and touches nothing of the state: it has
        // its own copy of the path and shares `decoded`. The second puts the result into the
        // state.
        Background::run(
            [decoded, file = Files::fullPath(path)] {
                if (Mix_Chunk* chunk = readEffect(file.c_str())) {
                    decoded->chunk.reset(chunk, Mix_FreeChunk);
                    return;
                }
                decoded->problem = Mix_GetError();
                SDL_TLSCleanup();  // The error is kept for each thread, and this one is not SDL's.
            },
            [this, decoded, path, opening = openings] {
                // If the device was given back meanwhile, say `opening` is 0 and `openings` is now
                // 1, the chunk is dropped with `decoded`.
                if (opening == openings) takeDecoded(path, std::move(*decoded));
            });
        return Effect::Decoding;
    }

    void takeDecoded(const std::string& path, Decoded decoded) {
        decoding.erase(path);
        const Loaded<Mix_Chunk> chunk = std::move(decoded.chunk);
        if (!chunk) logError("%s: %s", path.c_str(), decoded.problem.c_str());
        else {
            makeRoomForEffect();
            effects[path] = chunk;
        }
        // Several channels may wait for one path, and all start now. A channel stopped meanwhile
        // has lost its `waits` and is passed over.
        for (Channel& channel : channels) {
            if (!channel.waits || channel.path != path) continue;
            if (!chunk) {
                // Frees the channel, which would otherwise count as sounding for good.
                channel = {};
                continue;
            }
            channel.waits = false;
            channel.chunk = chunk;
            Mix_PlayChannel(numberOf(channel), chunk.get(), channel.loops ? -1 : 0);
            // Starting a channel clears its pause, so one paused while it waited is paused again.
            if (channel.paused) Mix_Pause(numberOf(channel));
        }
    }
    size_t countEffectBytes() const {
        size_t bytes = 0;
        for (const auto& [path, chunk] : effects) bytes += chunk ? chunk->alen : 0;
        return bytes;
    }
    const Loaded<Mix_Music>* loadMusic(const std::string& path) {
        return load(pieces, path, Mix_LoadMUS, Mix_FreeMusic);
    }

    int numberOf(const Channel& channel) const {
        return static_cast<int>(&channel - channels.data());
    }

    /// A free channel, else a paused one, else the oldest effect's; loops go last.
    bool isSounding(const Channel& channel) const {
        // With no device nothing ever ends, so an effect counts as sounding until it is stopped or
        // its channel is reused.
        return channel.id != 0 &&
               (channel.loops || channel.waits || !isOpen() || Mix_Playing(numberOf(channel)));
    }

    Channel& leastNeededChannel() {
        // The smallest tuple wins, and false sorts before true. An idle channel comes before a
        // paused effect (true, false, false, 7), that before a playing one (true, true, false, 3),
        // and a playing loop (true, true, true, 1) comes last. Equal ones are decided by the lower
        // id. The mixer counts paused channels as playing, hence the separate flag.
        return *std::ranges::min_element(channels, {}, [this](const Channel& channel) {
            const bool busy = channel.id != 0 && (channel.loops || channel.waits ||
                                                  (isOpen() && Mix_Playing(numberOf(channel))));
            return std::tuple(busy, busy && !channel.paused, busy && channel.loops, channel.id);
        });
    }

    void stop(Channel& channel) const {
        if (isOpen()) Mix_HaltChannel(numberOf(channel));
        // Also clears `waits`, so a decoding that ends later will not start it.
        channel = {};
    }

    void setPaused(Channel& channel, bool paused) const {
        channel.paused = paused;
        if (isOpen()) (paused ? Mix_Pause : Mix_Resume)(numberOf(channel));
    }

    void restartLoop(Channel& channel) {
        // Decoded on the spot, unlike in `playEffect`, so the loop plays on return; a decoding
        // that it waited for was dropped by `release`.
        const auto* chunk = loadEffect(channel.path);
        if (!chunk || !isOpen()) return;
        channel.chunk = *chunk;
        channel.waits = false;
        Mix_PlayChannel(numberOf(channel), chunk->get(), -1);
        setPaused(channel, channel.paused);
    }

    // `musicSecondsAtSleep` is 0 for a piece first asked for during sleep, which so starts at its
    // beginning.
    void restartMusic() {
        const auto* piece = loadMusic(musicPath);
        if (!piece || !isOpen()) return;
        // Started and moved in one go, or the beginning may be heard for a moment.
        Mix_FadeInMusicPos(piece->get(), musicLoops ? -1 : 1, 0, musicSecondsAtSleep);
        // Started even when paused, so that `resumeMusic` has something to go on with.
        if (musicPaused) Mix_PauseMusic();
    }

    Channel* find(unsigned id) {
        const auto channel = std::ranges::find(channels, id, &Channel::id);
        // Idle channels all have id 0, so that must not be searched for. An id whose channel was
        // taken over finds nothing.
        return id == 0 || channel == channels.end() ? nullptr : &*channel;
    }
};

Audio& Audio::get() {
    static auto* audio = new Audio;
    return *audio;
}

Audio::Audio() : _state(std::make_unique<State>()) {}
Audio::~Audio() = default;

unsigned Audio::playEffect(const std::string& path, bool loop) {
    const auto effect = _state->findOrDecodeEffect(path);
    // Left before a channel is taken, so a missing file does not cut off another sound.
    if (effect == State::Effect::Missing) return 0;

    Channel& channel = _state->leastNeededChannel();
    _state->stop(channel);
    const bool isReady = effect == State::Effect::Ready;
    const Loaded<Mix_Chunk> chunk = isReady ? _state->effects[path] : nullptr;
    // The first id is 1, which leaves 0 for failure. Without a device the channel is filled in all
    // the same.
    channel = {++_state->lastId, path, chunk, loop, false, !isReady};
    if (isReady && _state->isOpen()) {
        Mix_PlayChannel(_state->numberOf(channel), chunk.get(), loop ? -1 : 0);
    }
    logDebug("sound %s%s", path.c_str(), loop ? ", looping" : "");
    if (_state->observer) _state->observer(path);
    return channel.id;
}

void Audio::stopEffect(unsigned id) {
    if (Channel* channel = _state->find(id)) _state->stop(*channel);
}

void Audio::pauseEffect(unsigned id) {
    if (Channel* channel = _state->find(id)) _state->setPaused(*channel, true);
}

void Audio::resumeEffect(unsigned id) {
    if (Channel* channel = _state->find(id)) _state->setPaused(*channel, false);
}

void Audio::stopAllEffects() {
    for (Channel& channel : _state->channels) _state->stop(channel);
}

void Audio::stopLoopingEffects() {
    for (Channel& channel : _state->channels) {
        if (channel.loops) _state->stop(channel);
    }
}

void Audio::pauseAllEffects() {
    for (Channel& channel : _state->channels) _state->setPaused(channel, true);
}

void Audio::preloadEffect(const std::string& path) {
    _state->findOrDecodeEffect(path);
}

void Audio::unloadEffect(const std::string& path) {
    _state->effects.erase(path);
}

void Audio::setEffectsVolume(float volume) {
    // Kept as given, for the getter and for a device that opens later; `mixerVolume` limits it to
    // 0 to 1.
    _state->effectsVolume = volume;
    _state->applyVolumes();
}

float Audio::getEffectsVolume() const {
    return _state->effectsVolume;
}

void Audio::playMusic(const std::string& path, bool loop) {
    // A piece that cannot be loaded still stops the one that plays.
    const auto* piece = _state->loadMusic(path);
    stopMusic();
    if (!piece) return;
    if (_state->isOpen()) Mix_PlayMusic(piece->get(), loop ? -1 : 1);
    _state->musicPath = path;
    _state->musicLoops = loop;
    _state->musicSecondsAtSleep = 0;
    _state->musicStarted = true;
    logDebug("music %s", path.c_str());
    if (_state->observer) _state->observer(path);
}

void Audio::stopMusic() {
    if (_state->isOpen()) Mix_HaltMusic();
    _state->musicStarted = false;
    _state->musicPaused = false;
}

void Audio::pauseMusic() {
    if (_state->isOpen()) Mix_PauseMusic();
    // Nothing to pause leaves the flag false. The mixer counts paused music as playing, so pausing
    // twice keeps it true.
    _state->musicPaused = isMusicPlaying();
}

void Audio::resumeMusic() {
    if (_state->isOpen()) Mix_ResumeMusic();
    _state->musicPaused = false;
}

void Audio::preloadMusic(const std::string& path) {
    _state->loadMusic(path);
}

bool Audio::isMusicPlaying() const {
    // Without a device a piece counts as playing until it is stopped, even if it does not loop.
    return _state->musicStarted && (!_state->isOpen() || Mix_PlayingMusic());
}

bool Audio::isMusicPaused() const {
    return _state->musicPaused;
}

void Audio::setMusicVolume(float volume) {
    _state->musicVolume = volume;
    _state->applyVolumes();
}

float Audio::getMusicVolume() const {
    return _state->musicVolume;
}

std::vector<std::string> Audio::getLoopingEffects() const {
    std::vector<std::string> paths;
    for (const Channel& channel : _state->channels) {
        if (channel.loops) paths.push_back(channel.path);
    }
    return paths;
}

int Audio::countSounding(const std::string& path) const {
    return static_cast<int>(std::ranges::count_if(_state->channels, [&](const Channel& channel) {
        return channel.path == path && _state->isSounding(channel);
    }));
}

void Audio::setObserver(std::function<void(const std::string&)> observer) {
    _state->observer = std::move(observer);
}

void Audio::sleep() {
    if (!_state->isOpen()) return;
    // Asked before `release`: a piece that has run out must not start again on waking, and its
    // position is lost with the device.
    _state->musicStarted = isMusicPlaying();
    if (_state->musicStarted) _state->musicSecondsAtSleep = Mix_GetMusicPosition(nullptr);
    for (Channel& channel : _state->channels) {
        if (!channel.loops) _state->stop(channel);
    }
    _state->release();
    // Set after `release`, which closes the mixer only while the device is `Open`.
    _state->device = State::Device::Asleep;
}

void Audio::wake() {
    if (_state->device != State::Device::Asleep) return;
    _state->release();  // What was asked for meanwhile has not been read.
    _state->device = State::Device::Closed;
    _state->open(true);
    for (Channel& channel : _state->channels) {
        if (channel.loops) _state->restartLoop(channel);
    }
    if (_state->musicStarted) _state->restartMusic();
}

void Audio::close() {
    stopAllEffects();
    stopMusic();
    _state->release();
    // The next sound tries to open the device again, even if it was `Missing`.
    _state->device = State::Device::Closed;
}

}  // namespace engine
