/*
 * Arranges for the calling process to be killed with SIGKILL, which it can neither catch nor clean
 * up after. One of three triggers is set according to the aim: an event in a folder, a file
 * growing past a size, or a timer. arrangeDeath() returns at once and the blow falls later, inside
 * whatever code is then running.
 */
#include "tests/kills/Assassin.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void insist(bool worked) {
    if (worked) return;
    std::perror("the kill cannot be arranged");
    // An ordinary exit, so the waiting parent can tell a failed arrangement from a kill.
    std::_Exit(EXIT_FAILURE);
}

/// The notice of the event is itself the signal, so the call that caused it never returns.
void dieAtEvent(const std::string& folder, uint32_t events) {
    const int watch = inotify_init();
    // Owner and signal are set before O_ASYNC turns delivery on; an event in between would
    // otherwise be announced with SIGIO. The descriptor stays open, since closing it would end the
    // watch.
    insist(inotify_add_watch(watch, folder.c_str(), events) >= 0 &&
           fcntl(watch, F_SETOWN, getpid()) == 0 && fcntl(watch, F_SETSIG, SIGKILL) == 0 &&
           fcntl(watch, F_SETFL, O_ASYNC) == 0);
}

void dieAfterBytes(rlim_t bytes) {
    // A write across the limit is first cut short at it, and the next one raises SIGXFSZ. Its
    // default action would end the process with the wrong signal, so the handler turns it into
    // SIGKILL.
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{bytes, bytes};
    insist(setrlimit(RLIMIT_FSIZE, &limit) == 0);
}

void dieIn(long nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec delay{.it_value = {.tv_nsec = nanoseconds}};
    insist(timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 &&
           timer_settime(timer, 0, &delay, nullptr) == 0);
}

}  // namespace

void arrangeDeath(Aim aim, const std::string& folder, size_t fileSize, std::mt19937& random) {
    constexpr long SOON = 2'000'000;
    switch (aim) {
        // Opening a file that is there already empties it, which counts as modifying.
        case Aim::AsAFileIsOpened: return dieAtEvent(folder, IN_CREATE | IN_MODIFY);
        // For 100 bytes this gives 1 to 99: something is written, but never the whole file.
        // fileSize must be at least 2, or the modulus is zero.
        case Aim::HalfwayThroughAWrite: return dieAfterBytes(1 + random() % (fileSize - 1));
        case Aim::AfterAWrite: return dieAtEvent(folder, IN_MODIFY);
        case Aim::AsAFileIsRenamed: return dieAtEvent(folder, IN_MOVED_TO | IN_CLOSE_WRITE);
        case Aim::SoonAfter:
        // The 1 is needed because a delay of zero disarms a timer.
        case Aim::Anywhere: return dieIn(1 + static_cast<long>(random() % SOON));
    }
}
