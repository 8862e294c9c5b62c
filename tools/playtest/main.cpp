/*
 * Reads the command line into a Request and hands it to the runner, the bench or the monkey. Words
 * after the command are either tour names, looked up in the catalogue, or options that each take
 * the next word as their value. The first word that makes no sense ends the reading. The exit
 * status is 2 for a command line that cannot be carried out, and otherwise comes from the command
 * that ran.
 */
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/bench/Bench.h"
#include "tools/playtest/core/Runner.h"
#include "tools/playtest/monkey/Monkey.h"

using namespace playtest;

namespace {

constexpr const char* USAGE = R"(Plays the real game without a window.

  playtest list
  playtest tour NAME...|all [OPTION...]
  playtest interrupt NAME... [OPTION...]   break off in the middle of each step, in each way
  playtest monkey [--from NAME|all] [--minutes M] [OPTION...]
                                           play like a wild child for M minutes of game time (5),
                                           from the launch or from some moment of a tour
  playtest bench [NAME...] [OPTION...]     what each scene of these tours, or of all, costs

  --frame WxH    the frame in pixels (640x960)
  --model N      the patient, 1 to 4 (1)
  --seed N       the random seed (1)
  --runs N       for bench: each step counts with the fastest of so many runs (3)
  --slowest N    for bench: list the N slowest steps of each scene over its budget
  --shots DIR    save a picture of each step there
)";

struct Request {
    std::vector<const TourDefinition*> tours;
    Options options;
    double minutes = 5;
};

bool readOption(const std::string& name, const char* value, Options& options) {
    // Takes whatever follows the number. Each scan must then count exactly its numbers: "640x960"
    // gives 2 and is accepted, while "640x960p" gives 3 and is refused. The width limits work with
    // it, since "12345x960" stops after 1234, where an x should follow.
    char more = 0;
    if (name == "--frame") {
        int width = 0, height = 0;
        if (std::sscanf(value, "%4dx%4d%c", &width, &height, &more) != 2) return false;
        options.frame = {static_cast<float>(width), static_cast<float>(height)};
        return width > 0 && height > 0;
    }
    if (name == "--model") {
        // A rejected number may already stand in the options. That does no harm, as the whole
        // request is dropped.
        return std::sscanf(value, "%1d%c", &options.model, &more) == 1 && options.model >= 1 &&
               options.model <= 4;
    }
    if (name == "--runs") return std::sscanf(value, "%2d%c", &options.runs, &more) == 1;
    if (name == "--slowest") {
        return std::sscanf(value, "%3d%c", &options.slowest, &more) == 1 && options.slowest > 0;
    }
    if (name == "--seed") return std::sscanf(value, "%u%c", &options.seed, &more) == 1;
    if (name == "--shots") options.shotFolder = value;
    return name == "--shots";
}

// Answers whether the name matched at all, so an unknown tour is refused. A name given twice adds
// its tour twice. The request holds pointers into the catalogue, whose entries must therefore
// outlive it.
bool addTours(const std::string& name, Request& request) {
    const size_t before = request.tours.size();
    for (const TourDefinition& tour : catalogue()) {
        if (name == "all" || name == tour.name) request.tours.push_back(&tour);
    }
    return request.tours.size() > before;
}

bool readOption(const std::string& name, const char* value, Request& request) {
    char more = 0;
    if (name == "--from") return addTours(value, request);
    if (name == "--minutes") {
        return std::sscanf(value, "%lf%c", &request.minutes, &more) == 1 && request.minutes > 0;
    }
    // The type of the last argument selects the other overload, which knows the options that all
    // commands share.
    return readOption(name, value, request.options);
}

std::optional<Request> readRequest(const std::vector<std::string>& words) {
    Request request;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The increment moves on to the value, while `word` still refers to the option and so
        // names it in the message. For "--seed 7", the index goes from 0 to 1 here and the loop
        // then continues at 2. An option at the very end finds no value and is not understood.
        const bool understood =
            word.starts_with("--")
                ? ++i < words.size() && readOption(word, words[i].c_str(), request)
                : addTours(word, request);
        if (!understood) {
            std::fprintf(stderr, "Not understood: %s\n\n", word.c_str());
            return std::nullopt;
        }
    }
    return request;
}

void list() {
    for (const TourDefinition& tour : catalogue()) {
        std::printf("%-12s %s%s%s\n", tour.name.c_str(), tour.summary.c_str(),
                    tour.hasPatient ? " (patients)" : "",
                    tour.interruptions.empty() ? "" : " (interruptions)");
    }
}

int bench(Request request) {
    if (request.tours.empty()) addTours("all", request);
    Runner runner(request.options);
    Bench bench(runner, request.options.runs, request.options.slowest);
    for (const TourDefinition* tour : request.tours) bench.play(*tour);
    bench.report();
    return runner.conclude();
}

}  // namespace

int main(int count, char** arguments) {
    const std::string command = count > 1 ? arguments[1] : "";
    if (command == "list") {
        list();
        return 0;
    }
    // With no command at all, the minimum keeps the range empty instead of starting it beyond the
    // end.
    const auto request = readRequest({arguments + std::min(count, 2), arguments + count});
    // The monkey and the bench come before the check for tours because both accept a request
    // without any.
    if (request && command == "monkey") {
        return releaseMonkey(request->options, request->tours, request->minutes);
    }
    if (request && command == "bench") return bench(*request);
    if (!request || request->tours.empty() || (command != "tour" && command != "interrupt")) {
        std::fputs(USAGE, stderr);
        return 2;
    }

    // One runner serves all the tours, so the closing count and the exit status cover them
    // together.
    Runner runner(request->options);
    for (const TourDefinition* tour : request->tours) {
        if (command == "tour") runner.play(*tour);
        else runner.interrupt(*tour);
    }
    return runner.conclude();
}
