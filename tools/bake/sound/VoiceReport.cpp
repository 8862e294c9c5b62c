/*
 * Turns each line of the speech tables into a row of figures. voiceReport() finds the tables,
 * reads their rows with spokenLines(), decodes each baked MP3 and passes the clip both to
 * measureVoice() and to the recogniser in heardIn(). One Workbench serves the whole report, so its
 * files are overwritten from line to line and the lines must be handled one after another.
 */
#include "tools/bake/sound/VoiceReport.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Text.h"
#include "tools/bake/sound/Hearing.h"
#include "tools/bake/sound/Mixing.h"
#include "tools/bake/sound/Pcm.h"
#include "tools/bake/sound/Statement.h"
#include "tools/bake/sound/Workbench.h"

namespace bake::sound {
namespace {

// In samples a second. It sets both the resampling and the -samprate argument, which must agree.
constexpr double RECOGNISER_RATE = 16000;

/// The narrator's lines are baked in mono.
Clip decodeSpeech(const Workbench& bench, const std::string& mp3) {
    bench.put("voice.mp3", mp3);
    // With --decode, -t leaves out the WAV header, which fromPcm() would otherwise take for sound.
    bench.run({"lame", "--quiet", "--decode", "-t", "voice.mp3", "voice.raw"});
    return fromPcm<int16_t>(bench.get("voice.raw"), 1);
}

/// What a speech recogniser makes of the line, or why it could not say.
std::string heardIn(const Workbench& bench, const Clip& clip) {
    // Speeding the clip up by the ratio of the rates leaves RECOGNISER_RATE samples for each
    // second of speech. If SAMPLE_RATE were 48000, the speed would be 3.
    const Clip slower{atSpeed(clip[0], {{SAMPLE_RATE / RECOGNISER_RATE}})};
    bench.put("heard.raw", toPcm16(slower));
    try {
        // run() returns standard error together with standard output, so the log is sent away lest
        // its messages count as heard words.
        const std::string heard =
            bench.run({"pocketsphinx_continuous", "-infile", "heard.raw", "-samprate",
                       numberText(RECOGNISER_RATE), "-logfn", "/dev/null"});
        // A line for each stretch of speech between pauses.
        return replaced(trimmed(heard), "\n", " / ");
    } catch (const BakeError&) {
        // Any failure of the program ends here, so the report goes on without it. row() knows this
        // text by its opening parenthesis.
        return "(no recogniser: install pocketsphinx and pocketsphinx-en-us)";
    }
}

/// The words in lower case, without their punctuation.
std::vector<std::string> plainWords(const std::string& words) {
    std::vector<std::string> plain;
    // The slash is a separator too, because heardIn() puts one between stretches of speech.
    for (const std::string& word : split(words, " \t\n/")) {
        std::string letters;
        for (const unsigned char c : word) {
            if (std::isalnum(c) || c == '\'') letters += static_cast<char>(std::tolower(c));
        }
        // A piece without letters, digits or apostrophes, such as a dash, leaves nothing to
        // compare.
        if (!letters.empty()) plain.push_back(letters);
    }
    return plain;
}

/// How many of the words were heard, in their order.
size_t wordsHeard(const std::string& words, const std::string& heard) {
    const std::vector<std::string> said = plainWords(words), understood = plainWords(heard);
    // The longest common subsequence, a row at a time.
    std::vector<size_t> above(understood.size() + 1, 0), here(understood.size() + 1, 0);
    for (const std::string& word : said) {
        for (size_t j = 0; j < understood.size(); ++j) {
            // A match extends the best count before both words; otherwise the better count without
            // one of them stands. For "the red fox" heard as "the fox red" the rows end in 1, 2
            // and 2, so two words are right.
            here[j + 1] = word == understood[j] ? above[j] + 1 : std::max(above[j + 1], here[j]);
        }
        // The finished row becomes the one above. Element 0 is never written, so it stays 0 in
        // both.
        std::swap(above, here);
    }
    // The last swap left the final row here. If nothing was heard, it is the single 0.
    return above.back();
}

std::string row(const SpokenLine& line, const VoiceFigures& figures, const std::string& heard) {
    std::array<char, 512> text{};
    const std::string score =
        heard.starts_with('(') ? "" : std::to_string(wordsHeard(line.words, heard)) + " right: ";
    // The widths follow the heading in voiceReport(), so the two must change together.
    std::snprintf(text.data(), text.size(), "%-30s %5zu %7.2f %7.2f %5.1f %5.1f   %s%s\n",
                  line.asset.c_str(), figures.words, figures.seconds, figures.wordsPerSecond,
                  figures.pitchSpan, figures.smallSpeakerLoss, score.c_str(), heard.c_str());
    return text.data();
}

}  // namespace

std::vector<SpokenLine> spokenLines(const std::string& path, const std::string& table) {
    std::vector<SpokenLine> lines;
    for (Statement& statement : Statement::parse(table)) {
        // An error in a row is reported with the table's path and the row's place.
        within(path + ": " + statement.place(), [&] {
            const std::string asset = resolvePath(path, statement.word("the asset"));
            lines.push_back({asset, statement.word("the words")});
        });
    }
    return lines;
}

// A piece counts once if it holds any letter or digit: "Wait - it's late" gives 3.
size_t countWords(const std::string& words) {
    const auto isWord = [](const std::string& piece) {
        return std::ranges::any_of(piece, [](unsigned char c) { return std::isalnum(c); });
    };
    return static_cast<size_t>(std::ranges::count_if(split(words), isWord));
}

VoiceFigures measureVoice(const Clip& clip, const std::string& words) {
    VoiceFigures figures{.words = countWords(words), .seconds = toSeconds(clip[0].size())};
    // Both figures must be set before this: 12 words in 4 seconds give 3.
    figures.wordsPerSecond = static_cast<double>(figures.words) / figures.seconds;
    figures.pitchSpan = pitchSpan(clip[0]);
    figures.smallSpeakerLoss = smallSpeakerLoss(clip);
    return figures;
}

std::string voiceReport(const std::string& artFolder, const std::string& assetFolder) {
    std::string report =
        "span: how far the pitch moves, from the 5th to the 95th percentile of the voiced\n"
        "      moments, in semitones\n"
        "loss: the power lost through a 300 Hz high-pass, as on a small speaker, in dB\n"
        "heard: how many of the words a speech recogniser hears, and what it hears\n\n"
        "asset                          words seconds words/s  span  loss   heard\n";
    const Workbench bench;
    for (const std::string& path : listSources(artFolder)) {
        if (!path.ends_with(".speech")) continue;
        const std::string table = readFile(artFolder + "/" + path).value_or("");
        for (const SpokenLine& line : spokenLines(path, table)) {
            const auto mp3 = readFile(assetFolder + "/" + line.asset);
            // A line without its baked sound ends the whole report, unlike a missing recogniser.
            if (!mp3) throw BakeError(line.asset + " is not baked");
            const Clip clip = decodeSpeech(bench, *mp3);
            report += row(line, measureVoice(clip, line.words), heardIn(bench, clip));
        }
    }
    return report;
}

}  // namespace bake::sound
