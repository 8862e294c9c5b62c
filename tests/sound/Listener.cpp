/*
 * Plays MP3 files through SDL_mixer with no sound card and hands back what comes out as samples.
 * The mixer is opened before each test, on a driver that writes to a file, and closed after it.
 * One path decodes a file whole. The other starts it as endless music, lets a callback on SDL's
 * audio thread collect the mixed output, and blocks the test until enough has arrived.
 */
#include "tests/sound/Listener.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <semaphore>

#include "tools/bake/sound/Pcm.h"

using namespace bake::sound;

namespace {

constexpr int STEREO = 2;

struct Tape {
    size_t wanted;
    std::string bytes;
    std::binary_semaphore full{0};
};

// Skips the silent blocks before the music sets in, but keeps any silence after that. A full tape
// ignores later blocks, so the semaphore is released only once.
void record(void* context, Uint8* stream, int size) {
    Tape& tape = *static_cast<Tape*>(context);
    const std::string_view heard(reinterpret_cast<char*>(stream), static_cast<size_t>(size));
    const bool hasBegun = !tape.bytes.empty() || heard.find_first_not_of('\0') != heard.npos;
    if (!hasBegun || tape.bytes.size() == tape.wanted) return;
    tape.bytes += heard.substr(0, tape.wanted - tape.bytes.size());
    if (tape.bytes.size() == tape.wanted) tape.full.release();
}

}  // namespace

void Listener::SetUp() {
    // The disk driver, told not to wait, plays a minute of music in a moment.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    ASSERT_EQ(Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, 4096, nullptr, 0), 0)
        << Mix_GetError();
}

void Listener::TearDown() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

Clip Listener::decode(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) throw std::runtime_error(path + ": " + Mix_GetError());
    Clip clip = fromPcm<int16_t>({reinterpret_cast<char*>(chunk->abuf), chunk->alen}, STEREO);
    Mix_FreeChunk(chunk);
    return clip;
}

Clip Listener::playRoundAndRound(const std::string& path, size_t length) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) throw std::runtime_error(path + ": " + Mix_GetError());
    Tape tape{.wanted = length * STEREO * sizeof(int16_t)};
    Mix_SetPostMix(record, &tape);
    Mix_PlayMusic(music, -1);
    EXPECT_TRUE(tape.full.try_acquire_for(std::chrono::seconds(60))) << path << " does not play";
    // Unhooked before returning, because the callback writes to a tape that lives on this stack.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music);
    return fromPcm<int16_t>(tape.bytes, STEREO);
}
