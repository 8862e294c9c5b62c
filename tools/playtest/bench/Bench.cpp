/*
 * Plays each tour as often as asked, merges the runs step by step and prints the costs against
 * fixed budgets. `play` has to come before `report`: it fills `_tours` with one list of samples
 * per tour, and `report` regroups pointers to them by scene. The samples come back from a run
 * through a temporary file that the meter writes.
 */
#include "tools/playtest/bench/Bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "tools/playtest/bench/Meter.h"
#include "tools/playtest/core/Tour.h"

using engine::format;

namespace playtest {
namespace {

using Samples = std::vector<Sample>;

// Points into `Bench::_tours`, so it holds only while those lists stay unchanged.
struct TourStep {
    const std::string* tour;
    const Sample* sample;
};

constexpr float MOST_OWN_MS = 0.5f;
constexpr float MOST_FRAME_MS = 8;
constexpr float LONGEST_STEP_MS = 50;
constexpr float STEP_MS = engine::Clock::STEP * 1000;
/// From the start of a story to the moment when its button begins to grow.
constexpr float SHORTEST_STORY_MS = 1800;

/// Our own work leaves out what the GL driver takes to receive pictures.
float ownWork(const Sample& sample) {
    return sample.ownMs - sample.uploadMs;
}

// The three fields of own work move together, since `ownWork` subtracts one from another and
// `startedAt` must belong to the same run. With 3.0 - 2.0 in one run and 1.5 - 0.2 in the next,
// the first stays: 1.0 beats 1.3.
void keepFaster(Sample& best, const Sample& other) {
    if (ownWork(other) < ownWork(best)) {
        best.ownMs = other.ownMs;
        best.uploadMs = other.uploadMs;
        best.startedAt = other.startedAt;
    }
    // Each of these takes its own minimum. A frame that one run did not draw brings 0, and
    // `quantile` then skips it.
    for (auto time : {&Sample::realMs, &Sample::drawMs, &Sample::drawWorkMs}) {
        best.*time = std::min(best.*time, other.*time);
    }
}

/// Of the figures above 0; so frames that were not drawn do not count.
template <class Figure>
float quantile(const Samples& samples, double share, Figure figureOf) {
    std::vector<float> figures;
    for (const Sample& sample : samples) {
        const auto figure = static_cast<float>(std::invoke(figureOf, sample));
        if (figure > 0) figures.push_back(figure);
    }
    if (figures.empty()) return 0;
    std::ranges::sort(figures);
    // Cutting off the fraction picks an existing figure: 0.5 of 4 figures is 1.5, so index 1, and
    // 0.99 of 200 is index 197. A share of 1 gives the largest.
    return figures[static_cast<size_t>(share * (figures.size() - 1))];
}

// The blank in place of the mark keeps the columns in line. A figure equal to its budget is not
// marked.
std::string judged(const char* pattern, float figure, float most) {
    return format(pattern, figure) + (figure > most ? '!' : ' ');
}

void printScene(const std::string& name, const Samples& samples) {
    // The 0 takes undrawn steps out of the median, while `wholeStep` keeps them in for the
    // longest.
    const auto frame = [](const Sample& s) { return s.drawMs > 0 ? s.ownMs + s.drawMs : 0; };
    const auto wholeStep = [](const Sample& s) { return s.ownMs + s.drawMs; };
    std::printf("%-18s %6zu %7.3f %s %7.2f %s %s %6.1f %s %8.0f\n", name.c_str(), samples.size(),
                quantile(samples, 0.5, ownWork),
                judged("%7.3f", quantile(samples, 0.99, ownWork), MOST_OWN_MS).c_str(),
                quantile(samples, 1, &Sample::uploadMs),
                judged("%5.0f", quantile(samples, 1, &Sample::drawCalls), MOST_DRAW_CALLS).c_str(),
                judged("%6.1f", quantile(samples, 0.5, frame), MOST_FRAME_MS).c_str(),
                quantile(samples, 0.5, &Sample::drawWorkMs),
                judged("%7.1f", quantile(samples, 1, wholeStep), LONGEST_STEP_MS).c_str(),
                quantile(samples, 1, &Sample::textureMiB));
}

/// How long after its start the slowest story had its level loaded; 0 when there is no story. A
/// window goes on stepping while the loader works, so it is never later than this.
float slowestLevelLoad(const Samples& samples) {
    float slowest = 0, elapsed = 0;
    for (const Sample& sample : samples) {
        // A step adds its game time and the real time it took, and one outside a story sets the
        // count back. Two story steps of 20 and 30 ms real time make two `STEP_MS` plus 50.
        elapsed = sample.isInStory ? elapsed + STEP_MS + sample.realMs : 0;
        if (sample.wasLoading) slowest = std::max(slowest, elapsed);
    }
    return slowest;
}

void printTour(const std::string& name, const Samples& samples) {
    const float loaded = slowestLevelLoad(samples);
    std::printf("%-18s %8.0f %s\n", name.c_str(), quantile(samples, 1, &Sample::peakMiB),
                loaded > 0 ? judged("%13.0f", loaded, SHORTEST_STORY_MS).c_str() : "");
}

Samples samplesOf(const std::vector<TourStep>& steps) {
    Samples samples;
    for (const TourStep& step : steps) samples.push_back(*step.sample);
    return samples;
}

/// The steps of the scene with the most own work, slowest first.
void printSlowest(const std::string& scene, std::vector<TourStep> steps, size_t count) {
    // `partial_sort` must not get a middle beyond the end, nor `first` a count above the size.
    count = std::min(count, steps.size());
    std::ranges::partial_sort(steps, steps.begin() + static_cast<ptrdiff_t>(count), std::greater{},
                              [](const TourStep& step) { return ownWork(*step.sample); });
    for (const auto& [tour, sample] : std::span(steps).first(count)) {
        std::printf("%-18s %-18s %6llu %7.3f %7.2f %14.3f\n", scene.c_str(), tour->c_str(),
                    static_cast<unsigned long long>(sample->step), ownWork(*sample),
                    sample->uploadMs, sample->startedAt);
    }
}

}  // namespace

Samples Bench::playOnce(const TourDefinition& definition) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::tmpfile(), std::fclose);
    if (!file) {
        std::perror("no file for the samples");
        return {};
    }
    _runner.play({.name = definition.name, .script = [&](Tour& tour) {
                      // Attached before the script begins, so that each of its steps goes through
                      // the meter.
                      attachMeter(tour.game(), file.get());
                      definition.script(tour);
                  }});

    Samples samples;
    std::rewind(file.get());
    // Ends at the end of the file, or at a record that was cut short.
    for (Sample sample; std::fread(&sample, sizeof sample, 1, file.get()) == 1;) {
        samples.push_back(sample);
    }
    return samples;
}

void Bench::play(const TourDefinition& tour) {
    Samples best = playOnce(tour);
    // The first run is the base for the others, so with `_runs` at 1 or less a tour still plays
    // once.
    for (int run = 1; run < _runs; ++run) {
        const Samples again = playOnce(tour);
        // Steps pair up by index; those of the first run beyond the end of a shorter one stay as
        // they are.
        for (size_t i = 0; i < std::min(best.size(), again.size()); ++i) {
            keepFaster(best[i], again[i]);
        }
    }
    _tours[tour.name] = std::move(best);
}

void Bench::report() const {
    std::map<std::string, std::vector<TourStep>> scenes;
    for (const auto& [name, samples] : _tours) {
        for (const Sample& sample : samples) scenes[sample.scene.get()].push_back({&name, &sample});
    }
    std::puts(
        "\n                             own work ms    upload  draw     frame ms     longest"
        "  textures\n"
        "scene               steps  median     99%    most ms  calls  median    cpu  step ms"
        "      MiB");
    for (const auto& [name, steps] : scenes) printScene(name, samplesOf(steps));

    if (_slowest > 0) {
        std::puts(
            "\nthe slowest steps of the scenes over budget\n"
            "scene              tour                 step own ms  upload   monotonic s");
        for (const auto& [name, steps] : scenes) {
            // The same test that puts the "!" after a scene's 99% figure, so the two tables agree.
            if (quantile(samplesOf(steps), 0.99, ownWork) > MOST_OWN_MS) {
                printSlowest(name, steps, _slowest);
            }
        }
    }

    std::puts("\ntour               peak MiB level loaded, ms into its story");
    for (const auto& [name, samples] : _tours) printTour(name, samples);

    // Stays 0 if the system gives no figure. The one value asked for is the average over the last
    // minute.
    double load = 0;
    getloadavg(&load, 1);
    std::printf("\n\"!\" marks a figure over its budget. The machine's load is %.1f.\n", load);
}

}  // namespace playtest
