/*
 * Bakes scores, effect recipes and tables of spoken lines into MP3 files, which it reads and
 * writes through the Job. Effects and speech gather their layers in one mono mix and share the
 * same finishing steps. Tunes come back from the synthesizer with their length in seconds, and are
 * folded and levelled without being trimmed, since silence at the start belongs to the beat.
 */
#include "tools/bake/sound/Sounds.h"

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Job.h"
#include "tools/bake/core/Parallel.h"
#include "tools/bake/sound/Layer.h"
#include "tools/bake/sound/Mixing.h"
#include "tools/bake/sound/Studio.h"

namespace bake {
namespace {

using namespace sound;

/// Just enough to take the dryness off the voice.
constexpr double NARRATOR_ROOM = 0.05;

/// What is done to the mix of all layers.
struct Finish {
    double loudness = EFFECT_LOUDNESS;
    double room = 0;
    double loopSeconds = 0;
};

// The order matters. The room comes first, so that trimming sees its tail; trimming comes before
// folding, so that the loop starts with sound; the level comes last, because folding changes both
// loudness and peak.
std::string finishedMp3(const Samples& mix, const Finish& finish) {
    Clip clip{withoutSilentEnds(inRoom(mix, finish.room))};
    if (finish.loopSeconds > 0) clip[0] = foldedIntoLoop(clip[0], toSamples(finish.loopSeconds));
    setLoudness(clip, finish.loudness);
    return encodeMp3(clip);
}

std::string cook(std::vector<Statement> recipe) {
    Samples mix;
    Finish finish;
    // Fresh for each recipe and shared by its layers in order, so no recipe changes the random
    // numbers of another.
    Dice dice;
    for (Statement& line : recipe) {
        within(line.place(), [&] {
            const std::string kind = line.word("the kind of line");
            // Relative to the usual level: `level -5` asks for -22 LUFS. These three lines only
            // fill in `finish`, so they may stand anywhere, and the last of a kind wins.
            if (kind == "level") finish.loudness = EFFECT_LOUDNESS + line.numberWord({-5, 2});
            else if (kind == "room") finish.room = line.numberWord({0, 1});
            else if (kind == "loop") finish.loopSeconds = line.numberWord({0.1, 10});
            else addLayer(mix, kind, line, dice);
            line.finish();
        });
    }
    if (mix.empty()) throw BakeError("the recipe has no layer");
    return finishedMp3(mix, finish);
}

/// For a recipe that is just `like "other.sfx"`.
std::string cookLike(Job& job, Statement& line) {
    line.word("like");
    const std::string other = resolvePath(job.source().path, line.word("the other recipe"));
    line.finish();
    // A `like` in the other recipe is not followed; cook() passes it to addLayer() as a kind of
    // layer.
    const std::string& text = job.read(other);
    return within(other, [&] { return cook(Statement::parse(text)); });
}

void bakeSpokenLine(Job& job, Statement& row) {
    const std::string asset = resolvePath(job.source().path, row.word("the asset"));
    if (!asset.ends_with(".mp3")) throw BakeError(inQuotes(asset) + " does not end in .mp3");
    Samples mix;
    Dice dice;
    // With the asset taken off, the rest of the row is read just as a `say` layer would be.
    addLayer(mix, "say", row, dice);
    row.finish();
    job.write(asset, finishedMp3(mix, {.loudness = SPEECH_LOUDNESS, .room = NARRATOR_ROOM}));
}

}  // namespace

void bakeTune(Job& job) {
    auto [clip, seconds] = perform(job.read(job.source().path), Hall::Reverberant);
    // Folding takes a remainder by the length, which must not be 0.
    if (seconds == 0) throw BakeError("the score has no whole beat");
    for (Samples& channel : clip) channel = foldedIntoLoop(channel, toSamples(seconds));
    setLoudness(clip, MUSIC_LOUDNESS);
    job.write(job.source().stem + ".mp3", encodeMp3(clip));
}

void bakeEffect(Job& job) {
    std::vector<Statement> recipe = Statement::parse(job.read(job.source().path));
    const bool isBorrowed = recipe.size() == 1 && recipe[0].beginsWith("like");
    job.write(job.source().stem + ".mp3", isBorrowed ? cookLike(job, recipe[0]) : cook(recipe));
}

void bakeSpeechTable(Job& job) {
    std::vector<Statement> rows = Statement::parse(job.read(job.source().path));
    // Each row has its own Statement, mix and dice, so its sound does not depend on which row runs
    // first.
    parallelFor(rows.size(),
                [&](size_t i) { within(rows[i].place(), [&] { bakeSpokenLine(job, rows[i]); }); });
}

}  // namespace bake
