/*
 * Plays each tour script in a forked child process and judges the run from what the child leaves
 * behind. The child builds a Game and a Tour, runs the script and writes its step, failure and
 * moments into a shared Progress; the parent waits, copies that record and counts a pass or a
 * failure. Interrupting builds on this: one whole run records the moments, then a further run per
 * moment and interruption breaks off there.
 */
#include "tools/playtest/core/Runner.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Format.h"
#include "tools/playtest/core/Tour.h"

using engine::format;

namespace playtest {
namespace {

[[noreturn]] void giveUp(const char* what) {
    std::perror(what);
    std::exit(2);
}

void playScript(const Script& script, const std::string& name, const Options& options,
                const std::string& dataFolder, Progress& progress) {
    Game game(options, dataFolder);
    Tour tour(game, name, options, progress);
    try {
        script(tour);
        tour.finish();
    } catch (const Failure& failure) {
        progress.failure = failure.reason;
        // The scene in which a tour failed may well log errors of its own, so they are tolerated
        // before the last picture is taken.
        game.tolerateErrors();
        if (!options.shotFolder.empty()) tour.shot("FAILED");
    }
}

std::string describeEnd(int status) {
    if (WIFEXITED(status)) return format("the process ended with status %d", WEXITSTATUS(status));
    return WTERMSIG(status) == SIGALRM ? "the game hung" : strsignal(WTERMSIG(status));
}

}  // namespace

void Runner::play(const TourDefinition& tour) {
    run(tour.name, tour.name, tour.script);
}

void Runner::interrupt(const TourDefinition& definition) {
    const Progress whole = run(definition.name, definition.name, [&definition](Tour& tour) {
        tour.expect(!definition.interruptions.empty(), "the tour has interruptions");
        definition.script(tour);
    });
    // Three moments and two interruptions make six further runs. A whole run that failed still
    // counts with the moments it recorded before its end.
    for (size_t i = 0; i < whole.momentCount; ++i) {
        const Progress::Moment& moment = whole.moments[i];
        for (const Interruption& interruption : definition.interruptions) {
            const std::string label = format("%s, %s during \"%s\"", definition.name.c_str(),
                                             interruption.name.c_str(), moment.step.get());
            run(definition.name, label, [&](Tour& tour) {
                tour.interruptAt(moment.clockStep);
                try {
                    definition.script(tour);
                } catch (const Tour::Interrupted&) {
                    tour.step(interruption.name);
                    // The exception may have left the script in the middle of a gesture, with the
                    // finger still down.
                    tour.release();
                    interruption.script(tour);
                }
            });
        }
    }
}

int Runner::conclude() const {
    std::printf("%d passed, %d failed\n", _passed, _failed);
    return _failed == 0 && _passed > 0 ? 0 : 1;
}

Progress Runner::run(const std::string& tourName, const std::string& label, const Script& script) {
    std::string dataFolder = std::filesystem::temp_directory_path() / "quilldale-tour-XXXXXX";
    if (!mkdtemp(dataFolder.data())) giveUp("no data folder");
    void* memory =
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) giveUp("no shared memory");
    auto* shared = new (memory) Progress;
    shared->step = "start";

    // The child inherits unwritten output and would print it a second time when it exits.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) giveUp("no process");
    if (child == 0) {
        playScript(script, tourName, _options, dataFolder, *shared);
        std::exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) giveUp("the run was lost");

    Progress progress = *shared;
    munmap(memory, sizeof(Progress));
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);

    // A failed script still exits with 0 and tells of itself through the text. The status only
    // speaks when the process died without leaving a reason, which it must not overwrite.
    if (status != 0 && !*progress.failure.get()) progress.failure = describeEnd(status);
    if (*progress.failure.get()) {
        ++_failed;
        std::printf("FAILED  %s: in step \"%s\": %s\n", label.c_str(), progress.step.get(),
                    progress.failure.get());
    } else {
        ++_passed;
        std::printf("ok      %s\n", label.c_str());
    }
    return progress;
}

}  // namespace playtest
