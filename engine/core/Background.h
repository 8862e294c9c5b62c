#pragma once

#include <functional>
#include <memory>

namespace engine {

/// The loader's thread.
class Background {
public:
    using Completion = std::function<void()>;
    using Work = std::function<void()>;

    /// Runs `work` on the loader's thread and, in a later step, `completion` on the main thread.
    /// Completions keep the order of their requests. Only `completion` may hold handles to `Ref`s;
    /// the two share their result through a `std::shared_ptr`.
    static void run(Work work, Completion completion);

    /// Destroys it soon on another thread, one that does not wait for the loader's work: giving
    /// back the memory of a large picture takes a while too.
    static void dispose(std::shared_ptr<void> garbage);

    /// Runs the completions that are due: those asked for before this step whose work is finished.
    /// The director does this in each step.
    static void deliver();
    /// With this on, `deliver` waits for the work of all that were asked for before this step, so
    /// that a run does not depend on the disk.
    static void setDeterministic(bool deterministic);
    static bool isIdle();
    /// Drops whatever is still waiting, and ends the thread.
    static void cancelAll();
};

}  // namespace engine
