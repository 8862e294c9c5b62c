/*
 * Shares the indices of a loop between the calling thread and helper threads, which draw the next
 * index from one atomic counter. A process-wide count of free cores limits the helpers, across
 * nested loops too. Since the caller takes part itself, the work gets done even when no core is
 * free.
 */
#include "tools/bake/core/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {
namespace {

std::atomic<int> freeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool takeCore() {
    for (int free = freeCores; free > 0;)
        if (freeCores.compare_exchange_weak(free, free - 1)) return true;
    return false;
}

}  // namespace

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto doNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> threads;
    do {
        // Cores come free while a long loop runs, so ask again before each piece of work.
        for (size_t waiting = next + 1; waiting < count && takeCore(); ++waiting) {
            threads.emplace_back([&] {
                while (doNext()) continue;
                ++freeCores;
            });
        }
    } while (doNext());

    // While the caller waits, it lends its own core to loops nested in its helpers. clear() joins
    // the threads, after which `failures` can be read without a lock.
    ++freeCores;
    threads.clear();
    --freeCores;
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
