#include "engine/core/Background.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"

namespace engine {
namespace {

/// Does work in order on its own thread, and counts what is finished.
class Worker {
public:
    ~Worker() { stop(); }

    void add(Background::Work work) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(work));
        if (!_thread.joinable()) _thread = std::thread([this] { loop(); });
        _workArrived.notify_one();
    }

    /// Waits until at least that much work is finished, then takes the count. The waiting thread
    /// is woken once, and not by each piece of work on the way.
    size_t takeFinished(size_t atLeast) {
        std::unique_lock lock(_mutex);
        _awaited = atLeast;
        _finishedEnough.wait(lock, [&] { return _finished >= atLeast; });
        _awaited = 0;
        return std::exchange(_finished, 0);
    }

    void stop() {
        if (!_thread.joinable()) return;
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _workArrived.notify_one();
        _thread.join();
        _waiting.clear();
        _finished = 0;
        _stopping = false;
    }

private:
    void loop() {
        std::unique_lock lock(_mutex);
        while (true) {
            _workArrived.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            if (_stopping) return;
            Background::Work work = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            work();
            work = nullptr;
            lock.lock();
            ++_finished;
            if (_awaited > 0 && _finished >= _awaited) _finishedEnough.notify_one();
        }
    }

    std::mutex _mutex;
    std::condition_variable _workArrived;
    std::condition_variable _finishedEnough;
    std::deque<Background::Work> _waiting;
    size_t _finished = 0;
    /// What the waiting thread waits for; 0 when none waits.
    size_t _awaited = 0;
    bool _stopping = false;
    std::thread _thread;
};

Worker& worker() {
    static Worker instance;
    return instance;
}

struct Waiting {
    Background::Completion completion;
    uint64_t step;  ///< In which it was asked for.
};

std::deque<Waiting>& completions() {
    static auto* waiting = new std::deque<Waiting>;
    return *waiting;
}

/// Of the work finished, what has not had its completion yet.
size_t finishedUndelivered = 0;
bool waitsForWork = false;

/// How many completions were asked for before this step: what is asked for in a step, for instance
/// as a scene is built, waits for the next.
size_t countDue() {
    const auto& waiting = completions();
    const auto thisStep = std::ranges::find(waiting, Clock::steps(), &Waiting::step);
    return static_cast<size_t>(thisStep - waiting.begin());
}

}  // namespace

void Background::run(Work work, Completion completion) {
    completions().push_back({std::move(completion), Clock::steps()});
    worker().add(std::move(work));
}

void Background::dispose(std::shared_ptr<void> garbage) {
    // A worker of its own, which never waits for the loader's work; nothing counts what it did.
    static Worker disposer;
    disposer.add([garbage = std::move(garbage)]() mutable { garbage.reset(); });
}

void Background::deliver() {
    if (isIdle()) return;
    const size_t due = countDue();
    const size_t awaited =
        waitsForWork && due > finishedUndelivered ? due - finishedUndelivered : 0;
    finishedUndelivered += worker().takeFinished(awaited);
    // A completion may cancel all, and then ask for more that is not due.
    for (size_t left = std::min(due, finishedUndelivered);
         left > 0 && finishedUndelivered > 0 && !isIdle(); --left) {
        const Completion completion = std::move(completions().front().completion);
        completions().pop_front();
        --finishedUndelivered;
        if (completion) completion();
    }
}

void Background::setDeterministic(bool deterministic) {
    waitsForWork = deterministic;
}

bool Background::isIdle() {
    return completions().empty();
}

void Background::cancelAll() {
    worker().stop();
    completions().clear();
    finishedUndelivered = 0;
}

}  // namespace engine
