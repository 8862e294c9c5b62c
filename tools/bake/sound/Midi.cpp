/*
 * Works out how long a MIDI file's whole beats last without playing it. A cursor over the bytes
 * hands out numbers and sub-ranges, and each track is walked event by event. The tracks share one
 * Timing, which keeps the furthest tick and the first tempo met; the header's ticks per beat then
 * turn these into seconds.
 */
#include "tools/bake/sound/Midi.h"

#include <algorithm>
#include <cstdint>

#include "tools/bake/core/BakeError.h"

namespace bake::sound {
namespace {

constexpr uint32_t META = 0xFF, SET_TEMPO = 0x51, SYSTEM_EXCLUSIVE = 0xF0;
constexpr uint32_t PROGRAM_CHANGE = 0xC0, PITCH_BEND = 0xE0;
constexpr uint32_t HIGH_BIT = 0x80;

class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool atEnd() const { return _bytes.empty(); }

    // Every read ends up here, so this one length check covers them all.
    Reader take(size_t count) {
        if (count > _bytes.size()) throw BakeError("the MIDI file is cut short");
        const Reader part(_bytes.substr(0, count));
        _bytes.remove_prefix(count);
        return part;
    }

    uint32_t number(size_t size) {
        uint32_t value = 0;
        for (char byte : take(size)._bytes) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    }

    // Seven bits to a byte, the highest first; a set high bit says that another byte follows. 0x83
    // 0x60 gives 3 * 128 + 96 = 480.
    uint32_t variableNumber() {
        for (uint32_t value = 0;;) {
            const uint32_t byte = number(1);
            value = value << 7 | (byte & ~HIGH_BIT);
            if (!(byte & HIGH_BIT)) return value;
        }
    }

    Reader chunk() {
        take(sizeof "MTrk" - 1);
        return take(number(4));
    }

private:
    std::string_view _bytes;
};

struct Timing {
    uint32_t ticks = 0;
    uint32_t microsecondsPerBeat = 0;
};

// abc2midi gives every event its status byte, so there is no running status to follow.
void readTrack(Reader track, Timing& timing) {
    for (uint32_t ticks = 0; !track.atEnd();) {
        ticks += track.variableNumber();
        timing.ticks = std::max(timing.ticks, ticks);
        const uint32_t status = track.number(1);
        if (status < SYSTEM_EXCLUSIVE) {
            track.take(status >= PROGRAM_CHANGE && status < PITCH_BEND ? 1 : 2);
            continue;
        }
        // Only a meta event has a type byte before its length, so the && must not read one for the
        // others.
        const bool isTempo = status == META && track.number(1) == SET_TEMPO;
        Reader data = track.take(track.variableNumber());
        if (isTempo && timing.microsecondsPerBeat == 0) timing.microsecondsPerBeat = data.number(3);
    }
}

}  // namespace

double wholeBeatSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.chunk();
    header.take(4);  // the format and the number of tracks
    const uint32_t ticksPerBeat = header.number(2);
    Timing timing;
    while (!file.atEnd()) readTrack(file.chunk(), timing);
    // Whole division drops the ticks of an unfinished beat: at 480 to the beat, 1925 ticks count
    // as 4 beats.
    const uint32_t beats = timing.ticks / ticksPerBeat;
    return beats * (timing.microsecondsPerBeat / 1e6);
}

}  // namespace bake::sound
