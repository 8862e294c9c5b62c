#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"

namespace engine {

/// The timers and running actions of one owner, which holds this as a member; so they die with it.
/// Every node has one. Anything may be added or removed inside any callback; what is added during a
/// step begins with the next.
class Schedule {
public:
    using Callback = std::function<void(float elapsedSeconds)>;

    explicit Schedule(Ref& owner);
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;
    ~Schedule();

    /// Calls back every `interval` seconds: several times in a step if it is shorter than one, once
    /// a step if it is 0. A key that is in use keeps its timer's progress and takes the new values.
    void every(const std::string& key, float interval, Callback callback);
    /// Calls back once. A key that is in use starts over.
    void once(const std::string& key, float delay, Callback callback);
    void cancel(const std::string& key);
    void cancelTimers();
    bool has(const std::string& key) const;
    void setTimersPaused(bool paused);
    bool areTimersPaused() const { return _timersPaused; }

    void run(Node& node, const Action& action, int tag);
    /// Stops every action with that tag.
    void stop(int tag);
    void stopActions();
    bool isRunning(int tag) const;
    int countActions() const;
    void setActionsPaused(bool paused);

    /// One step for every schedule: all actions, then all timers.
    static void stepAll();

private:
    struct Timer;
    struct RunningAction;

    void wake();
    bool hasWork() const;
    void stepActions();
    void stepTimers();
    void sweep();
    Timer* find(const std::string& key) const;

    Ref& _owner;
    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<RunningAction>> _actions;
    bool _timersPaused = false;
    bool _actionsPaused = false;
    bool _awake = false;
    bool _stepping = false;
};

}  // namespace engine
