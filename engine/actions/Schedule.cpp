/*
 * Moves timers and actions on by one fixed step per call of `stepAll`. A schedule enters a global
 * list through `wake` when it gets work, and `stepAll` drops it once it has none or its owner is
 * gone. While a schedule steps, ended entries are just marked and `sweep` removes them afterwards,
 * so callbacks may add, cancel and stop freely. `currentRound` keeps what is added during a round
 * from being stepped in that same round.
 */
#include "engine/actions/Schedule.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {
namespace {

// `schedule` is a member of the owner, so it may be used only while `owner` still answers.
struct AwakeSchedule {
    Weak<Ref> owner;
    Schedule* schedule;
};

/// The schedules that have something to do, in the order in which they got it.
std::vector<AwakeSchedule>& awakeSchedules() {
    static auto* schedules = new std::vector<AwakeSchedule>;
    return *schedules;
}

/// Counts the calls of `stepAll`. What is added notes it, and so knows to sit this one out.
uint64_t currentRound = 0;

}  // namespace

struct Schedule::Timer {
    std::string key;
    double interval;
    bool repeats;
    std::shared_ptr<const Callback> callback;  // Shared, so that it can be replaced while it runs.
    uint64_t addedIn = currentRound;
    double elapsed = 0;
    bool cancelled = false;
};

struct Schedule::RunningAction {
    Action action;
    int tag;
    // A seek may keep a reference to this, as `Chain` does, so a `RunningAction` must stay at one
    // address; the vector holds pointers for that.
    Action::Playing playing;
    Action::Seek seek;
    uint64_t addedIn = currentRound;
    uint64_t steps = 0;
};

Schedule::Schedule(Ref& owner) : _owner(owner) {}
Schedule::~Schedule() = default;

void Schedule::every(const std::string& key, float interval, Callback callback) {
    auto shared = std::make_shared<const Callback>(std::move(callback));
    if (Timer* timer = find(key)) {
        timer->interval = interval;
        timer->repeats = true;
        timer->callback = std::move(shared);
        return;
    }
    _timers.push_back(std::make_unique<Timer>(Timer{key, interval, true, std::move(shared)}));
    wake();
}

void Schedule::once(const std::string& key, float delay, Callback callback) {
    // With the key free, `every` is sure to append, so `back()` below is the new timer and not an
    // older one.
    cancel(key);
    every(key, delay, std::move(callback));
    _timers.back()->repeats = false;
}

void Schedule::cancel(const std::string& key) {
    if (Timer* timer = find(key)) timer->cancelled = true;
    sweep();
}

void Schedule::cancelTimers() {
    for (const auto& timer : _timers) timer->cancelled = true;
    sweep();
}

bool Schedule::has(const std::string& key) const {
    return find(key) != nullptr;
}

void Schedule::setTimersPaused(bool paused) {
    _timersPaused = paused;
    wake();
}

void Schedule::run(Node& node, const Action& action, int tag) {
    auto& running = *_actions.emplace_back(new RunningAction{action, tag, {node}});
    running.seek = action.start(running.playing);
    wake();
}

void Schedule::stop(int tag) {
    for (const auto& running : _actions) {
        if (running->tag == tag) running->playing.stopped = true;
    }
    sweep();
}

void Schedule::stopActions() {
    for (const auto& running : _actions) running->playing.stopped = true;
    sweep();
}

bool Schedule::isRunning(int tag) const {
    // During a step, stopped actions can still be in the list until `sweep`.
    return std::ranges::any_of(_actions, [tag](const auto& running) {
        return running->tag == tag && !running->playing.stopped;
    });
}

int Schedule::countActions() const {
    return static_cast<int>(std::ranges::count_if(
        _actions, [](const auto& running) { return !running->playing.stopped; }));
}

void Schedule::setActionsPaused(bool paused) {
    _actionsPaused = paused;
    wake();
}

void Schedule::stepAll() {
    ++currentRound;
    auto& schedules = awakeSchedules();
    // Callbacks may wake other schedules, which appends here and can move the entries. So the
    // count is fixed for this round and entries are reached by index.
    const size_t count = schedules.size();
    for (const auto phase : {&Schedule::stepActions, &Schedule::stepTimers}) {
        for (size_t i = 0; i < count; ++i) {
            // Holds the owner, and the schedule inside it, until the callbacks have returned.
            const Ptr<Ref> owner = schedules[i].owner.get();
            if (!owner) continue;
            Schedule& schedule = *schedules[i].schedule;
            schedule._stepping = true;
            (schedule.*phase)();
            schedule._stepping = false;
            schedule.sweep();
        }
    }
    std::erase_if(schedules, [](const AwakeSchedule& entry) {
        // Checked first, as `schedule` dangles once the owner is gone.
        if (!entry.owner) return true;
        entry.schedule->_awake = entry.schedule->hasWork();
        return !entry.schedule->_awake;
    });
}

void Schedule::wake() {
    // The flag keeps a schedule from being listed, and so stepped, twice.
    if (_awake || !hasWork()) return;
    _awake = true;
    awakeSchedules().push_back({&_owner, this});
}

bool Schedule::hasWork() const {
    return (!_timersPaused && !_timers.empty()) || (!_actionsPaused && !_actions.empty());
}

void Schedule::stepActions() {
    for (size_t i = 0; i < _actions.size() && !_actionsPaused; ++i) {
        RunningAction& running = *_actions[i];
        if (running.playing.stopped || running.addedIn == currentRound) continue;

        // Multiplied from a whole count, so rounding errors do not add up over a long action.
        const double seconds = static_cast<double>(++running.steps) * Clock::STEP;
        const double duration = running.action.getDuration();
        const bool finished = seconds >= duration - Action::TOLERANCE;
        running.seek(finished ? duration : seconds);
        if (finished) running.playing.stopped = true;
    }
}

void Schedule::stepTimers() {
    for (size_t i = 0; i < _timers.size() && !_timersPaused; ++i) {
        Timer& timer = *_timers[i];
        if (timer.addedIn == currentRound) continue;

        timer.elapsed += Clock::STEP;
        while (!timer.cancelled && !_timersPaused) {
            // An interval of 0 would never use up `elapsed` and so loop forever. It is read anew
            // each turn, since the callback may have changed it.
            const double interval =
                timer.interval > Action::TOLERANCE ? timer.interval : Clock::STEP;
            if (timer.elapsed < interval - Action::TOLERANCE) break;
            // The rest is carried over: an interval of 1.5 steps calls back in steps 2, 3, 5 and
            // 6.
            timer.elapsed -= interval;
            // Marked before the call, so that the callback can add a timer under the same key.
            timer.cancelled = !timer.repeats;
            const auto callback = timer.callback;
            (*callback)(static_cast<float>(interval));
        }
    }
}

// While its callbacks run, what has ended is only marked, so that nothing is freed under them.
void Schedule::sweep() {
    if (_stepping) return;
    std::erase_if(_timers, [](const auto& timer) { return timer->cancelled; });
    std::erase_if(_actions, [](const auto& running) { return running->playing.stopped; });
}

Schedule::Timer* Schedule::find(const std::string& key) const {
    const auto timer = std::ranges::find_if(
        _timers, [&key](const auto& each) { return !each->cancelled && each->key == key; });
    return timer == _timers.end() ? nullptr : timer->get();
}

}  // namespace engine
